-- The item codes above a code, the nearest first.
-- args: text
SELECT Item_No FROM Item WHERE Item_No > %s ORDER BY Item_No
