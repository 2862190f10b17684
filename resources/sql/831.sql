-- Every voucher line on a card's item with its voucher's date.
-- args: text
SELECT A.Input_Time, B.Cash, B.IsDebit FROM Voucher A INNER JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No WHERE B.Item_No = %s
