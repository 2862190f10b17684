#pragma once
// Backup, restore and compaction of the user database. Each operation closes the program's
// one connection before it touches the file and opens it again when the caller asks.
// Copies go through SQLite (DatabaseFileCopy.h), so they are consistent and checked.
#include <QString>

// The results of AutoBackupDatabase.
enum AutoBackupResult {
    AutoBackupDone = 0,
    AutoBackupNoConnection = 1,  // no database could be opened
    AutoBackupSwitchedOff = 2,   // RetainFile is 0 or less
    AutoBackupFolderIsFile = 3,  // the backup folder's path names something that is no folder
    AutoBackupFolderFailed = 4,  // the backup folder cannot be created
    AutoBackupCopyFailed = 5,    // the copy could not be made; the earlier copies are untouched
    AutoBackupRotationFailed = 6, // a rename or removal of the rotation failed; every copy stays
    AutoBackupDatabaseDamaged = 7, // the database itself has a damaged page; every copy stays and
                                   // the next open checks every page
};

// The results of RestoreDatabase.
enum RestoreResult {
    RestoreDone = 0,
    RestoreSameFile = 1,    // the source is the user database itself
    RestoreNotDatabase = 2, // the source is no sound database of this program
    RestoreFailed = 3,      // the copy failed; the user database is as it was
};

// The results of BackupDatabaseTo.
enum BackupToResult {
    BackupToDone = 0,
    BackupToSameFile = 1, // the target is the database file in use, or the user database
    BackupToFailed = 2,
};

// The rotating backup of the exit: Larkmere_1.mdb (the newest) to Larkmere_N.mdb in the
// backup folder of the settings (statement 360), N = RetainFile. On the day of the last
// backup ("BackupTime") only Larkmere_1.mdb is refreshed. Results 2 to 4 leave the
// connection closed.
int AutoBackupDatabase(bool reopen, QString* error = nullptr);

// Copies the database in use to `path` while the connection stays open; never over the
// file in use nor over the user database.
int BackupDatabaseTo(const QString& path, QString* error = nullptr);

// Replaces the user database Larkmere.mdb by a checked copy of `source`. The current user
// database is kept first as "Larkmere_BeforeRestore.mdb" in the program folder, with its
// write-ahead log beside it when it can only be copied byte for byte. A refused or failed
// restore leaves the user database as it was.
int RestoreDatabase(const QString& source, bool reopen, QString* error = nullptr);
// Puts the safety copy of the last restore back as the user database. The safety copy stays
// as it is whatever happens, so the database of before is never lost; a refused or failed
// put-back leaves the user database as the restore made it.
int PutBackSafetyCopy(bool reopen, QString* error = nullptr);

// Finishes a restore that was cut off after its safety copy was kept (the new file waits
// beside the user database); run at start before the user database opens. False, with the
// reason, when it could not be finished; the user database is then as the cut left it.
bool FinishCutRestore(QString* error = nullptr);

// Compacts the database in use (VACUUM). On failure the database is left as it was and opened
// again whatever `reopen` says, and "数据库操作失败！..." is shown in the plain message box.
bool CompactDatabase(bool reopen);

// The name the user database is backed up under: "Larkmere".
QString BackupBaseName();
// "<program folder>/Larkmere_BeforeRestore.mdb": the user database as it was before the last restore.
QString RestoreSafetyCopyPath();
// "<program folder>/Larkmere_YYYYMMDD.mdb" with today's date: the name proposed for a backup by hand.
QString ProposedBackupPath();

// Removes the hidden temporary copies that a crash during a backup, restore or copy left in the
// program folder and the backup folder; run at start, when no copy is being made. How many went.
int RemoveStaleTemporaryFiles();

// The newest copy in the backup folder (or the safety copy of the last restore) that checks
// sound, for a damaged user database; empty when there is none. Without an open database the
// usual backup folder is searched.
QString NewestSoundBackup();
