-- Adds a festival row: name, type, solar, year, month, day, weekday rule.
-- args: text,int,int,int,int,int,int
INSERT INTO Festa (Name, Type, IsSolar, YYear, MMonth, DDay, Week) VALUES (%s, %d, %d, %d, %d, %d, %d)
