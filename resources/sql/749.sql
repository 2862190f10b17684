-- Sets the entry type of a plan: type, plan.
-- args: int,int
UPDATE Chargeup_Plan SET Input_Type = %d WHERE PlanID = %d
