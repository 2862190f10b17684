-- Marks a voucher audited by a user.
-- args: int,int
UPDATE Voucher SET Checker_No = %d WHERE Voucher_No = %d
