-- Renames a category of a category table.
-- args: ident:NoteBook_Class,text,int
UPDATE %s SET Class = %s WHERE ClassID = %d
