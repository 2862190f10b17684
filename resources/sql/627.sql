-- Totals per item, side and entry type of every opening voucher, whatever its date.
-- args:
SELECT B.Item_No, B.IsDebit, A.Input_Type, SUM(B.Cash) AS Total FROM Voucher A INNER JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No WHERE A.Input_Type = 1 GROUP BY B.Item_No, B.IsDebit, A.Input_Type
