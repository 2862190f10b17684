-- The diary rows of the catalogue and the search. Callers append " WHERE " with their
-- conditions and an ORDER BY.
-- args:
SELECT Log_No, Log_Date, ClassID, WeatherID, Person_No, Log_Text FROM Diary
