-- Moves budget rows from one item to another: receiving code, giving code. A period the receiver already budgets keeps the receiver's row.
-- args: text,text
UPDATE OR IGNORE Budget SET Item_No = %s WHERE Item_No = %s
