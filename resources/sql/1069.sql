-- Rebuilds the kept totals from every voucher line, in the form the triggers keep them.
-- args:
INSERT INTO Period_Total (Item_No, MonthKey, Opening, Debit, Loan) SELECT B.Item_No, ((CASE WHEN B.Voucher_No < 110000000 THEN B.Voucher_No + 100000000 ELSE B.Voucher_No END) / 1000), COALESCE(A.Input_Type = 1, 0), SUM(CASE WHEN B.IsDebit <> 0 THEN CAST(ROUND(B.Cash * 100) AS INTEGER) ELSE 0 END), SUM(CASE WHEN B.IsDebit = 0 THEN CAST(ROUND(B.Cash * 100) AS INTEGER) ELSE 0 END) FROM Detail_Voucher B LEFT JOIN Voucher A ON A.Voucher_No = B.Voucher_No GROUP BY 1, 2, 3
