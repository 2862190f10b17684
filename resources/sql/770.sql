-- The last voucher on or before a day.
-- args: date
SELECT Voucher_No FROM Voucher WHERE Input_Time < date(%s, '+1 day') ORDER BY Input_Time DESC, Voucher_No DESC LIMIT 1
