-- Adds a plan's header: year, month, weekday, day, auditor (0), entry type, way of booking, state,
-- deposit code, creator, the day from which it is searched.
-- args: int,int,int,int,int,int,int,int,int,int,date
INSERT INTO Chargeup_Plan (YYear, MMonth, Week, DDay, Checker_No, Input_Type, Chargeup_Type, State, DepositCode, Person_No, Last_Chargeup) VALUES (%d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %s)
