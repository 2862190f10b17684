-- Every credit card row.
-- args:
SELECT Item_No, PayItem_No, BillDate, AfterBillDays, PayDate, PayMode FROM CreditCard ORDER BY Item_No
