-- The version row of the database.
-- args:
SELECT Ver_DB FROM DB_Version LIMIT 1
