-- Adds a household item: name, category, value, purchase date, dealer, address, telephone,
-- invoice, remark.
-- args: text,int,amount,date,text,text,text,flag,text
INSERT INTO Goods (Name, ClassID, Cash, BuyDate, Seller, Address, Telephone, HaveInvoice, Remark)
VALUES (%s, %d, %.2f, %s, %s, %s, %s, %d, %s)
