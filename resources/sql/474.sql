-- One festival row.
-- args: int
SELECT FestaID, Name, Type, IsSolar, YYear, MMonth, DDay, Week FROM Festa WHERE FestaID = %d
