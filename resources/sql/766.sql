-- Stores a user's music folder.
-- args: text,int
UPDATE Person SET Work_Music = %s WHERE Person_No = %d
