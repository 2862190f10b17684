-- Every festival, birthday and anniversary of the calendar.
-- args:
SELECT FestaID, Name, Type, IsSolar, YYear, MMonth, DDay, Week FROM Festa ORDER BY FestaID
