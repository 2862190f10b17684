-- Gives a chart without any card item the new chart's card group, where no code of 202 is taken.
-- args:
INSERT INTO Item (Item_No, Item_Name, ItemType) SELECT '202', '信用卡', 8 WHERE NOT EXISTS (SELECT 1 FROM Item WHERE ItemType = 8 OR substr(Item_No, 1, 3) = '202')
