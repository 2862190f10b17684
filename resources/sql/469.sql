-- The festival rows of a name.
-- args: text
SELECT FestaID FROM Festa WHERE Name = %s
