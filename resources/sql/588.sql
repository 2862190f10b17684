-- Renames a field of the address book.
-- args: text,text
UPDATE Address_Col SET DisplayName = %s WHERE ColName = %s
