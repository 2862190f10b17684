-- Moves the credit cards repaid from one item to another: receiving code, giving code.
-- args: text,text
UPDATE CreditCard SET PayItem_No = %s WHERE PayItem_No = %s
