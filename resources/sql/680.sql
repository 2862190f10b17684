-- Changes a plan's header: year, month, weekday, day, entry type, way of booking, state, deposit code, plan.
-- args: int,int,int,int,int,int,int,int,int
UPDATE Chargeup_Plan SET YYear = %d, MMonth = %d, Week = %d, DDay = %d, Input_Type = %d, Chargeup_Type = %d, State = %d, DepositCode = %d WHERE PlanID = %d
