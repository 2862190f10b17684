-- Deletes a household-goods category; its goods stay.
-- args: int
DELETE FROM Goods_Class WHERE ClassID = %d
