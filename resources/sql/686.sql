-- A scheduled bookkeeping plan's header.
-- args: int
SELECT PlanID, YYear, MMonth, DDay, Week, Chargeup_Type, State, Last_Chargeup, Input_Type, DepositCode, Person_No, Checker_No FROM Chargeup_Plan WHERE PlanID = %d
