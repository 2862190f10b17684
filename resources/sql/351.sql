-- Deletes one address row.
-- args: int
DELETE FROM Address WHERE Address_No = %d
