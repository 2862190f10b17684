-- The newest category of a category table.
-- args: ident:NoteBook_Class
SELECT ClassID FROM %s ORDER BY ClassID DESC LIMIT 1
