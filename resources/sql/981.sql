-- A category of that name in a category table: table, name.
-- args: ident:NoteBook_Class,text
SELECT ClassID FROM %s WHERE Class = %s
