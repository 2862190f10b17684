-- Every item code, ascending.
-- args:
SELECT Item_No FROM Item ORDER BY Item_No
