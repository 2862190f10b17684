-- Per item and month, the debit and credit totals of the voucher lines in a range of numbers
-- that meet a condition on the lines (A is the header); the month is MonthKey, yyyymm.
-- args: int,int,raw:Item_No IN ('101') AND A.Input_Type<>1
SELECT B.Item_No, B.Voucher_No / 1000 AS MonthKey, TOTAL(CASE WHEN B.IsDebit <> 0 THEN B.Cash ELSE 0 END) AS Debit, TOTAL(CASE WHEN B.IsDebit = 0 THEN B.Cash ELSE 0 END) AS Loan FROM Detail_Voucher B INNER JOIN Voucher A ON A.Voucher_No = B.Voucher_No WHERE B.Voucher_No >= %d AND B.Voucher_No <= %d AND %s GROUP BY B.Item_No, B.Voucher_No / 1000
