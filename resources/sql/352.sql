-- Deletes the person category of that name.
-- args: text
DELETE FROM Person_Class WHERE Class = %s
