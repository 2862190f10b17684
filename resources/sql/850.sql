-- The memos with their category's name; a memo whose category was deleted stays, with an
-- empty name. Ends inside the WHERE condition: callers append " AND ..." (the share filter too).
-- args:
SELECT A.NoteBook_No, A.Caption, A.Content, A.NB_Date, A.Important, A.ClassID, A.Person_No, A.RemindDate,
    B.Class
FROM NoteBook AS A LEFT JOIN NoteBook_Class AS B ON A.ClassID = B.ClassID
WHERE A.NoteBook_No > 0
