-- Deletes one diary page.
-- args: int
DELETE FROM Diary WHERE Log_No = %d
