-- Gives a voucher header a new number and day: new number, day, old number.
-- args: int,date,int
UPDATE Voucher SET Voucher_No = %d, Input_Time = %s WHERE Voucher_No = %d
