-- Stores what a user shares: address book, notebook, events, diary.
-- args: flag,flag,flag,flag,int
UPDATE Person SET Address_Share = %d, NoteBook_Share = %d, Event_Share = %d, Log_Share = %d
WHERE Person_No = %d
