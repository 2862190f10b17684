-- The budget of one period code on one side.
-- args: int,int
SELECT Item_No, Cash FROM Budget WHERE Budget_No = %d AND Budget_Type = %d ORDER BY Item_No
