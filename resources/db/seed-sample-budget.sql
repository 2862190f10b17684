-- The sample budgets of 2008 (runs after seed-sample.sql): a budget for every month and every
-- quarter on both sides, so that September and the third quarter stand beside the sample's
-- entries, and five items of the household property forecast.
WITH RECURSIVE month(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM month WHERE k < 12),
planned(side, Item_No, Cash) AS (VALUES
    (1, '501', 7000.00), (1, '50501', 20.00), (1, '50502', 500.00),
    (2, '50401', 600.00), (2, '5040201', 150.00), (2, '5040202', 100.00), (2, '50403', 150.00),
    (2, '50404', 200.00), (2, '50405', 300.00))
INSERT INTO Budget (Budget_Type, Budget_No, Item_No, Cash)
SELECT side, 200800 + k, Item_No, Cash FROM month, planned;

WITH RECURSIVE quarter(q) AS (SELECT 1 UNION ALL SELECT q + 1 FROM quarter WHERE q < 4),
planned(side, Item_No, Cash) AS (VALUES
    (1, '501', 19500.00), (1, '50502', 2000.00),
    (2, '50401', 1800.00), (2, '5040201', 400.00), (2, '5040202', 300.00), (2, '50403', 450.00),
    (2, '50404', 600.00), (2, '50405', 1000.00))
INSERT INTO Budget (Budget_Type, Budget_No, Item_No, Cash)
SELECT side, 200850 + q, Item_No, Cash FROM quarter, planned;

INSERT INTO Home_Budget (Content, TypeID, CashFrequency, StartDate, EndDate, CashType, Cash,
                         IncreaseFrequency, IncreaseType, Increase) VALUES
    ('张明的工资', 1, 4, '2008-10-01', NULL, 0, 6500.00, 6, 1, 0.05),
    ('年终奖', 1, 6, '2008-12-01', NULL, 0, 10000.00, 0, 0, 0),
    ('日常生活开支', 2, 4, NULL, NULL, 2, 0.35, 0, 0, 0),
    ('房租', 2, 4, '2008-10-01', '2010-09-30', 0, 2000.00, 0, 0, 0),
    ('物价上涨', 100, 6, NULL, NULL, 1, 0.03, 0, 0, 0);
