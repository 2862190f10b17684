-- Rebuilds the kept totals from every voucher line, in the form the triggers keep them. The
-- opening vouchers are found once by their type, not looked up for every line.
-- args:
INSERT INTO Period_Total (Item_No, MonthKey, Opening, Debit, Loan) SELECT B.Item_No, ((CASE WHEN B.Voucher_No < 110000000 THEN B.Voucher_No + 100000000 ELSE B.Voucher_No END) / 1000), B.Voucher_No IN (SELECT Voucher_No FROM Voucher WHERE Input_Type = 1), SUM(CASE WHEN B.IsDebit <> 0 THEN CAST(ROUND(B.Cash * 100) AS INTEGER) ELSE 0 END), SUM(CASE WHEN B.IsDebit = 0 THEN CAST(ROUND(B.Cash * 100) AS INTEGER) ELSE 0 END) FROM Detail_Voucher B GROUP BY 1, 2, 3
