-- The switched-on plans of a user, in the order they were made.
-- args: int
SELECT PlanID, YYear, MMonth, DDay, Week, Last_Chargeup, Input_Type, Chargeup_Type, DepositCode, Person_No FROM Chargeup_Plan WHERE State = 0 AND Person_No = %d ORDER BY PlanID
