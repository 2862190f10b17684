-- Whether a plan's occurrence of a day was handled already: the plan, the day.
-- args: int,date
SELECT PlanID FROM Chargeup_Plan_Done WHERE PlanID = %d AND Due_Date = %s
