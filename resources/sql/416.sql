-- The voucher headers strictly between two numbers: how many, the lowest and highest number,
-- and whether one of them is an opening entry's; and whether the lower number itself is taken:
-- lower, lower, bound.
-- args: int,int,int
SELECT COUNT(*) AS N, COALESCE(MIN(Voucher_No), 0) AS First, COALESCE(MAX(Voucher_No), 0) AS Last, COALESCE(MAX(Input_Type = 1), 0) AS Opening, EXISTS (SELECT 1 FROM Voucher WHERE Voucher_No = %d) AS Taken FROM Voucher WHERE Voucher_No > %d AND Voucher_No < %d
