-- The household items with their category's name; an item whose category was deleted
-- stays, with an empty name. Ends inside the WHERE condition: callers append " AND ...".
-- args:
SELECT A.Goods_No, A.Name, A.ClassID, B.Class, A.BuyDate, A.Cash, A.Seller, A.Address, A.Telephone,
    A.HaveInvoice, A.Remark
FROM Goods AS A LEFT JOIN Goods_Class AS B ON A.ClassID = B.ClassID
WHERE A.Goods_No > 0
