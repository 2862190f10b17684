-- The lines on an item and on the items below it in the vouchers numbered below a bound, summed
-- per item, side and year (Voucher_No is the group's first voucher, which names its year). The
-- code comes twice: the item itself and the end of the range of codes below it.
-- args: text,text,int
SELECT MIN(Voucher_No) AS Voucher_No, Item_No, TOTAL(Cash) AS Cash, IsDebit FROM Detail_Voucher WHERE Item_No >= %s AND Item_No < %s || ':' AND Voucher_No < %d GROUP BY Item_No, IsDebit, Voucher_No / 100000
