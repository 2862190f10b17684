-- Sets the place of a field of the address book.
-- args: int,text
UPDATE Address_Col SET DisplayOrder = %d WHERE ColName = %s
