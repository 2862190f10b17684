-- The user's memos whose reminder day has come: now, user. A stored 0 is no reminder.
-- args: datetime,int
SELECT NoteBook_No, NB_Date, Caption FROM NoteBook
WHERE RemindDate IS NOT NULL AND RemindDate <> 0 AND RemindDate <= %s AND Person_No = %d
ORDER BY RemindDate, NoteBook_No
