/*
 * Runs SqlTransaction against a real database with two small tables. writeEntry() writes three
 * rows in one transaction, and contents() turns both tables into one string, so a test can compare
 * the whole state before and after. The tests cover commit, rollback when the object ends
 * uncommitted, nesting, a closed connection, write failures injected through FaultyVfs, and
 * rollback while a query is still being read.
 */
#include "foundation/db/DBPack.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/db/SqlTransaction.h"
#include "support/FaultyVfs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
class SqlTransactionTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The primary key matters to the tests: a second row with No 1 is their way to make a
        // write fail.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TABLE H (No INTEGER PRIMARY KEY, Name TEXT)")));
        ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TABLE L (No INTEGER, Line SMALLINT, Cash DOUBLE)")));
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO H VALUES (1, 'first')")));
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO L VALUES (1, 0, 10.0)")));
    }

    // The LEFT JOIN keeps a header without lines; its null Line and Cash read as 0, as in "2 outer
    // 0 0;". The ORDER BY makes the string independent of the order of storage.
    static QString contents()
    {
        QString all;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT H.No AS No, Name, Line, Cash FROM H LEFT JOIN L ON L.No = H.No "
                               "ORDER BY H.No, Line"));
        for (; !rs.m_bEOF; rs.MoveNext())
            all += QStringLiteral("%1 %2 %3 %4;").arg(rs.GetLong("No")).arg(rs.GetString("Name"))
                       .arg(rs.GetShort("Line")).arg(rs.GetDouble("Cash"));
        return all;
    }

    // An entry of a header and two lines, all or nothing.
    static bool writeEntry(int no)
    {
        // A return before Commit() destroys this object uncommitted, which undoes the inserts that
        // had already succeeded.
        SqlTransaction transaction(SqlErrors::Quiet);
        if (!transaction.IsActive()
            || !ExecuteSql(QStringLiteral("INSERT INTO H VALUES (%d, %s)"), {SqlArg::Int(no), SqlArg::Text(QStringLiteral("entry"))}, SqlErrors::Quiet)
            || !ExecuteSql(QStringLiteral("INSERT INTO L VALUES (%d, 0, 5.5)"), {SqlArg::Int(no)}, SqlErrors::Quiet)
            || !ExecuteSql(QStringLiteral("INSERT INTO L VALUES (%d, 1, -5.5)"), {SqlArg::Int(no)}, SqlErrors::Quiet))
            return false;
        return transaction.Commit();
    }

    PlainMessageRecorder messages;
};
} // namespace

TEST_F(SqlTransactionTest, CommittedWritesStay)
{
    ASSERT_TRUE(writeEntry(2));
    EXPECT_EQ(contents(), QStringLiteral("1 first 0 10;2 entry 0 5.5;2 entry 1 -5.5;"));
}

TEST_F(SqlTransactionTest, FailureInTheMiddleLeavesTheDataUnchanged)
{
    const QString before = contents();
    {
        SqlTransaction transaction;
        ASSERT_TRUE(transaction.IsActive());
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO H VALUES (2, 'x')")));
        // Fails because SetUp already stored No 1. The insert before it succeeded, so there is a
        // write to undo.
        EXPECT_FALSE(ExecuteSql(QStringLiteral("INSERT INTO H VALUES (1, 'duplicate key')"), {}, SqlErrors::Quiet));
    } // not committed: rolled back
    EXPECT_EQ(contents(), before);
    EXPECT_TRUE(writeEntry(3)) << "the connection is usable afterwards";
}

TEST_F(SqlTransactionTest, NestedTransactionUndoesOnlyItsOwnWrites)
{
    SqlTransaction outer;
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO H VALUES (2, 'outer')")));
    {
        // Ends without Commit(), so row 3 disappears while row 2, written by the outer
        // transaction, stays.
        SqlTransaction inner;
        ASSERT_TRUE(inner.IsActive());
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO H VALUES (3, 'inner')")));
    }
    {
        SqlTransaction inner;
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO H VALUES (4, 'kept')")));
        // Row 4 lasts because both this transaction and the outer one are committed.
        ASSERT_TRUE(inner.Commit());
    }
    ASSERT_TRUE(outer.Commit());
    EXPECT_EQ(contents(), QStringLiteral("1 first 0 10;2 outer 0 0;4 kept 0 0;"));
}

