-- Every forecast item; the caller appends its ORDER BY.
-- args:
SELECT BudgetID, Content, TypeID, CashFrequency, StartDate, EndDate, CashType, Cash, IncreaseFrequency, IncreaseType, Increase, PayFrequency, PayPeriods, Pay FROM Home_Budget
