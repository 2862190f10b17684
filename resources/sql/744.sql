-- Voucher lines that meet a condition on the lines (A is the header).
-- args: raw:Item_No IN ('101') AND A.Input_Type=1
SELECT B.Cash, B.IsDebit FROM Voucher A INNER JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No WHERE %s
