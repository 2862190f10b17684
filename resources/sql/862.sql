-- Changes a memo: title, text, importance, category, day, reminder day (NULL none), its key.
-- args: text,text,int,int,date,date,int
UPDATE NoteBook SET Caption = %s, Content = %s, Important = %d, ClassID = %d, NB_Date = %s, RemindDate = %s
WHERE NoteBook_No = %d
