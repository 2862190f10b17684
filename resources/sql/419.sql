-- The items stored with an item type.
-- args: int
SELECT Item_No FROM Item WHERE ItemType = %d ORDER BY Item_No
