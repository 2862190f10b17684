-- The borrowed-money items (item type 7), which the credit-card conversion of the upgrade offers.
-- args:
SELECT Item_No, Item_Name FROM Item WHERE ItemType = 7 ORDER BY Item_No
