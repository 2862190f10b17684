-- The voucher headers strictly between two numbers: how many, the lowest and highest number,
-- and whether one of them is an opening entry's: lower, bound.
-- args: int,int
SELECT COUNT(*) AS N, COALESCE(MIN(Voucher_No), 0) AS First, COALESCE(MAX(Voucher_No), 0) AS Last, COALESCE(MAX(Input_Type = 1), 0) AS Opening FROM Voucher WHERE Voucher_No > %d AND Voucher_No < %d
