-- The users offered at logon, in the order of their numbers.
-- args:
SELECT Person_No, Person_Name FROM Person ORDER BY Person_No
