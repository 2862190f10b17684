-- Moves the numbers of voucher headers strictly between two numbers: sign, offset, lower, bound.
-- args: raw:+,int,int,int
UPDATE Voucher SET Voucher_No = Voucher_No %s %d WHERE Voucher_No > %d AND Voucher_No < %d
