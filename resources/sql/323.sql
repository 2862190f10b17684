-- Adds a user: the name, the password form, the welcome words, the colour scheme (0, the
-- user's own colours), the level (1, an ordinary user) and the state (0 normal, 1 frozen).
-- args: text,text,text,int,int,int
INSERT INTO Person (Person_Name, Person_Password, Welcome_Word, Color_Type, Person_Level, State)
VALUES (%s, %s, %s, %d, %d, %d)
