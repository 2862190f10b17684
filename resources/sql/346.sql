-- Marks a voucher not audited.
-- args: int
UPDATE Voucher SET Checker_No = 0 WHERE Voucher_No = %d