TEST_F(SqlTransactionTest, WithoutConnectionItIsNotActive)
{
    CloseDatabase();
    SqlTransaction transaction(SqlErrors::Quiet);
    EXPECT_FALSE(transaction.IsActive());
    EXPECT_FALSE(transaction.Commit());
}

TEST_F(SqlTransactionTest, EveryFailingWriteEndsInSuccessOrTheOldData)
{
    CloseDatabase();
    // SQLite takes its VFS when a connection is opened, so the database is closed first and
    // reopened afterwards.
    SetDatabaseVfsForTesting(FaultyVfs::name());
    ASSERT_TRUE(OpenDatabase(-1));
    const QString before = contents();
    bool succeeded = false;
    // Each round lets the failures begin one write later, until the entry gets through; the limit
    // of 100 keeps the loop finite.
    for (int n = 1; n < 100 && !succeeded; ++n) {
        FaultyVfs::failFrom(n);
        succeeded = writeEntry(2);
        // Has to be read before reset(), and reset() has to come before the reopening, whose
        // rollback must be able to write.
        const bool failedAWrite = FaultyVfs::hasFailed();
        FaultyVfs::reset();
        if (!succeeded) {
            // The entry may fail only because of an injected failure, not for some other reason.
            EXPECT_TRUE(failedAWrite) << n;
            // Reopen as after a crash: the hot journal is rolled back on the first read.
            CloseDatabase();
            ASSERT_TRUE(OpenDatabase(-1));
            EXPECT_EQ(contents(), before) << "after failing write " << n;
            CDBPack check;
            // SQLite answers with a single row "ok" when it finds the file consistent.
            ASSERT_TRUE(check.Open(QStringLiteral("PRAGMA integrity_check")));
            EXPECT_EQ(check.GetString("integrity_check"), QStringLiteral("ok")) << n;
        } else {
            // Success in the first round would mean that the injected failure never reached the
            // database.
            EXPECT_GT(n, 1) << "the entry needs at least one write";
        }
    }
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(contents(), QStringLiteral("1 first 0 10;2 entry 0 5.5;2 entry 1 -5.5;"));
}

TEST_F(SqlTransactionTest, RolledBackWritesInsideAReadLoopDoNotEndTheLoop)
{
    for (int no = 2; no <= 4; ++no)
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO H VALUES (%d, 'h')"), {SqlArg::Int(no)}));
    CDBPack rs;
    // This query stays open while the loop body begins and ends transactions on the same
    // connection.
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT No FROM H ORDER BY No")));
    QList<long> seen;
    for (; !rs.m_bEOF; rs.MoveNext()) {
        seen.append(rs.GetLong("No"));
        // Every other row's entry fails half-way and is rolled back.
        SqlTransaction transaction(SqlErrors::Quiet);
        ASSERT_TRUE(transaction.IsActive());
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO L VALUES (%d, 5, 1.0)"), {SqlArg::Int(rs.GetLong("No"))}));
        // For rows 2 and 4 the duplicate key fails and nothing commits, so the transaction rolls
        // back at the end of the loop body, just before MoveNext(). If that ended the query, seen
        // would stop at 2.
        if (rs.GetLong("No") % 2 == 0)
            EXPECT_FALSE(ExecuteSql(QStringLiteral("INSERT INTO H VALUES (1, 'duplicate key')"), {}, SqlErrors::Quiet));
        else
            EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(seen, (QList<long>{1, 2, 3, 4}));
    CDBPack lines;
    ASSERT_TRUE(lines.Open(QStringLiteral("SELECT group_concat(No) AS Nos FROM (SELECT No FROM L WHERE Line = 5 ORDER BY No)")));
    EXPECT_EQ(lines.GetString("Nos"), QStringLiteral("1,3"));
}
