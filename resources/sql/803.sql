-- The household-goods category of that name.
-- args: text
SELECT ClassID FROM Goods_Class WHERE Class = %s ORDER BY ClassID
