-- The backup settings: the backup folder and the number of numbered copies to keep.
-- args:
SELECT Dir, RetainFile FROM Backup_Setting LIMIT 1
