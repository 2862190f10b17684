#pragma once
// Several writes that belong together: BEGIN IMMEDIATE ... COMMIT, rolled back unless
// committed, so a failure leaves the data as it was.
//
//   SqlTransaction transaction;
//   if (!transaction.IsActive() || !ExecuteSql(...) || !ExecuteSql(...))
//       return false;                 // rolled back here
//   return transaction.Commit();
//
// A transaction started while another is open becomes a savepoint inside it: its rollback
// undoes only its own writes, and its commit keeps them for the outer one to commit.
#include "Database.h"

class SqlTransaction
{
public:
    explicit SqlTransaction(SqlErrors errors = SqlErrors::Report);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    // False when it could not be started (no connection, the database is busy).
    bool IsActive() const { return m_active; }
    // False, and everything undone, when the writes could not be kept.
    bool Commit();
    void Rollback();

private:
    SqlErrors m_errors;
    bool m_active = false;
    bool m_nested = false;
    QString m_savepoint;
};
