-- Per item and month, the debit and credit totals of the voucher lines in a range of numbers
-- that meet a condition on the lines; the month is MonthKey, yyyymm.
-- args: int,int,raw:Item_No IN ('101')
SELECT Item_No, Voucher_No / 1000 AS MonthKey, TOTAL(CASE WHEN IsDebit <> 0 THEN Cash ELSE 0 END) AS Debit, TOTAL(CASE WHEN IsDebit = 0 THEN Cash ELSE 0 END) AS Loan FROM Detail_Voucher WHERE Voucher_No >= %d AND Voucher_No <= %d AND %s GROUP BY Item_No, Voucher_No / 1000
