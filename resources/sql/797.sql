-- Deletes one household item.
-- args: int
DELETE FROM Goods WHERE Goods_No = %d
