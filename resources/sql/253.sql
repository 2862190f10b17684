-- The lines of a voucher in line order.
-- args: int
SELECT Voucher_No, Line_No, Content, Item_No, Cash, IsDebit FROM Detail_Voucher WHERE Voucher_No = %d ORDER BY Line_No
