-- Parks the line indexes of the voucher lines strictly between two numbers (index i becomes
-- -1 - i), so that they can then move by one number without two lines ever holding the same
-- number and index: lower, bound.
-- args: int,int
UPDATE Detail_Voucher SET Line_No = -1 - Line_No WHERE Voucher_No > %d AND Voucher_No < %d
