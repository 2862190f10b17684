-- Lines of the scheduled bookkeeping plans that meet an entry-type condition; a plan's lines
-- together, in line order.
-- args: raw:Input_Type=4
SELECT A.PlanID, A.YYear, A.MMonth, A.DDay, A.Week, A.Chargeup_Type, A.State, A.Last_Chargeup, A.Input_Type, A.DepositCode, A.Person_No, A.Checker_No, B.Line_No, B.Content, B.Cash, B.Item_No, B.IsDebit FROM Chargeup_Plan A INNER JOIN Detail_Plan B ON B.PlanID = A.PlanID WHERE %s ORDER BY A.PlanID, B.Line_No
