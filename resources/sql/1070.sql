-- How many of the kept totals' table and triggers the database has (7 when all).
-- args:
SELECT COUNT(*) AS N FROM sqlite_master WHERE name IN ('Period_Total', 'Period_Total_Line_Insert', 'Period_Total_Line_Delete', 'Period_Total_Line_Update', 'Period_Total_Voucher_Type', 'Period_Total_Voucher_Insert', 'Period_Total_Voucher_Delete')
