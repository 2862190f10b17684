-- Moves voucher lines from one item to another: receiving code, giving code.
-- args: text,text
UPDATE Detail_Voucher SET Item_No = %s WHERE Item_No = %s
