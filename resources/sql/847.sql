-- Deletes one memo.
-- args: int
DELETE FROM NoteBook WHERE NoteBook_No = %d
