-- The debit and credit totals of the voucher lines in a range of numbers that meet a condition
-- on the lines; read from the item index alone.
-- args: int,int,raw:Item_No IN ('101')
SELECT TOTAL(CASE WHEN IsDebit <> 0 THEN Cash ELSE 0 END) AS Debit, TOTAL(CASE WHEN IsDebit = 0 THEN Cash ELSE 0 END) AS Loan FROM Detail_Voucher WHERE Voucher_No >= %d AND Voucher_No <= %d AND %s
