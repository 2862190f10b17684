-- The entry lines of the items of one item type in a range of voucher numbers, opening entries left out.
-- args: int,int,int
SELECT B.Item_No, B.Cash, B.IsDebit FROM Detail_Voucher B INNER JOIN Item I ON I.Item_No = B.Item_No INNER JOIN Voucher A ON A.Voucher_No = B.Voucher_No WHERE I.ItemType = %d AND B.Voucher_No >= %d AND B.Voucher_No <= %d AND A.Input_Type <> 1
