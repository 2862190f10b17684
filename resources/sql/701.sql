-- Voucher lines in a range of numbers that meet a condition on the lines (A is the header).
-- args: int,int,raw:Item_No IN ('101') AND A.Input_Type<>1
SELECT A.Voucher_No, A.Input_Time, B.Content, B.Item_No, B.Cash, B.IsDebit FROM Voucher A INNER JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No WHERE A.Voucher_No >= %d AND A.Voucher_No <= %d AND %s ORDER BY A.Voucher_No, B.Line_No
