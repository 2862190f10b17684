-- The chart of accounts with the stored item types, by code (the upgrade's conversions).
-- args:
SELECT Item_No, Item_Name, ItemType FROM Item ORDER BY Item_No
