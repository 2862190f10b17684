-- Stores what a user shares (0 no, 1 read only, 2 read and write): address book, notebook,
-- events, diary.
-- args: int,int,int,int,int
UPDATE Person SET Address_Share = %d, NoteBook_Share = %d, Event_Share = %d, Log_Share = %d
WHERE Person_No = %d
