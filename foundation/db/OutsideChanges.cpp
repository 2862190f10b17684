#include "OutsideChanges.h"

#include "Database.h"
#include "SqliteApi.h"

#include <atomic>

namespace {

struct Watch
{
    sqlite3* db = nullptr;
    qint64 version = -1;
    std::atomic<quint64> generation = 0; // the plan worker reads it too
};

Watch& watch()
{
    static Watch w;
    return w;
}

qint64 readDataVersion(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK)
        return -1;
    const qint64 version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return version;
}

} // namespace

namespace OutsideChanges
{

bool Check()
{
    Watch& w = watch();
    sqlite3* db = GetDatabaseHandle();
    const qint64 version = db ? readDataVersion(db) : -1;
    if (db == w.db && version == w.version)
        return false;
    // The first look at a connection has nothing to compare with: what was read before it
    // came from another database or none.
    w.db = db;
    w.version = version;
    ++w.generation;
    return true;
}

void Forget()
{
    Watch& w = watch();
    w.db = nullptr;
    w.version = -1;
}

quint64 Generation()
{
    return watch().generation.load();
}

} // namespace OutsideChanges
