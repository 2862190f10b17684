-- Deletes an item's budget rows.
-- args: text
DELETE FROM Budget WHERE Item_No = %s
