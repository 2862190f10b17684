-- Moves a diary page to another day, category and weather; its key stays.
-- args: date,int,int,int
UPDATE Diary SET Log_Date = %s, ClassID = %d, WeatherID = %d WHERE Log_No = %d
