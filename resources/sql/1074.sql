-- Every kept total with an amount, by item, month and opening flag.
-- args:
SELECT Item_No, MonthKey, Opening, Debit, Loan FROM Period_Total WHERE Debit <> 0 OR Loan <> 0 ORDER BY Item_No, MonthKey, Opening
