-- The credit cards whose repayments are paid from an item, other than the item's own card: the item, the item.
-- args: text,text
SELECT Item_No FROM CreditCard WHERE PayItem_No = %s AND Item_No <> %s ORDER BY Item_No
