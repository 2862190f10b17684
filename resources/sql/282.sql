-- The address rows, the most recently added first, with every address column and the category
-- name (Class) of the person-category table B.
-- args:
SELECT A.*, B.Class FROM Address A LEFT JOIN Person_Class B ON B.ClassID = A.ClassID ORDER BY A.Address_No DESC
