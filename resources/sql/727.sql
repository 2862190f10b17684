-- Date, category and weather of one diary page.
-- args: int
SELECT Log_Date, ClassID, WeatherID, Person_No FROM Diary WHERE Log_No = %d
