-- Removes the backup settings before they are written anew.
-- args:
DELETE FROM Backup_Setting
