-- Changes a festival row: name, type, solar, year, month, day, weekday rule, then the row.
-- args: text,int,int,int,int,int,int,int
UPDATE Festa SET Name = %s, Type = %d, IsSolar = %d, YYear = %d, MMonth = %d, DDay = %d, Week = %d
WHERE FestaID = %d
