-- Deletes the budget of one period code on one side.
-- args: int,int
DELETE FROM Budget WHERE Budget_No = %d AND Budget_Type = %d
