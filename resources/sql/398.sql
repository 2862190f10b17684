-- Writes the version row: major << 16 | minor in hundredths.
-- args: int
UPDATE DB_Version SET Ver_DB = %d
