-- The vouchers of one month in number order (and so in date order): lowest and highest number.
-- args: int,int
SELECT Voucher_No, Input_Time FROM Voucher WHERE Voucher_No > %d AND Voucher_No <= %d ORDER BY Voucher_No
