-- How many vouchers one month holds: lowest and highest number.
-- args: int,int
SELECT COUNT(*) AS N FROM Voucher WHERE Voucher_No > %d AND Voucher_No <= %d
