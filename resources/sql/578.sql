-- Adds a field definition of the address book.
-- args: text,text,int,int,int,text
INSERT INTO Address_Col (ColName, DisplayName, DisplayOrder, ColType, ColLen, AttachColName)
VALUES (%s, %s, %d, %d, %d, %s)
