-- Per item, the debit total of the vouchers numbered below a bound.
-- args: int
SELECT Item_No, TOTAL(Cash) AS Debit FROM Detail_Voucher WHERE Voucher_No < %d AND IsDebit <> 0 GROUP BY Item_No
