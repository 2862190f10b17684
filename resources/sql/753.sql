-- Moves plan lines from one item to another: receiving code, giving code.
-- args: text,text
UPDATE Detail_Plan SET Item_No = %s WHERE Item_No = %s
