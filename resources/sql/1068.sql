-- Empties the kept totals before they are rebuilt.
-- args:
DELETE FROM Period_Total
