-- Renames a household-goods category: the new name, its key.
-- args: text,int
UPDATE Goods_Class SET Class = %s WHERE ClassID = %d
