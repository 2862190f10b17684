-- Every voucher's number and day, by number.
-- args:
SELECT Voucher_No, Input_Time FROM Voucher ORDER BY Voucher_No
