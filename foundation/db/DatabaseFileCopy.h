#pragma once
// Copies and checks of database files, made through SQLite so that a copy is consistent even
// while the program's connection is open. Every file is opened with the program's key.
#include <QString>

struct sqlite3;

// Whether the two paths name one file, as the file system decides (links and other spellings
// of one file count as the same). False when either does not exist.
bool IsSameFile(const QString& first, const QString& second);
// Whether the two files hold the same bytes; false when either cannot be read.
bool HaveSameBytes(const QString& first, const QString& second);

// Whether the file is a database of this program: it opens with the key, passes the integrity
// check and holds the program's tables. The reason in the user's words when not.
bool CheckDatabaseFile(const QString& path, QString* error = nullptr);

// What is wrong with an opened database file, if anything.
// A read that failed for another reason than the file's content: a full disk, a log that
// cannot be written beside it, or a file that cannot be read.
enum class DatabaseContent { Sound, NotDatabase, Damaged, DiskFull, LogNotWritable, Unreadable };
// Checks a database opened with the key: the program's tables must be there. `Schema` reads
// the header and the schema pages only (the key and the cipher's check sums of those pages);
// `Quick` and `Full` walk every page so a damaged one is found. Reads only.
enum class PageCheck { Schema, Quick, Full };
DatabaseContent CheckDatabaseContent(sqlite3* db, PageCheck pages);

// The text the user reads for a content problem: "文件不是本系统的数据库", "数据库文件已损坏".
QString DatabaseContentText(DatabaseContent content);

// Whether a file name is one of the hidden temporary copies this program makes, or a SQLite
// companion of one ("-journal", "-wal", "-shm"): a crash can leave them behind.
bool IsProgramTemporaryFile(const QString& fileName);

// Syncs the folder that holds `path`, so a rename in it survives a power cut.
bool SyncFolderOf(const QString& path);

// Copies the database `source` to `target` with SQLite's backup API: the copy is written to a
// temporary file beside the target, checked, and then renamed over the target, so an existing
// target is replaced only by a good copy. The reason in the user's words on failure;
// `sourceDamaged` tells whether the source itself was found damaged (the reason then names it).
bool CopyDatabaseFile(const QString& source, const QString& target, QString* error = nullptr,
                      bool* sourceDamaged = nullptr);

// Renames `from` to `to` in one step, replacing an existing `to` (both in one file system), and
// syncs the folder.
bool MoveFileOver(const QString& from, const QString& to, QString* error = nullptr);
