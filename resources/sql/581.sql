-- Removes a field definition of the address book.
-- args: text
DELETE FROM Address_Col WHERE ColName = %s
