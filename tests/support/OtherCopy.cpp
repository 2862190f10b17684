/*
 * Holds a second SQLite connection to the database file, with which a test can change or read data
 * behind the program's back. If opening fails, a test failure is recorded and m_db stays null;
 * exec() then fails and value() returns an invalid QVariant.
 */
#include "OtherCopy.h"

#include "foundation/db/Database.h"

// The header declares sqlite3_key only with this defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <gtest/gtest.h>

OtherCopy::OtherCopy()
{
    const QByteArray path = QFile::encodeName(GetDatabaseFilePath());
    if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "the other copy cannot open " << path.constData();
        // A failed open can still leave a handle that has to be closed.
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    const QByteArray key = DatabaseKey().toUtf8();
    // The key must be set before the first statement reads the file.
    sqlite3_key(m_db, key.constData(), static_cast<int>(key.size()));
    // Waits up to two seconds for a lock held by another connection before reporting busy.
    sqlite3_busy_timeout(m_db, 2000);
}

OtherCopy::~OtherCopy()
{
    sqlite3_close(m_db);
}

bool OtherCopy::exec(const QString& sql)
{
    char* message = nullptr;
    const bool ok = m_db && sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok)
        ADD_FAILURE() << "the other copy's statement failed: " << (message ? message : "no connection") << "\n"
                      << sql.toStdString();
    sqlite3_free(message);
    return ok;
}

QVariant OtherCopy::value(const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    QVariant result;
    if (m_db && sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW) {
        switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_INTEGER: result = qlonglong(sqlite3_column_int64(stmt, 0)); break;
        case SQLITE_FLOAT: result = sqlite3_column_double(stmt, 0); break;
        // A NULL leaves the result invalid, just like a missing row.
        case SQLITE_NULL: break;
        default: result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))); break;
        }
    }
    sqlite3_finalize(stmt);
    return result;
}
