-- Gives a diary page another weather.
-- args: int,int
UPDATE Diary SET WeatherID = %d WHERE Log_No = %d
