-- The sample family's dates for the home page's reminders (runs after seed-sample.sql): more
-- festivals, the family's birthdays and anniversaries, spread over the year so that the coming
-- days hold something to remind of. Week = n * 10 + weekday (1 Monday .. 7 Sunday) with DDay 0.
INSERT INTO Festa (Name, Type, IsSolar, YYear, MMonth, DDay, Week) VALUES
    ('情人节', 0, 1, 0, 2, 14, 0),
    ('植树节', 0, 1, 0, 3, 12, 0),
    ('护士节', 0, 1, 0, 5, 12, 0),
    ('建党节', 0, 1, 0, 7, 1, 0),
    ('建军节', 0, 1, 0, 8, 1, 0),
    ('教师节', 0, 1, 0, 9, 10, 0),
    ('感恩节', 0, 1, 0, 11, 0, 44),
    ('圣诞节', 0, 1, 0, 12, 25, 0),
    ('腊八节', 0, 0, 0, 12, 8, 0),
    ('小年', 0, 0, 0, 12, 23, 0),
    ('张明的生日', 1, 1, 1978, 4, 20, 0),
    ('李芳的生日', 1, 0, 1980, 6, 18, 0),
    ('小宇的生日', 1, 1, 2008, 1, 26, 0),
    ('奶奶的生日', 1, 0, 1950, 10, 6, 0),
    ('爷爷的生日', 1, 1, 1948, 8, 20, 0),
    ('结婚纪念日', 2, 1, 2005, 10, 18, 0),
    ('搬进新家', 2, 1, 2010, 3, 27, 0),
    ('第一次约会', 2, 1, 2003, 11, 28, 0),
    ('小宇第一天上学', 2, 1, 2014, 9, 1, 0),
    ('买第一辆车', 2, 1, 2012, 6, 26, 0),
    ('张明入职', 2, 1, 2001, 12, 6, 0);
