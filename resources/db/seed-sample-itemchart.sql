-- The sample chart of accounts: a third level under transport and a group of two credit cards
-- (their card records are the card dialog's to make).
UPDATE Item SET ItemType = 0 WHERE Item_No = '50402';
INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES
    ('5040201', '公交地铁', 2),
    ('5040202', '出租车', 2),
    ('20201', '招商银行信用卡', 8),
    ('20202', '中信银行信用卡', 8);
-- The new chart's empty card group holds the two cards now.
UPDATE Item SET ItemType = 0 WHERE Item_No = '202';
