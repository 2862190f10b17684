-- Deletes an item.
-- args: text
DELETE FROM Item WHERE Item_No = %s
