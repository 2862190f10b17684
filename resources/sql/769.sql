-- The first voucher on or after a day.
-- args: date
SELECT Voucher_No FROM Voucher WHERE Input_Time >= %s ORDER BY Input_Time, Voucher_No LIMIT 1
