-- Renames a user and sets the state (0 normal, 1 frozen).
-- args: text,int,int
UPDATE Person SET Person_Name = %s, State = %d WHERE Person_No = %d
