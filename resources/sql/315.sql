-- The diary rows. Callers append " WHERE " with the visibility condition and an ORDER BY.
-- args:
SELECT Log_No, Log_Date, ClassID, WeatherID, Person_No, Log_Text FROM Diary
