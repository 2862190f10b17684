-- Deletes an item's credit card row.
-- args: text
DELETE FROM CreditCard WHERE Item_No = %s
