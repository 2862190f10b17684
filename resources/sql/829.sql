-- The credit card row of an item.
-- args: text
SELECT Item_No, PayItem_No, BillDate, AfterBillDays, PayDate, PayMode FROM CreditCard WHERE Item_No = %s
