-- A memo's date, for the reminder pop-up's snooze choices.
-- args: int
SELECT NB_Date FROM NoteBook WHERE NoteBook_No = %d
