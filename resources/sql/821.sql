-- Changes a credit card row: bill day, pay day, days after the bill, paying item, repayment mode, item.
-- args: int,int,int,text,int,text
UPDATE CreditCard SET BillDate = %d, PayDate = %d, AfterBillDays = %d, PayItem_No = %s, PayMode = %d WHERE Item_No = %s
