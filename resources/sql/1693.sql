-- Sets the day from which a plan's next occurrence is searched: the day, the plan.
-- args: date,int
UPDATE Chargeup_Plan SET Last_Chargeup = %s WHERE PlanID = %d
