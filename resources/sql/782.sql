-- Totals per item, side and entry type of the vouchers numbered from the first to the last
-- number that meet an entry-type condition, over the lines of the items a condition names.
-- args: int,int,raw:Input_Type=2,raw:B.Item_No IN ('501')
SELECT B.Item_No, B.IsDebit, A.Input_Type, SUM(B.Cash) AS Total FROM Detail_Voucher B INNER JOIN Voucher A ON A.Voucher_No = B.Voucher_No WHERE B.Voucher_No >= %d AND B.Voucher_No <= %d AND (%s) AND %s GROUP BY B.Item_No, B.IsDebit, A.Input_Type
