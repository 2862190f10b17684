-- Totals per item, side, entry type and line of the vouchers numbered from the first to the last
-- number that meet an entry-type condition.
-- args: int,int,raw:Input_Type=2
SELECT B.Item_No, B.IsDebit, A.Input_Type, B.Line_No, SUM(B.Cash) AS Total FROM Voucher A INNER JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No WHERE A.Voucher_No >= %d AND A.Voucher_No <= %d AND (%s) GROUP BY B.Item_No, B.IsDebit, A.Input_Type, B.Line_No
