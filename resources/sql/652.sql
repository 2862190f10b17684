-- One address row with its category's name (the columns of 285).
-- args: int
SELECT A.*, B.Class FROM Address AS A LEFT JOIN Person_Class AS B ON A.ClassID = B.ClassID
WHERE A.Address_No = %d
