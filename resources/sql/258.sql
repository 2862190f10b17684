-- The last voucher in a range of numbers.
-- args: int,int
SELECT Voucher_No, Input_Time FROM Voucher WHERE Voucher_No >= %d AND Voucher_No <= %d ORDER BY Voucher_No DESC LIMIT 1
