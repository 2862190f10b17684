-- Per item of a list, the kept debit and credit totals in cents of the months from one to
-- another (yyyymm, both included); the opening entries' lines with them (1) or without (0).
-- args: raw:'101',int,int,int
SELECT Item_No, SUM(Debit) AS Debit, SUM(Loan) AS Loan FROM Period_Total WHERE Item_No IN (%s) AND MonthKey >= %d AND MonthKey <= %d AND Opening <= %d GROUP BY Item_No
