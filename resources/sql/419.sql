-- The items stored with an item type, in descending code order. The data conversion of the
-- upgrade runs the text without its last four characters ("DESC"), which lists them ascending.
-- args: int
SELECT Item_No, Item_Name FROM Item WHERE ItemType = %d ORDER BY Item_No DESC
