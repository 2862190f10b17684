-- Deletes the diary category of that name.
-- args: text
DELETE FROM Log_Class WHERE Class = %s
