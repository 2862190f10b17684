-- Deletes a user's row, by the user's number.
-- args: int
DELETE FROM Person WHERE Person_No = %d
