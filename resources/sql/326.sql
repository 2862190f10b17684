-- How many vouchers a user has written.
-- args: int
SELECT COUNT(*) AS Total FROM Voucher WHERE Person_No = %d
