-- The number of items.
-- args:
SELECT COUNT(*) AS NUM FROM Item
