-- How many voucher lines use an item.
-- args: text
SELECT COUNT(*) AS NUM FROM Detail_Voucher WHERE Item_No = %s
