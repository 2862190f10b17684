-- Adds a category to a category table.
-- args: ident:NoteBook_Class,text
INSERT INTO %s (Class) VALUES (%s)
