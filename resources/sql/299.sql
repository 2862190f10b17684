-- The item of a code, when there is one.
-- args: text
SELECT Item_No, Item_Name FROM Item WHERE Item_No = %s
