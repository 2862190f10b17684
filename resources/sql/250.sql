-- The header of a voucher.
-- args: int
SELECT Voucher_No, Input_Time, Input_Type, Person_No, Checker_No, PlanID, DepositCode FROM Voucher WHERE Voucher_No = %d
