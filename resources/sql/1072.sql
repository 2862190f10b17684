-- Per item and month (yyyymm), the kept debit and credit totals in cents of the entries other
-- than opening ones, from one month to another, for items that meet a condition.
-- args: int,int,raw:Item_No IN ('101')
SELECT Item_No, MonthKey, Debit, Loan FROM Period_Total WHERE Opening = 0 AND MonthKey >= %d AND MonthKey <= %d AND %s
