-- How many plan lines use an item.
-- args: text
SELECT COUNT(*) AS NUM FROM Detail_Plan WHERE Item_No = %s
