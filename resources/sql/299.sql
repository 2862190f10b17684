-- The item of a code, when there is one.
-- args: text
SELECT Item_No FROM Item WHERE Item_No = %s
