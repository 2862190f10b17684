-- Sample event reminders: weekly, monthly, daily, lunar yearly and single ones. Content is
-- stored reversed. The reminder moments are computed when the sample is opened.
INSERT INTO Event (Person_No, Content, Type, IsSolar, YYear, MMonth, DDay, Week, HaveTime, PromptTime, AheadOf,
                   RemindTime, EventOccur) VALUES
    (1, '报周上带，会例门部一周每', 0, 1, 0, 0, 0, 1, 1, '2008-09-01 09:00:00', 1800, NULL, NULL),
    (1, '除扫大末周', 0, 1, 0, 0, 0, 5, 0, '2008-09-01 00:00:00', 86400, NULL, NULL),
    (1, '话电打母父给节秋中', 0, 0, 0, 8, 15, 0, 0, '2008-09-01 00:00:00', 259200, NULL, NULL),
    (1, '票车买前提，年拜家老回节春', 0, 0, 0, 1, 1, 0, 0, '2008-09-01 00:00:00', 1296000, NULL, NULL),
    (1, '日生奶奶', 0, 0, 0, 3, 6, 0, 0, '2008-09-01 00:00:00', 432000, NULL, NULL),
    (1, '树种家全节树植', 0, 1, 0, 3, 12, 0, 0, '2008-09-01 00:00:00', 432000, NULL, NULL),
    (1, '费业物交', 0, 1, 0, 0, 15, 0, 0, '2008-09-01 00:00:00', 259200, NULL, NULL),
    (1, '款还卡用信', 0, 1, 0, 0, 5, 0, 1, '2008-09-01 10:00:00', 86400, NULL, NULL),
    (1, '跑晨', 0, 1, 0, 0, 0, 0, 1, '2008-09-01 07:30:00', 300, NULL, NULL),
    (1, '水浇花的台阳给', 0, 1, 0, 0, 0, 0, 0, '2008-09-01 00:00:00', 86400, NULL, NULL),
    (1, '会长家子孩', 0, 1, 2008, 9, 20, 0, 1, '2008-09-01 14:00:00', 86400, NULL, NULL),
    (2, '厅餐订，日念纪婚结', 0, 1, 0, 5, 20, 0, 0, '2008-09-01 00:00:00', 864000, NULL, NULL);
