-- Moves a voucher's lines to its new number: new number, old number.
-- args: int,int
UPDATE Detail_Voucher SET Voucher_No = %d WHERE Voucher_No = %d
