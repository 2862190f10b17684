-- The household items, newest first: the item just added is the first row.
-- args:
SELECT Goods_No FROM Goods ORDER BY Goods_No DESC LIMIT 1
