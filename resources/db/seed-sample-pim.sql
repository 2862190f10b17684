-- The sample address book: a dozen persons of both users in several categories (runs after
-- seed-sample.sql). A date with IsSolar 0 is a lunar birthday, stored as its Gregorian day:
-- 王晓丽 was born on the 15th of the 8th lunar month of 1982.
INSERT INTO Address (Person_No, ClassID, Name, Birthday, IsSolar, Mobile, Telephone, Email, Company, HomeAddress, PostCode, Remark) VALUES
    (1, 1, '张建国', '1955-04-18', 1, '13800000001', '010-61234501', 'jianguo@example.com', '', '北京市海淀区学院路8号', '100083', '父亲'),
    (1, 1, '刘桂兰', '1957-11-02', 1, '13800000002', '010-61234501', '', '', '北京市海淀区学院路8号', '100083', '母亲'),
    (2, 3, '王晓丽', '1982-10-01', 0, '13900000002', '', 'xiaoli@example.com', '蓝湾设计', '', '', '大学室友'),
    (1, 2, '张建军', '1961-06-09', 1, '13800000003', '', '', '清河机械厂', '天津市河西区友谊路12号', '300061', '叔叔'),
    (2, 2, '李秀英', '1960-02-27', 1, '13900000004', '', '', '', '济南市历下区泉城路5号', '250011', ''),
    (1, 3, '陈志强', '1980-09-14', 1, '13800000005', '', 'zhiqiang@example.com', '远帆科技', '', '', '羽毛球搭档'),
    (2, 3, '赵敏', '1983-12-21', 1, '13900000006', '', 'zhaomin@example.com', '', '', '', ''),
    (1, 4, '孙浩', '1979-03-30', 1, '13800000007', '', 'sunhao@example.com', '星河地产', '', '', '高中同学'),
    (2, 4, '周婷', NULL, 1, '13900000008', '', '', '市第二医院', '', '', '大学同学'),
    (1, 5, '吴磊', '1985-07-07', 1, '13800000009', '010-82345678', 'wulei@example.com', '远帆科技', '', '', '同组'),
    (1, 5, '郑丽华', '1978-01-16', 1, '13800000010', '010-82345679', '', '远帆科技', '', '', '部门经理'),
    (2, 5, '冯刚', '1981-05-05', 1, '13900000011', '', 'fenggang@example.com', '蓝湾设计', '', '', '');
