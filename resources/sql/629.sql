-- Entry lines of the vouchers numbered from the first to the last number that meet an entry-type
-- condition and extra conditions ("" or " AND ...", a search's with its text and days bound); a
-- voucher's lines together, in line order.
-- args: int,int,raw:Input_Type=4,raw:
SELECT A.Voucher_No, A.Input_Time, A.Input_Type, A.Person_No, A.Checker_No, A.DepositCode, B.Line_No, B.Content, B.Item_No, B.Cash, B.IsDebit FROM Voucher A INNER JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No WHERE A.Voucher_No >= %d AND A.Voucher_No <= %d AND (%s)%s ORDER BY A.Voucher_No, B.Line_No
