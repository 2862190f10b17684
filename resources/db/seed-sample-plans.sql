-- Scheduled bookkeeping of the sample: one plan of each way of booking for 张明, due a few days
-- before the sample is built, so the first logon books them (the plan that asks first shows its
-- confirmation, the plan that reports shows what was booked). The sample's dates live in
-- September 2008 and move up to the current month on the first open; each plan's last run is
-- written here as the same number of months back from three days before the build.
CREATE TEMP TABLE Plan_Days AS
SELECT date('2008-09-01',
            '-' || ((strftime('%Y', 'now') * 12 + strftime('%m', 'now'))
                    - (strftime('%Y', 'now', '-3 days') * 12 + strftime('%m', 'now', '-3 days'))) || ' months',
            '+' || (strftime('%d', 'now', '-3 days') - 1) || ' days') AS Last_Run,
       CAST(strftime('%d', 'now', '-2 days') AS INTEGER) AS Rent_Day,
       CAST(strftime('%d', 'now', '-1 days') AS INTEGER) AS Fee_Day,
       (CAST(strftime('%w', 'now', '-1 days') AS INTEGER) + 6) % 7 + 1 AS Market_Weekday;

-- Booked silently: the rent, every month.
INSERT INTO Chargeup_Plan (YYear, MMonth, DDay, Week, Chargeup_Type, State, Last_Chargeup, Input_Type, DepositCode, Person_No)
SELECT 0, 0, Rent_Day, 0, 0, 0, Last_Run, 3, 0, 1 FROM Plan_Days;
INSERT INTO Detail_Plan (PlanID, Line_No, Content, Cash, Item_No, IsDebit) VALUES
    ((SELECT MAX(PlanID) FROM Chargeup_Plan), 0, '<Y><M>房租', 1800.00, '50404', 1),
    ((SELECT MAX(PlanID) FROM Chargeup_Plan), 1, '<Y><M>房租', 1800.00, '10201', 0);

-- Booked and reported: the weekly market.
INSERT INTO Chargeup_Plan (YYear, MMonth, DDay, Week, Chargeup_Type, State, Last_Chargeup, Input_Type, DepositCode, Person_No)
SELECT 0, 0, 0, Market_Weekday, 1, 0, Last_Run, 3, 0, 1 FROM Plan_Days;
INSERT INTO Detail_Plan (PlanID, Line_No, Content, Cash, Item_No, IsDebit) VALUES
    ((SELECT MAX(PlanID) FROM Chargeup_Plan), 0, '<W>买菜', 120.00, '50401', 1),
    ((SELECT MAX(PlanID) FROM Chargeup_Plan), 1, '<W>买菜', 120.00, '101', 0);

-- Confirmed before booking: the property fee, every month.
INSERT INTO Chargeup_Plan (YYear, MMonth, DDay, Week, Chargeup_Type, State, Last_Chargeup, Input_Type, DepositCode, Person_No)
SELECT 0, 0, Fee_Day, 0, 2, 0, Last_Run, 3, 0, 1 FROM Plan_Days;
INSERT INTO Detail_Plan (PlanID, Line_No, Content, Cash, Item_No, IsDebit) VALUES
    ((SELECT MAX(PlanID) FROM Chargeup_Plan), 0, '<Y><M>物业费', 260.00, '50404', 1),
    ((SELECT MAX(PlanID) FROM Chargeup_Plan), 1, '<Y><M>物业费', 260.00, '101', 0);

DROP TABLE Plan_Days;
