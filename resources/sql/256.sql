-- Deletes a voucher's header.
-- args: int
DELETE FROM Voucher WHERE Voucher_No = %d
