-- The lines on the items of a list (an item and every item below it) in the vouchers numbered
-- from one bound to another, in the order of the voucher dates; each item is read through its
-- index within the bounds.
-- args: raw:'101',int,int
SELECT A.Input_Time, B.Item_No, B.Content, B.Voucher_No, B.Cash, B.IsDebit FROM Detail_Voucher B INNER JOIN Voucher A ON A.Voucher_No = B.Voucher_No WHERE B.Item_No IN (%s) AND B.Voucher_No >= %d AND B.Voucher_No <= %d ORDER BY A.Input_Time, B.Voucher_No, B.Line_No
