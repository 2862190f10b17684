-- The vouchers that still have lines on an item.
-- args: text
SELECT DISTINCT Voucher_No AS VoucherNo FROM Detail_Voucher WHERE Item_No = %s ORDER BY Voucher_No
