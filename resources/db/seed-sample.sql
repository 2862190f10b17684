-- The sample database: a family of two (runs after seed-new.sql). Its first voucher is
-- 200809009 (an opening balance of seed-sample-ledger.sql), so the upgrade moves the sample
-- dates up to the current month. The month's vouchers of all the sample's files are numbered
-- in date order.

UPDATE Person SET Person_Name = '张明', Welcome_Word = '欢迎回家！' WHERE Person_No = 1;
INSERT INTO Person (Person_No, Person_Name, Person_Password, Person_Level, Welcome_Word,
                    Address_Share, Event_Share, Log_Share, NoteBook_Share)
VALUES (2, '李芳', '', 1, '今天也要开心哦！', 1, 1, 0, 1);
UPDATE Person SET Address_Share = 1, Event_Share = 1, NoteBook_Share = 1 WHERE Person_No = 1;

-- A few entries of September 2008: salary into the bank, a bonus in cash, meals and a phone bill.
INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No, Checker_No, PlanID, DepositCode) VALUES
    (200809016, '2008-09-05', 2, 1, 2, 0, 0),
    (200809017, '2008-09-06', 2, 1, 0, 0, 0),
    (200809025, '2008-09-12', 3, 2, 1, 0, 0),
    (200809030, '2008-09-20', 3, 2, 0, 0, 0);
INSERT INTO Detail_Voucher (Voucher_No, Line_No, Content, Item_No, Cash, IsDebit) VALUES
    (200809016, 0, '九月工资', '501', 6500.00, 0),
    (200809016, 1, '九月工资', '10201', 6500.00, 1),
    (200809017, 0, '季度奖金', '50502', 800.00, 0),
    (200809017, 1, '季度奖金', '101', 800.00, 1),
    (200809025, 0, '周末聚餐', '50401', 236.50, 1),
    (200809025, 1, '周末聚餐', '101', 236.50, 0),
    (200809030, 0, '手机话费', '50403', 98.00, 1),
    (200809030, 1, '手机话费', '101', 98.00, 0);

INSERT INTO NoteBook (Caption, Content, NB_Date, Important, ClassID, Person_No) VALUES
    ('交物业费', '九月底前交第四季度物业费。', '2008-09-28', 1, 2, 2);
