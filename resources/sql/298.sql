-- The lines on an item and on the items below it in the vouchers numbered from one bound to
-- another, in the order of the voucher dates. The code comes twice as in 297.
-- args: text,text,int,int
SELECT A.Input_Time, B.Item_No, B.Content, B.Voucher_No, B.Cash, B.IsDebit FROM Detail_Voucher B INNER JOIN Voucher A ON A.Voucher_No = B.Voucher_No WHERE B.Item_No >= %s AND B.Item_No < %s || ':' AND B.Voucher_No >= %d AND B.Voucher_No <= %d ORDER BY A.Input_Time, B.Voucher_No, B.Line_No
