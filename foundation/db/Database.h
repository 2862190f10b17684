#pragma once
// The program's one database connection (SQLCipher), used on the GUI thread only.
//
// Which file: 0 the user database Larkmere.mdb, 1 the sample database CKSample.mdb, both in
// the program folder. Statements are completed by SqlStatement (see SqlStatement.h) and
// run here; rows are read with CDBPack (DBPack.h); several writes that belong together run
// inside one SqlTransaction (SqlTransaction.h).
//
// Failures are reported in the plain message box: "连接数据库失败！..." when the connection
// cannot be opened, "数据库操作失败！..." when a statement fails, unless SqlErrors::Quiet.
#include "SqlStatement.h"

#include <QString>
#include <functional>
#include <initializer_list>

struct sqlite3;

enum class SqlErrors { Report, Quiet };

// 0 the user database, 1 the sample, -1 the one chosen last. True when open on it.
// The file is checked first, and refused with "连接数据库失败！..." when it is missing, read-only
// (file or folder), no database of this program, or damaged; such a file is not written to.
bool OpenDatabase(int which);

// Why the last OpenDatabase failed.
enum class DatabaseProblem {
    None,
    Missing,     // no file
    ReadOnly,    // the file or its folder cannot be written
    NotDatabase, // empty, another kind of file, another key, or without the program's tables
    Damaged,     // a damaged page
    Unreadable,  // it cannot be read, the disk is full or its log cannot be written: the message says which
};
DatabaseProblem LastOpenProblem();

// After an exit that did not finish, the open reads every page of the file: seconds on a large
// book out of the system's cache. It runs that check through the runner the application
// installs, which runs `check` on another thread and shows the user the wait until it returns;
// without one (an empty runner) the check runs on the calling thread.
using PageCheckRunner = std::function<void(const QString& filePath, const std::function<void()>& check)>;
void SetPageCheckRunner(PageCheckRunner runner);
void CloseDatabase();
bool IsDatabaseOpen();
// -1 before a database was chosen, else 0 or 1 (kept over a close).
int GetCurrentDatabase();
// "Larkmere.mdb" or "CKSample.mdb"; empty before the first open.
QString GetDatabaseFileName();
// The full path of the file in use (program folder and file name); empty before the first open.
QString GetDatabaseFilePath();

bool ExecuteSql(const SqlStatement& statement, SqlErrors errors = SqlErrors::Report);
bool ExecuteSql(const QString& textTemplate, std::initializer_list<SqlArg> args = {},
                SqlErrors errors = SqlErrors::Report);
// The key of the row the last INSERT made on the connection.
qint64 LastInsertRowId();
// Rows changed by the last INSERT, UPDATE or DELETE.
int ChangedRowCount();

// Gives back the memory of the pages the connection holds in its cache, after a step that read the
// whole book once (building its kept totals): later views read again only the pages they need.
void ReleaseCacheMemory();

// Empty texts can always be stored here; true when the column exists.
bool SetAllowZeroLength(const QString& table, const QString& column);

// The key the shipped database files are made with; the setting "DatabaseKey" overrides it.
QString BuildDatabasePassword();
QString DatabaseKey();

// For the file maintenance (backup API, VACUUM) and benchmarks; null when closed.
sqlite3* GetDatabaseHandle();

// Reports a failure of the data layer in the plain message box, unless quiet.
void ReportDatabaseError(const QString& description, SqlErrors errors);

// Tests: open files through this SQLite VFS (an empty name restores the default).
void SetDatabaseVfsForTesting(const QByteArray& vfsName);
// Tests: closes the connection and forgets the chosen database and VFS.
void ResetDataLayerForTesting();
