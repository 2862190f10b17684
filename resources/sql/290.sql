-- Items from a code on (all for an empty code) in code order; NUM is 1 for an item without sub-items.
-- args: text
SELECT A.Item_No, A.Item_Name, A.ItemType, 1 + (SELECT COUNT(*) FROM Item B WHERE length(B.Item_No) > length(A.Item_No) AND substr(B.Item_No, 1, length(A.Item_No)) = A.Item_No) AS NUM FROM Item A WHERE A.Item_No >= %s ORDER BY A.Item_No
