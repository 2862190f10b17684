-- Per item, the debit total of the vouchers numbered from one bound to another.
-- args: int,int
SELECT Item_No, TOTAL(Cash) AS Debit FROM Detail_Voucher WHERE Voucher_No >= %d AND Voucher_No <= %d AND IsDebit <> 0 GROUP BY Item_No
