-- Whether any diary page was written.
-- args:
SELECT Log_No FROM Diary LIMIT 1
