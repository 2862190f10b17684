-- Adds an item: code, name, type.
-- args: text,text,int
INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES (%s, %s, %d)
