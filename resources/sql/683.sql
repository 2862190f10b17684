-- Deletes a plan's lines.
-- args: int
DELETE FROM Detail_Plan WHERE PlanID = %d
