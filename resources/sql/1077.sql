-- Drops the line trigger of the kept totals that ran on every change of a line; 1064 replaces it.
-- args:
DROP TRIGGER IF EXISTS Period_Total_Line_Update
