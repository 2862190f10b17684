-- Copies the voucher headers strictly between two numbers one number up (+) or down (-), each
-- copy taking the place of the header there, so that one header of the run is left over: sign,
-- lower, bound. The headers are all read before the first copy is written. Every column of the
-- table is carried.
-- args: raw:+,int,int
INSERT OR REPLACE INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No, Checker_No, PlanID, DepositCode) SELECT Voucher_No %s 1, Input_Time, Input_Type, Person_No, Checker_No, PlanID, DepositCode FROM Voucher WHERE Voucher_No > %d AND Voucher_No < %d
