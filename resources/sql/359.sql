-- Stores the backup settings: the number of numbered copies to keep and the backup folder.
-- args: int,text
INSERT INTO Backup_Setting (RetainFile, Dir) VALUES (%d, %s)
