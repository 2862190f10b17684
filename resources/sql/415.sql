-- Moves the parked voucher lines strictly between two numbers one number up (+) or down (-)
-- and gives them their line indexes back: sign, lower, bound.
-- args: raw:+,int,int
UPDATE Detail_Voucher SET Voucher_No = Voucher_No %s 1, Line_No = -1 - Line_No WHERE Voucher_No > %d AND Voucher_No < %d AND Line_No < 0
