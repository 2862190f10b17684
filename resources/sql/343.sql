-- Renames an item and sets its own type (0 for a parent): name, type, code.
-- args: text,int,text
UPDATE Item SET Item_Name = %s, ItemType = %d WHERE Item_No = %s
