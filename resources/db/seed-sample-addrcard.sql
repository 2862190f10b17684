-- A field of the sample's own user (runs after seed-sample-pim.sql): the WeChat name, shown
-- after the shipped fields on the card and in the table, and searchable like them.
ALTER TABLE Address ADD Col24031509304512 VARCHAR(255);
INSERT INTO Address_Col (ColName, DisplayName, DisplayOrder, ColType, ColLen, AttachColName) VALUES
    ('Col24031509304512', '微信', 12, 0, 255, '');
UPDATE Address SET Col24031509304512 = 'wx_' || Mobile WHERE Name IN ('张建国', '王晓丽', '陈志强', '吴磊');
UPDATE Address SET Col24031509304512 = '' WHERE Col24031509304512 IS NULL;
