-- The family's own dates in the calendar, beside the festivals every new database has.
INSERT INTO Festa (Name, Type, IsSolar, YYear, MMonth, DDay, Week) VALUES
    ('感恩节', 0, 1, 0, 11, 0, 44),
    ('圣诞节', 0, 1, 0, 12, 25, 0),
    ('妈妈', 1, 0, 1958, 3, 12, 0),
    ('结婚', 2, 1, 2008, 10, 18, 0);
