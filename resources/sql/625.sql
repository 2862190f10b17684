-- How many diary pages, of every user, the diary category of that name holds.
-- args: text
SELECT COUNT(*) AS Total FROM Diary AS A INNER JOIN Log_Class AS B ON A.ClassID = B.ClassID
WHERE B.Class = %s
