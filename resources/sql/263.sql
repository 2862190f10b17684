-- Writes a voucher header: number, date, auditor, creator, entry type, plan, deposit code.
-- args: int,date,int,int,int,int,int
INSERT INTO Voucher (Voucher_No, Input_Time, Checker_No, Person_No, Input_Type, PlanID, DepositCode) VALUES (%d, %s, %d, %d, %d, %d, %d)
