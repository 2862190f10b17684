-- Records a plan's occurrence of a day as handled: the plan, the day.
-- args: int,date
INSERT INTO Chargeup_Plan_Done (PlanID, Due_Date) VALUES (%d, %s)
