-- Deletes a user's rights row.
-- args: int
DELETE FROM Person_Right WHERE Person_No = %d
