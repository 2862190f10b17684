-- Deletes a plan's header.
-- args: int
DELETE FROM Chargeup_Plan WHERE PlanID = %d
