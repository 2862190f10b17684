-- The users of the user management list, in the order of their numbers.
-- args:
SELECT Person_No, Person_Name, Person_Level, State FROM Person ORDER BY Person_No
