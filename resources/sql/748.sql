-- Sets the entry type of a voucher: type, voucher number.
-- args: int,int
UPDATE Voucher SET Input_Type = %d WHERE Voucher_No = %d
