-- The kept totals: per item, month (yyyymm) and opening flag, the debit and credit totals of
-- the voucher lines in cents, kept by the triggers 1062-1067 and rebuilt by 1068 and 1069.
-- args:
CREATE TABLE IF NOT EXISTS Period_Total (Item_No TEXT NOT NULL, MonthKey INTEGER NOT NULL, Opening INTEGER NOT NULL, Debit INTEGER NOT NULL DEFAULT 0, Loan INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (Item_No, MonthKey, Opening)) WITHOUT ROWID
