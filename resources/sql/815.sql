-- Switches a plan on (0) or off (1): state, state, today, today, plan. Switched on, a plan is
-- searched from today at the earliest.
-- args: int,int,date,date,int
UPDATE Chargeup_Plan SET State = %d, Last_Chargeup = CASE WHEN %d = 0 AND (Last_Chargeup IS NULL OR Last_Chargeup < %s) THEN %s ELSE Last_Chargeup END WHERE PlanID = %d
