-- Moves or clears (NULL) a memo's reminder day: day, memo.
-- args: date,int
UPDATE NoteBook SET RemindDate = %s WHERE NoteBook_No = %d
