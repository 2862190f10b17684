#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/settings/SettingKeys.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const QString kConnectPrefix = QStringLiteral("连接数据库失败！\n\n错误信息:");
const QString kStatementPrefix = QStringLiteral("数据库操作失败！\n\n错误信息:");

class DatabaseConnection : public ProgramTest
{
protected:
    void SetUp() override { ResetDataLayerForTesting(); }
    void TearDown() override { ResetDataLayerForTesting(); }
    PlainMessageRecorder messages;
};
} // namespace

TEST_F(DatabaseConnection, NothingIsChosenBeforeTheFirstOpen)
{
    EXPECT_EQ(GetCurrentDatabase(), -1);
    EXPECT_TRUE(GetDatabaseFileName().isEmpty());
    EXPECT_FALSE(OpenDatabase(-1));
    EXPECT_FALSE(IsDatabaseOpen());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DatabaseConnection, OpensClosesAndReopensTheChosenFile)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    ASSERT_TRUE(CreateTestDatabase(1));

    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_EQ(GetCurrentDatabase(), 0);
    EXPECT_EQ(GetDatabaseFileName(), QStringLiteral("Larkmere.mdb"));
    sqlite3* first = GetDatabaseHandle();
    EXPECT_TRUE(OpenDatabase(0));
    EXPECT_EQ(GetDatabaseHandle(), first) << "the open database is not opened again";

    ASSERT_TRUE(OpenDatabase(1));
    EXPECT_EQ(GetCurrentDatabase(), 1);
    EXPECT_EQ(GetDatabaseFileName(), QStringLiteral("CKSample.mdb"));
    EXPECT_TRUE(GetDatabaseFilePath().endsWith(QLatin1String("/CKSample.mdb")));

    CloseDatabase();
    EXPECT_FALSE(IsDatabaseOpen());
    EXPECT_EQ(GetCurrentDatabase(), 1);
    EXPECT_EQ(GetDatabaseFileName(), QStringLiteral("CKSample.mdb"));
    CloseDatabase(); // a second close does nothing

    ASSERT_TRUE(OpenDatabase(-1));
    EXPECT_EQ(GetCurrentDatabase(), 1);
    EXPECT_TRUE(ExecuteSql(QStringLiteral("SELECT 1 FROM DB_Version")));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DatabaseConnection, MissingFileGivesTheConnectMessage)
{
    EXPECT_FALSE(OpenDatabase(0));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().at(0).startsWith(kConnectPrefix));
    EXPECT_TRUE(messages.texts().at(0).endsWith(QStringLiteral("。")));
    EXPECT_EQ(GetCurrentDatabase(), 0) << "the choice stays";
    EXPECT_FALSE(QFile::exists(programFolder.filePath(QStringLiteral("Larkmere.mdb")))) << "nothing is created";
}

TEST_F(DatabaseConnection, FileThatIsNoDatabaseGivesTheConnectMessage)
{
    programFolder.touch(QStringLiteral("Larkmere.mdb"), QByteArray(4096, 'x'));
    EXPECT_FALSE(OpenDatabase(0));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().at(0).startsWith(kConnectPrefix));
    EXPECT_EQ(QFile(programFolder.filePath(QStringLiteral("Larkmere.mdb"))).size(), 4096) << "left untouched";
}

TEST_F(DatabaseConnection, KeyComesFromTheSettingWhoseDefaultIsTheBuiltKey)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    EXPECT_EQ(DatabaseKey(), BuildDatabasePassword());
    EXPECT_GE(BuildDatabasePassword().size(), 20);

    WriteSettingText(SettingKeys::DatabaseKey, QStringLiteral("not the key"));
    EXPECT_FALSE(OpenDatabase(0));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().at(0).startsWith(kConnectPrefix));

    WriteSettingText(SettingKeys::DatabaseKey, BuildDatabasePassword());
    EXPECT_TRUE(OpenDatabase(0));
}

TEST_F(DatabaseConnection, FailedStatementIsReportedUnlessQuietAndTheConnectionStaysUsable)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_FALSE(ExecuteSql(QStringLiteral("DELETE FROM NoSuchTable"), {}, SqlErrors::Quiet));
    EXPECT_TRUE(messages.texts().isEmpty());

    EXPECT_FALSE(ExecuteSql(QStringLiteral("DELETE FROM NoSuchTable")));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().at(0), kStatementPrefix + QStringLiteral("no such table: NoSuchTable。"));

    EXPECT_TRUE(ExecuteSql(QStringLiteral("CREATE TABLE T (N INTEGER)")));
    EXPECT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO T VALUES (%d)"), {SqlArg::Int(5)}));
    EXPECT_EQ(ChangedRowCount(), 1);
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(DatabaseConnection, StatementsNeedAnOpenConnection)
{
    EXPECT_FALSE(ExecuteSql(QStringLiteral("SELECT 1")));
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_FALSE(SetAllowZeroLength(QStringLiteral("Address"), QStringLiteral("MSN")));
}

TEST_F(DatabaseConnection, OnlyOneStatementRunsAtATime)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_FALSE(ExecuteSql(QStringLiteral("CREATE TABLE A (N INTEGER); CREATE TABLE B (N INTEGER)")));
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(ExecuteSql(QStringLiteral("CREATE TABLE A (N INTEGER);  ")));
    EXPECT_TRUE(SetAllowZeroLength(QStringLiteral("A"), QStringLiteral("N")));
    EXPECT_FALSE(SetAllowZeroLength(QStringLiteral("A"), QStringLiteral("Missing")));
}

TEST_F(DatabaseConnection, MismatchedArgumentsRunNothing)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    ASSERT_TRUE(OpenDatabase(0));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TABLE T (N INTEGER)")));
    EXPECT_FALSE(ExecuteSql(QStringLiteral("INSERT INTO T VALUES (%d)"), {}));
    EXPECT_FALSE(ExecuteSql(QStringLiteral("INSERT INTO T VALUES (%d)"), {SqlArg::Text(QStringLiteral("1"))}));
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(messages.texts().at(0).startsWith(kStatementPrefix));
    EXPECT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM T")));
    EXPECT_EQ(ChangedRowCount(), 0);
}
