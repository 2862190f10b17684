-- The memos, newest first: the memo just added is the first row.
-- args:
SELECT NoteBook_No FROM NoteBook ORDER BY NoteBook_No DESC LIMIT 1
