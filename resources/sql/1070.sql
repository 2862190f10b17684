-- How many of the kept totals' table and triggers the database has (7 when all), whether it
-- still has the line trigger that ran on every change of a line (Retired), and whether it has
-- the one that replaced it (LineChange).
-- args:
SELECT COUNT(*) - COALESCE(SUM(name = 'Period_Total_Line_Update'), 0) AS N, COALESCE(SUM(name = 'Period_Total_Line_Update'), 0) AS Retired, COALESCE(SUM(name = 'Period_Total_Line_Change'), 0) AS LineChange FROM sqlite_master WHERE name IN ('Period_Total', 'Period_Total_Line_Insert', 'Period_Total_Line_Delete', 'Period_Total_Line_Change', 'Period_Total_Voucher_Type', 'Period_Total_Voucher_Insert', 'Period_Total_Voucher_Delete', 'Period_Total_Line_Update')
