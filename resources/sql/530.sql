-- Sets an item's type: type, code.
-- args: int,text
UPDATE Item SET ItemType = %d WHERE Item_No = %s
