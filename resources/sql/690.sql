-- Moves a plan's next search day forward (never back, so an earlier run that ends late undoes nothing): the day, the plan, the day.
-- args: date,int,date
UPDATE Chargeup_Plan SET Last_Chargeup = %s WHERE PlanID = %d AND (Last_Chargeup IS NULL OR Last_Chargeup < %s)
