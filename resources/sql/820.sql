-- Adds a credit card row: item, bill day, pay day, days after the bill, paying item, repayment mode.
-- args: text,int,int,int,text,int
INSERT INTO CreditCard (Item_No, BillDate, PayDate, AfterBillDays, PayItem_No, PayMode) VALUES (%s, %d, %d, %d, %s, %d)
