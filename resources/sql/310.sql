-- The other users with what each shares, for the share filter of the current user. Callers
-- append further conditions (" AND Log_Share > 0"), so the text ends inside its WHERE.
-- args: int
SELECT Person_No, Person_Name, Address_Share, Event_Share, Log_Share, NoteBook_Share
FROM Person WHERE Person_No <> %d
