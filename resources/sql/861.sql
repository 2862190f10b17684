-- The newest category of that name in a category table.
-- args: ident:NoteBook_Class,text
SELECT ClassID FROM %s WHERE Class = %s ORDER BY ClassID DESC LIMIT 1
