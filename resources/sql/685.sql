-- A scheduled bookkeeping plan's lines, line 0 first.
-- args: int
SELECT Line_No, Content, Cash, Item_No, IsDebit FROM Detail_Plan WHERE PlanID = %d ORDER BY Line_No
