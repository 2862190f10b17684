-- One forecast item by its key.
-- args: int
SELECT BudgetID, Content, TypeID, CashFrequency, StartDate, EndDate, CashType, Cash, IncreaseFrequency, IncreaseType, Increase, PayFrequency, PayPeriods, Pay FROM Home_Budget WHERE BudgetID = %d
