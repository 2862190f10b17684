/*
 * Compares the contents of the database the DatabaseTest fixture provides, and of the sample
 * database, with fixed counts and settings. Single numbers go through count(), which reads the
 * column N of the first row; longer results are walked with a CDBPack until m_bEOF is set. The
 * last test creates and opens database 1 before it counts.
 */
#include "foundation/db/DBPack.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/db/SqlTexts.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// The query must name its value N. Each caller passes an aggregate without an outer GROUP BY,
// which yields one row even over an empty table, so there is a row to read.
long count(const QString& sql)
{
    CDBPack rs;
    rs.Open(sql);
    return rs.GetLong("N");
}
} // namespace

TEST_F(DatabaseTest, NewDatabaseStartsAtThisVersionWithTheAdministrator)
{
    CDBPack rs;
    ASSERT_TRUE(rs.Open(LoadSqlText(383)));
    // The version is one number with 5 above the low 16 bits and 15 in them: 327680 + 15 = 327695.
    EXPECT_EQ(rs.GetLong("Ver_DB"), 5 * 65536 + 15);
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM Person")));
    EXPECT_EQ(rs.GetShort("Person_Level"), 0);
    EXPECT_EQ(rs.GetString("Person_Password"), QString());
    // Open stands on the first row, so one step past a single person must reach the end; a second
    // person would leave m_bEOF at 0.
    rs.MoveNext();
    EXPECT_NE(rs.m_bEOF, 0) << "only the administrator";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Item WHERE Item_No = '50399' AND ItemType = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Item WHERE Item_No = '502' AND ItemType = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM NoteBook_Class")), 7);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Voucher")), 0);
    // Finding no row is not a failure of Open; it shows in m_bEOF.
    ASSERT_TRUE(rs.Open(LoadSqlText(360)));
    EXPECT_NE(rs.m_bEOF, 0) << "no backup settings: the defaults apply";
}

TEST_F(DatabaseTest, EveryDateFieldOfTheAddressBookHasItsCompanionFlag)
{
    CDBPack rs;
    // Joins the table to itself: F is a date field, C the column that F names in AttachColName.
    // The LEFT JOIN keeps a date field without a companion, which then fails the comparison with 5
    // instead of dropping out unnoticed.
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT F.ColName AS Field, C.ColType AS FlagType, C.DisplayOrder AS FlagOrder "
                                       "FROM Address_Col F LEFT JOIN Address_Col C ON C.ColName = F.AttachColName "
                                       "WHERE F.ColType = 4")));
    // With no date field at all the loop would check nothing and still pass.
    ASSERT_EQ(rs.m_bEOF, 0);
    for (; !rs.m_bEOF; rs.MoveNext()) {
        EXPECT_EQ(rs.GetShort("FlagType"), 5) << rs.GetString("Field").toStdString();
        EXPECT_EQ(rs.GetShort("FlagOrder"), -1);
    }
    // Every defined field is a column of Address.
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT ColName FROM Address_Col")));
    for (; !rs.m_bEOF; rs.MoveNext())
        EXPECT_TRUE(SetAllowZeroLength(QStringLiteral("Address"), rs.GetString("ColName")))
            << rs.GetString("ColName").toStdString();
}

TEST_F(DatabaseTest, VersionIsWrittenWithTheStatementOfItsNumber)
{
    // Differs from the 327695 of a new database, so the read below matches only if this write took
    // effect.
    ASSERT_TRUE(ExecuteSql(LoadSqlText(398), {SqlArg::Int(5 * 65536 + 20)}));
    CDBPack rs;
    ASSERT_TRUE(rs.Open(LoadSqlText(383)));
    EXPECT_EQ(rs.GetLong("Ver_DB"), 5 * 65536 + 20);
}

TEST_F(DatabaseTest, SampleDatabaseHoldsAFamilyFromSeptember2008)
{
    // Must exist before the database is created and opened, so that a message from either step is
    // recorded.
    PlainMessageRecorder messages;
    ASSERT_TRUE(CreateTestDatabase(1));
    ASSERT_TRUE(OpenDatabase(1));
    // Two who keep the accounts, and a third whose logon is frozen.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Person")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Person WHERE State = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT MIN(Voucher_No) AS N FROM Voucher")), 200809009);
    // Every voucher balances: its debit lines equal its credit lines.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT Voucher_No FROM Detail_Voucher GROUP BY "
                                   "Voucher_No HAVING ABS(SUM(CASE WHEN IsDebit <> 0 THEN Cash ELSE -Cash END)) > 1e-7)")),
              0);
    // A line without an item gets a null I.Item_No from the LEFT JOIN, and the WHERE keeps just
    // those lines.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Detail_Voucher D LEFT JOIN Item I ON I.Item_No = "
                                   "D.Item_No WHERE I.Item_No IS NULL")),
              0)
        << "every line's item exists";
    EXPECT_TRUE(messages.texts().isEmpty());
}
