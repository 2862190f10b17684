-- The definition of the table Address as it was made and extended: removing a field rebuilds
-- the table from it without that field's column.
-- args:
SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Address'
