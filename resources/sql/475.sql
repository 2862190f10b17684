-- Deletes one festival row.
-- args: int
DELETE FROM Festa WHERE FestaID = %d
