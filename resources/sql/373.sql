-- Per item, the credit total of the vouchers numbered below a bound.
-- args: int
SELECT Item_No, TOTAL(Cash) AS Loan FROM Detail_Voucher WHERE Voucher_No < %d AND IsDebit = 0 GROUP BY Item_No
