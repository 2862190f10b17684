-- The name of a category of a category table.
-- args: ident:NoteBook_Class,int
SELECT Class FROM %s WHERE ClassID = %d
