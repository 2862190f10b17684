-- The system panel's sample rows: a third member of the family, frozen for now, who may only
-- use the calendar, the diary and the notebook; and the automatic backup's settings (the usual
-- folder, three copies).
INSERT INTO Person (Person_No, Person_Name, Person_Password, Person_Level, State, Welcome_Word)
VALUES (3, '张小宝', '', 1, 1, '好好学习，天天向上！');
INSERT INTO Person_Right (Person_No, Voucher, VoucherQuery, VoucherGraph, Budget, SystemSet, Goods, Address,
                          NoteBook, Event, Log, Calendar)
VALUES (3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1);
INSERT INTO Backup_Setting (Dir, RetainFile) VALUES ('', 3);
