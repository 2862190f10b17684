-- The address rows with their category's name. Ends inside the WHERE condition: callers
-- append " AND " and further conditions.
-- args:
SELECT A.*, B.Class FROM Address AS A LEFT JOIN Person_Class AS B ON A.ClassID = B.ClassID
WHERE A.Address_No > 0
