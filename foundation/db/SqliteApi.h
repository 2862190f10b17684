#pragma once
// The SQLCipher C API for the data layer's own files (sqlite3_key needs SQLITE_HAS_CODEC).
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>

#include <QString>

class SqlStatement;

// Prepares exactly one statement and binds its values; null with the reason on failure.
sqlite3_stmt* PrepareSqlStatement(sqlite3* db, const SqlStatement& statement, QString* error);
// The connection's last error as SQLite words it.
QString SqliteErrorText(sqlite3* db);
