-- Per item and month, the debit and credit totals of the opening entries' lines in a range of
-- numbers that meet a condition on the lines; the month is MonthKey, yyyymm.
-- args: int,int,raw:Item_No IN ('101')
SELECT B.Item_No, B.Voucher_No / 1000 AS MonthKey, TOTAL(CASE WHEN B.IsDebit <> 0 THEN B.Cash ELSE 0 END) AS Debit, TOTAL(CASE WHEN B.IsDebit = 0 THEN B.Cash ELSE 0 END) AS Loan FROM Voucher A INNER JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No WHERE A.Input_Type = 1 AND A.Voucher_No >= %d AND A.Voucher_No <= %d AND %s GROUP BY B.Item_No, B.Voucher_No / 1000
