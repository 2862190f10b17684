-- Deletes a category of a category table: table, key. Its records keep their ClassID.
-- args: ident:NoteBook_Class,int
DELETE FROM %s WHERE ClassID = %d
