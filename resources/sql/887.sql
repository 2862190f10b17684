-- Deletes one forecast item.
-- args: int
DELETE FROM Home_Budget WHERE BudgetID = %d
