-- Writes one item's amount of a period's budget: period code, side, item, amount.
-- args: int,int,text,amount
INSERT INTO Budget (Budget_No, Budget_Type, Item_No, Cash) VALUES (%d, %d, %s, %.2f)
