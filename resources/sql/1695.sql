-- The card group of a chart before its first card: a top-level card item without sub-items, card row, entries or plan lines.
-- args:
SELECT A.Item_No FROM Item A WHERE A.ItemType = 8 AND length(A.Item_No) = 3 AND NOT EXISTS (SELECT 1 FROM Item B WHERE B.Item_No <> A.Item_No AND (B.ItemType = 8 OR substr(B.Item_No, 1, 3) = A.Item_No)) AND NOT EXISTS (SELECT 1 FROM CreditCard C WHERE C.Item_No = A.Item_No) AND NOT EXISTS (SELECT 1 FROM Detail_Voucher D WHERE D.Item_No = A.Item_No) AND NOT EXISTS (SELECT 1 FROM Detail_Plan P WHERE P.Item_No = A.Item_No) ORDER BY A.Item_No LIMIT 1
