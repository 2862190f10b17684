-- The person category of that name.
-- args: text
SELECT ClassID FROM Person_Class WHERE Class = %s ORDER BY ClassID
