-- Stores a user's new password form.
-- args: text,int
UPDATE Person SET Person_Password = %s WHERE Person_No = %d
