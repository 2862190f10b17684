-- Every item code, descending.
-- args:
SELECT Item_No FROM Item ORDER BY Item_No DESC
