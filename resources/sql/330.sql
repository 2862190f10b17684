-- Whether any voucher was written.
-- args:
SELECT Voucher_No FROM Voucher LIMIT 1
