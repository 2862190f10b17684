-- Adds a memo: title, text, importance, category, author, day, reminder day (NULL none).
-- args: text,text,int,int,int,date,date
INSERT INTO NoteBook (Caption, Content, Important, ClassID, Person_No, NB_Date, RemindDate)
VALUES (%s, %s, %d, %d, %d, %s, %s)
