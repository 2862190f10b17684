-- Per item, the kept debit and credit totals in cents of every entry up to a month (yyyymm).
-- args: int
SELECT Item_No, SUM(Debit) AS Debit, SUM(Loan) AS Loan FROM Period_Total WHERE MonthKey <= %d GROUP BY Item_No
