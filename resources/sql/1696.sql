-- How many rows the last insert, update or delete changed.
-- args:
SELECT changes() AS NUM
