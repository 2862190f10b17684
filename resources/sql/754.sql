-- The budget rows of one side (1 income, 2 expense) in period-code order.
-- args: int
SELECT Budget_No, Item_No, Cash FROM Budget WHERE Budget_Type = %d ORDER BY Budget_No, Item_No
