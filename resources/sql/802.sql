-- The household-goods categories in name order.
-- args:
SELECT ClassID, Class FROM Goods_Class ORDER BY Class, ClassID
