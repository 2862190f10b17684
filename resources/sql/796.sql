-- Changes a household item: name, category, value, purchase date, dealer, address,
-- telephone, invoice, remark, then its key.
-- args: text,int,amount,date,text,text,text,flag,text,int
UPDATE Goods SET Name = %s, ClassID = %d, Cash = %.2f, BuyDate = %s, Seller = %s, Address = %s,
    Telephone = %s, HaveInvoice = %d, Remark = %s
WHERE Goods_No = %d
