-- Writes a plan line: plan, line index, content, item, amount, debit flag.
-- args: int,int,text,text,amount,flag
INSERT INTO Detail_Plan (PlanID, Line_No, Content, Item_No, Cash, IsDebit) VALUES (%d, %d, %s, %s, %.2f, %d)
