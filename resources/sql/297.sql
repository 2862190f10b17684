-- Per item of a list (an item and the items of its type below it) and side, the totals of its
-- lines in the vouchers numbered below a bound: one row for the years before the bound's year
-- and one for its year up to the bound (Voucher_No, the first voucher, names the year). The
-- list comes four times; the first of the bound's year, then the bound, as the arms need them.
-- args: raw:'101',int,raw:'101',int,raw:'101',int,int,raw:'101',int,int
SELECT MIN(Voucher_No) AS Voucher_No, Item_No, TOTAL(Cash) AS Cash, IsDebit FROM Detail_Voucher WHERE Item_No IN (%s) AND Voucher_No < %d AND IsDebit <> 0 GROUP BY Item_No
UNION ALL SELECT MIN(Voucher_No) AS Voucher_No, Item_No, TOTAL(Cash) AS Cash, IsDebit FROM Detail_Voucher WHERE Item_No IN (%s) AND Voucher_No < %d AND IsDebit = 0 GROUP BY Item_No
UNION ALL SELECT MIN(Voucher_No) AS Voucher_No, Item_No, TOTAL(Cash) AS Cash, IsDebit FROM Detail_Voucher WHERE Item_No IN (%s) AND Voucher_No >= %d AND Voucher_No < %d AND IsDebit <> 0 GROUP BY Item_No
UNION ALL SELECT MIN(Voucher_No) AS Voucher_No, Item_No, TOTAL(Cash) AS Cash, IsDebit FROM Detail_Voucher WHERE Item_No IN (%s) AND Voucher_No >= %d AND Voucher_No < %d AND IsDebit = 0 GROUP BY Item_No
