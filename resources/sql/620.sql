-- The diary category of that name.
-- args: text
SELECT ClassID FROM Log_Class WHERE Class = %s ORDER BY ClassID
