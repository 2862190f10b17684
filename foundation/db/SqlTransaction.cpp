/*
 * Opens a transaction, or a savepoint when one is already open, and undoes it in the destructor
 * unless Commit() succeeded. m_active marks that there is still something to end.
 */
#include "SqlTransaction.h"

#include "SqliteApi.h"

namespace {
// The number of active SqlTransaction objects; it makes savepoint names distinct, so one inside a
// plain transaction is nested_2.
int g_depth = 0;

bool run(const char* sql, SqlErrors errors)
{
    sqlite3* db = GetDatabaseHandle();
    if (!db) {
        ReportDatabaseError(QStringLiteral("数据库没有打开"), errors);
        return false;
    }
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        ReportDatabaseError(SqliteErrorText(db), errors);
        return false;
    }
    return true;
}
} // namespace

SqlTransaction::SqlTransaction(SqlErrors errors)
    : m_errors(errors)
{
    sqlite3* db = GetDatabaseHandle();
    // SQLite's own state decides, so a transaction begun by other means also counts as the outer
    // one.
    m_nested = db && !sqlite3_get_autocommit(db);
    if (m_nested) {
        m_savepoint = QStringLiteral("nested_%1").arg(g_depth + 1);
        m_active = run(("SAVEPOINT " + m_savepoint.toLatin1()).constData(), errors);
    } else {
        m_active = run("BEGIN IMMEDIATE", errors);
    }
    if (m_active)
        ++g_depth;
}

SqlTransaction::~SqlTransaction()
{
    Rollback();
}

bool SqlTransaction::Commit()
{
    if (!m_active)
        return false;
    const QByteArray sql = m_nested ? "RELEASE " + m_savepoint.toLatin1() : QByteArray("COMMIT");
    // m_active is still true here, which lets Rollback() do its work.
    if (!run(sql.constData(), m_errors)) {
        Rollback();
        return false;
    }
    m_active = false;
    --g_depth;
    return true;
}

void SqlTransaction::Rollback()
{
    if (!m_active)
        return;
    m_active = false;
    --g_depth;
    sqlite3* db = GetDatabaseHandle();
    if (!db)
        return; // closing the connection already undid it
    if (m_nested) {
        const QByteArray name = m_savepoint.toLatin1();
        // ROLLBACK TO undoes the writes but keeps the savepoint open, so RELEASE must follow.
        run(("ROLLBACK TO " + name).constData(), SqlErrors::Quiet);
        run(("RELEASE " + name).constData(), SqlErrors::Quiet);
    } else if (!sqlite3_get_autocommit(db)) {
        // SQLite may have rolled back by itself after an I/O error.
        run("ROLLBACK", SqlErrors::Quiet);
    }
}
