-- A new diary page (its text stored reversed).
-- args: date,int,int,int,text
INSERT INTO Diary (Log_Date, ClassID, WeatherID, Person_No, Log_Text) VALUES (%s, %d, %d, %d, %s)
