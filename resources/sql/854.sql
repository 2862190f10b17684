-- The categories of a category table, oldest first.
-- args: ident:NoteBook_Class
SELECT ClassID, Class FROM %s ORDER BY ClassID
