-- What a new database holds: the version row, the administrator (no password), the chart of
-- accounts with the system item 50399 and an empty credit-card group, the address book's fields
-- and the default categories.

INSERT INTO DB_Version (Ver_DB) VALUES (327695); -- 5.15

INSERT INTO Person (Person_No, Person_Name, Person_Password, Person_Level, Welcome_Word)
VALUES (1, '管理员', '', 0, '欢迎使用家庭理财管理！');

INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES
    ('101', '现金', 3),
    ('102', '银行存款', 0),
    ('10201', '活期存款', 4),
    ('10202', '定期存款', 4),
    ('103', '投资', 0),
    ('10301', '股票', 5),
    ('10302', '基金', 5),
    ('104', '借出资金', 6),
    ('201', '借入资金', 7),
    ('202', '信用卡', 8),
    ('501', '工资收入', 1),
    ('502', '初始收入', 1),
    ('503', '财务费用', 0),
    ('50301', '银行手续费', 2),
    ('50399', '信用卡利息', 2),
    ('504', '日常支出', 0),
    ('50401', '餐饮', 2),
    ('50402', '交通', 2),
    ('50403', '通讯', 2),
    ('50404', '水电燃气', 2),
    ('50405', '服装', 2),
    ('505', '其他收入', 0),
    ('50501', '存款利息', 1),
    ('50502', '奖金', 1);

-- Address book fields: the date field Birthday has its companion flag IsSolar.
INSERT INTO Address_Col (ColName, DisplayName, DisplayOrder, ColType, ColLen, AttachColName) VALUES
    ('IsSolar', '', -1, 5, 0, ''),
    ('Name', '姓名', 0, 0, 50, ''),
    ('Birthday', '生日', 2, 4, 0, 'IsSolar'),
    ('Mobile', '手机', 3, 0, 255, ''),
    ('Telephone', '电话', 4, 0, 255, ''),
    ('Email', '电子邮件', 5, 0, 255, ''),
    ('QQ', 'QQ', 6, 0, 255, ''),
    ('MSN', 'MSN', 7, 0, 255, ''),
    ('Company', '工作单位', 8, 0, 255, ''),
    ('HomeAddress', '家庭住址', 9, 0, 255, ''),
    ('PostCode', '邮政编码', 10, 0, 255, ''),
    ('Remark', '备注', 11, 1, 0, '');

INSERT INTO Person_Class (Class) VALUES ('家人'), ('亲戚'), ('朋友'), ('同学'), ('同事');
INSERT INTO Log_Class (Class) VALUES ('生活'), ('工作'), ('心情');
INSERT INTO Goods_Class (Class) VALUES ('家用电器'), ('家具'), ('数码产品'), ('其他');
INSERT INTO NoteBook_Class (Class) VALUES
    ('生活'), ('理财'), ('工作'), ('学习'), ('休闲娱乐'), ('宝宝成长记录'), ('宝宝童言趣语');
INSERT INTO Weather (Weather, LastUsed) VALUES
    ('晴', 1), ('多云', 2), ('阴', 3), ('小雨', 4), ('大雨', 5), ('雷阵雨', 6), ('雪', 7), ('雾', 8);

-- Festivals: a fixed day, or Week = n * 10 + weekday (1 Monday .. 7 Sunday) with DDay 0.
INSERT INTO Festa (Name, Type, IsSolar, YYear, MMonth, DDay, Week) VALUES
    ('元旦', 0, 1, 0, 1, 1, 0),
    ('春节', 0, 0, 0, 1, 1, 0),
    ('元宵节', 0, 0, 0, 1, 15, 0),
    ('妇女节', 0, 1, 0, 3, 8, 0),
    ('劳动节', 0, 1, 0, 5, 1, 0),
    ('母亲节', 0, 1, 0, 5, 0, 27),
    ('端午节', 0, 0, 0, 5, 5, 0),
    ('儿童节', 0, 1, 0, 6, 1, 0),
    ('父亲节', 0, 1, 0, 6, 0, 37),
    ('七夕', 0, 0, 0, 7, 7, 0),
    ('中秋节', 0, 0, 0, 8, 15, 0),
    ('国庆节', 0, 1, 0, 10, 1, 0),
    ('重阳节', 0, 0, 0, 9, 9, 0);
