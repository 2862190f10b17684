#pragma once
// Copies and checks of database files, made through SQLite so that a copy is consistent even
// while the program's connection is open. Every file is opened with the program's key.
#include <QString>

// Whether the two paths name one file, as the file system decides (links and other spellings
// of one file count as the same). False when either does not exist.
bool IsSameFile(const QString& first, const QString& second);

// Whether the file is a database of this program: it opens with the key, passes the integrity
// check and holds the program's tables. The reason in the user's words when not.
bool CheckDatabaseFile(const QString& path, QString* error = nullptr);

// Copies the database `source` to `target` with SQLite's backup API: the copy is written to a
// temporary file beside the target, checked, and then renamed over the target, so an existing
// target is replaced only by a good copy. The reason in the user's words on failure.
bool CopyDatabaseFile(const QString& source, const QString& target, QString* error = nullptr);

// Renames `from` to `to` in one step, replacing an existing `to` (both in one file system).
bool MoveFileOver(const QString& from, const QString& to, QString* error = nullptr);
