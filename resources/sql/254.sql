-- Deletes a voucher's lines.
-- args: int
DELETE FROM Detail_Voucher WHERE Voucher_No = %d
