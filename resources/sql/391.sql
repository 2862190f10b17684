-- How many address rows, of every user, the person category of that name holds.
-- args: text
SELECT COUNT(*) AS Total FROM Address AS A INNER JOIN Person_Class AS B ON A.ClassID = B.ClassID
WHERE B.Class = %s
