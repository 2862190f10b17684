-- The last day of a plan that a run booked or cancelled; no row when none: the plan.
-- args: int
SELECT Due_Date FROM Chargeup_Plan_Done WHERE PlanID = %d ORDER BY Due_Date DESC LIMIT 1
