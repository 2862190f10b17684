#include "foundation/db/Database.h"
#include "foundation/db/OpenMarker.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/settings/SettingKeys.h"
#include "support/FaultyVfs.h"
#include "support/TestDatabase.h"

#include "foundation/db/SqliteApi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <thread>
#include <utility>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file the open must refuse, made by the test from a sound user database; `restore` undoes
// what the system would not let a test's temporary folder be removed with.
struct RefusedFile
{
    const char* name;
    std::function<void(const QString& folder, const QString& database)> make;
    DatabaseProblem problem;
    const char* words;
};

class RefusedDatabase : public DatabaseConnection, public ::testing::WithParamInterface<RefusedFile>
{
protected:
    void TearDown() override
    {
        QFile::setPermissions(programFolder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        FaultyVfs::reset();
        SetDatabaseVfsForTesting({});
        DatabaseConnection::TearDown();
    }
};

void damageLastPage(const QString&, const QString& database)
{
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GE(file.size(), 3 * 4096);
    file.seek(file.size() - 2048);
    file.write(QByteArray(16, '\x5a'));
}

// A book the program has used is in write-ahead-log mode: its reads need the log's shared memory.
void openInLogMode()
{
    ASSERT_TRUE(OpenDatabase(0));
    CloseDatabase();
}

// The marker of a process that is gone: no process can have this number.
void leaveUnfinishedExit(const QString& database)
{
    QFile marker(OpenMarker::PathFor(database, 99999999));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
}

void makeReadOnly(const QString& path)
{
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                | QFileDevice::ExeOwner));
}
} // namespace

TEST_P(RefusedDatabase, IsRefusedInItsOwnWordsAndLeftByteForByte)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    GetParam().make(programFolder.path(), database);
    const QByteArray before = readAll(database);

    EXPECT_FALSE(OpenDatabase(0));
    EXPECT_FALSE(IsDatabaseOpen());
    EXPECT_EQ(LastOpenProblem(), GetParam().problem);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().at(0).startsWith(kConnectPrefix));
    EXPECT_TRUE(messages.texts().at(0).contains(QString::fromUtf8(GetParam().words))) << messages.texts().at(0).toStdString();
    EXPECT_EQ(readAll(database), before);
    for (const char* log : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(database + QLatin1String(log))) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedDatabase,
    ::testing::Values(
        RefusedFile{"DamagedPageAfterAnUnfinishedExit",
                    [](const QString& folder, const QString& database) {
                        damageLastPage(folder, database);
                        leaveUnfinishedExit(database);
                    },
                    DatabaseProblem::Damaged, "已损坏"},
        RefusedFile{"EmptyFile",
                    [](const QString&, const QString& database) {
                        QFile file(database);
                        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    },
                    DatabaseProblem::NotDatabase, "不是本系统的数据库"},
        RefusedFile{"WithoutTheProgramsTables",
                    [](const QString&, const QString&) {
                        ASSERT_TRUE(OpenDatabase(0));
                        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE Person")));
                        CloseDatabase();
                    },
                    DatabaseProblem::NotDatabase, "不是本系统的数据库"},
        RefusedFile{"ReadOnlyFile", [](const QString&, const QString& database) { makeReadOnly(database); },
                    DatabaseProblem::ReadOnly, "只读"},
        RefusedFile{"ReadOnlyFolder", [](const QString& folder, const QString&) { makeReadOnly(folder); },
                    DatabaseProblem::ReadOnly, "只读"},
        // A sound book is no "foreign file" because the disk is full or its log cannot be made.
        RefusedFile{"FullDiskForTheLog",
                    [](const QString&, const QString&) {
                        openInLogMode();
                        SetDatabaseVfsForTesting(FaultyVfs::name());
                        FaultyVfs::failShmMap(SQLITE_IOERR_SHMSIZE);
                    },
                    DatabaseProblem::Unreadable, "磁盘已满"},
        RefusedFile{"LogNotWritable",
                    [](const QString&, const QString&) {
                        openInLogMode();
                        SetDatabaseVfsForTesting(FaultyVfs::name());
                        FaultyVfs::failShmMap(SQLITE_IOERR_SHMOPEN);
                    },
                    DatabaseProblem::Unreadable, "无法写入数据库的日志文件"},
        RefusedFile{"NobodyMayRead",
                    [](const QString&, const QString& database) { ASSERT_TRUE(QFile::setPermissions(database, {})); },
                    DatabaseProblem::Unreadable, "无法读取数据库文件"}),
    [](const ::testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

// A book left with a log by a crash and then found damaged: the refused open neither copies
// the log into it nor removes the log.
TEST_F(DatabaseConnection, RefusedDamagedBookWithALogIsNotWrittenTo)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    ASSERT_TRUE(OpenDatabase(0));
    ASSERT_EQ(sqlite3_exec(GetDatabaseHandle(),
                           "PRAGMA wal_autocheckpoint=0; CREATE TABLE Extra (x); INSERT INTO Extra VALUES (1)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // The files as a crash leaves them: the book without the change, the change in the log.
    const QByteArray bookBeforeClose = readAll(database);
    const QByteArray logBeforeClose = readAll(database + QStringLiteral("-wal"));
    ASSERT_FALSE(logBeforeClose.isEmpty());
    CloseDatabase();
    for (const auto& [file, bytes] : {std::pair{database, bookBeforeClose},
                                      std::pair{database + QStringLiteral("-wal"), logBeforeClose}}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    damageLastPage(programFolder.path(), database);
    const QByteArray book = readAll(database);
    const QByteArray log = readAll(database + QStringLiteral("-wal"));
    leaveUnfinishedExit(database); // the crash left its open marker

    EXPECT_FALSE(OpenDatabase(0));
    EXPECT_EQ(LastOpenProblem(), DatabaseProblem::Damaged);
    EXPECT_EQ(readAll(database), book);
    EXPECT_EQ(readAll(database + QStringLiteral("-wal")), log);
}

// Every page is read at the open after an exit that did not finish, not at every open: a page
// damaged behind a clean close is left to the statement that reads it.
TEST_F(DatabaseConnection, OnlyTheOpenAfterAnUnfinishedExitReadsEveryPage)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    const QString own = OpenMarker::PathFor(database, QCoreApplication::applicationPid());
    damageLastPage(programFolder.path(), database);

    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_TRUE(QFile::exists(own));
    CloseDatabase();
    EXPECT_FALSE(QFile::exists(own)) << "a finished close leaves no marker";

    leaveUnfinishedExit(database);
    EXPECT_FALSE(OpenDatabase(0));
    EXPECT_EQ(LastOpenProblem(), DatabaseProblem::Damaged);
    EXPECT_EQ(OpenMarker::LeftBehind(database).size(), 1) << "the next start checks again";
    EXPECT_FALSE(QFile::exists(own));
}

TEST_F(DatabaseConnection, ASoundFileCheckedAfterAnUnfinishedExitForgetsTheExit)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    leaveUnfinishedExit(database);
    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_TRUE(OpenMarker::LeftBehind(database).isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The full check goes through the application's runner, which runs it on another thread; its
// verdict counts as if it ran here. An open after a finished exit never calls the runner.
TEST_F(DatabaseConnection, TheFullCheckRunsThroughTheInstalledRunner)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    QStringList checked;
    SetPageCheckRunner([&checked](const QString& path, const std::function<void()>& check) {
        checked.append(path);
        std::thread worker(check);
        worker.join();
    });
    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_TRUE(checked.isEmpty());
    CloseDatabase();

    leaveUnfinishedExit(database);
    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_EQ(checked, QStringList{database});
    CloseDatabase();

    damageLastPage(programFolder.path(), database);
    leaveUnfinishedExit(database);
    EXPECT_FALSE(OpenDatabase(0));
    EXPECT_EQ(LastOpenProblem(), DatabaseProblem::Damaged);
    EXPECT_EQ(checked.size(), 2);
    SetPageCheckRunner({});
}

TEST_F(DatabaseConnection, MissingFileNamesThePathItLookedFor)
{
    EXPECT_FALSE(OpenDatabase(0));
    EXPECT_EQ(LastOpenProblem(), DatabaseProblem::Missing);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().at(0).contains(programFolder.filePath(QStringLiteral("Larkmere.mdb"))));
}

// A saved entry is in the file once the commit returns: the log is synced at every commit.
TEST_F(DatabaseConnection, CommitsAreSyncedAndTheCacheHoldsTheBook)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_EQ(LastOpenProblem(), DatabaseProblem::None);
    sqlite3_stmt* stmt = nullptr;
    const auto pragma = [&](const char* sql) {
        sqlite3_prepare_v2(GetDatabaseHandle(), sql, -1, &stmt, nullptr);
        sqlite3_step(stmt);
        const QString value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return value;
    };
    EXPECT_EQ(pragma("PRAGMA journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(pragma("PRAGMA synchronous"), QStringLiteral("2")) << "FULL: the log is synced at every commit";
    EXPECT_EQ(pragma("PRAGMA cache_size"), QStringLiteral("-131072")) << "128 MB by default";

    CloseDatabase();
    WriteSetting(SettingKeys::DatabaseCacheMB, 16);
    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_EQ(pragma("PRAGMA cache_size"), QStringLiteral("-16384"));
}

// A log companion left by a run under another user, which this one may not write: the book
// reads fine, so the message names the log and the folder's permissions, and nothing changes.
TEST_F(DatabaseConnection, LogCompanionThatCannotBeWrittenIsSaidAsSuch)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    openInLogMode();
    for (const QLatin1String suffix : {QLatin1String("-shm"), QLatin1String("-wal")}) {
        const QString log = database + suffix;
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.close();
        makeReadOnly(log);
        const QByteArray book = readAll(database);
        messages.clear();

        EXPECT_FALSE(OpenDatabase(0)) << suffix.data();
        EXPECT_EQ(LastOpenProblem(), DatabaseProblem::Unreadable);
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts().at(0).contains(
            QStringLiteral("无法写入数据库的日志文件（-wal、-shm），请检查程序文件夹的权限")))
            << messages.texts().at(0).toStdString();
        EXPECT_FALSE(messages.texts().at(0).contains(QStringLiteral("无法读取")));
        EXPECT_EQ(readAll(database), book);
        EXPECT_TRUE(QFile::exists(log));
        ASSERT_TRUE(QFile::remove(log));
    }
    EXPECT_TRUE(OpenDatabase(0));
}

namespace {
// A book with a table of many rows at the end of the file, cleanly closed, then a page of that
// table damaged (as a disk fault does while the program is closed).
void damageAfterACleanClose(const QString& database)
{
    ASSERT_TRUE(OpenDatabase(0));
    ASSERT_EQ(sqlite3_exec(GetDatabaseHandle(),
                           "CREATE TABLE Extra (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 300) INSERT INTO Extra SELECT randomblob(900) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    CloseDatabase();
    ASSERT_TRUE(OpenMarker::LeftBehind(database).isEmpty());
    damageLastPage(QString(), database);
}
} // namespace

// The open stays fast (it reads the schema only), but a statement that meets a damaged page says
// the book is damaged, and the next open reads every page and refuses it, so the start can offer
// the newest sound backup.
TEST_F(DatabaseConnection, DamageMetByAStatementIsSaidAndCheckedAtTheNextOpen)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    damageAfterACleanClose(database);

    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_FALSE(ExecuteSql(QStringLiteral("SELECT sum(length(x)) FROM Extra")));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().at(0).startsWith(kStatementPrefix));
    EXPECT_TRUE(messages.texts().at(0).contains(QStringLiteral("已损坏"))) << messages.texts().at(0).toStdString();
    EXPECT_TRUE(messages.texts().at(0).contains(database)) << messages.texts().at(0).toStdString();
    CloseDatabase();

    messages.clear();
    EXPECT_FALSE(OpenDatabase(0));
    EXPECT_EQ(LastOpenProblem(), DatabaseProblem::Damaged);
    EXPECT_FALSE(OpenMarker::LeftBehind(database).isEmpty()) << "every start checks until the book is mended";
}

namespace {
struct StrangerMarker
{
    const char* name;
    std::function<qint64()> processId;
};
class StrangerMarkerTest : public DatabaseConnection, public ::testing::WithParamInterface<StrangerMarker>
{
};
} // namespace

// A marker left by a process that ended without its close, under a number that a running process
// now has (this one, as in a pid namespace where every start is 1, or any other): only the lock a
// live opener holds counts, so the next open reads every page.
TEST_P(StrangerMarkerTest, IsTakenForAnUnfinishedExit)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    damageAfterACleanClose(database);
    QFile marker(OpenMarker::PathFor(database, GetParam().processId()));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();

    EXPECT_FALSE(OpenDatabase(0));
    EXPECT_EQ(LastOpenProblem(), DatabaseProblem::Damaged);
    EXPECT_EQ(OpenMarker::LeftBehind(database), QStringList{marker.fileName()});
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, StrangerMarkerTest,
    ::testing::Values(StrangerMarker{"ThisProcess", [] { return QCoreApplication::applicationPid(); }},
                      StrangerMarker{"TheFirstProcess", [] { return qint64(1); }},
                      StrangerMarker{"TheParentProcess", [] { return qint64(::getppid()); }}),
    [](const ::testing::TestParamInfo<StrangerMarker>& info) { return std::string(info.param.name); });

// A marker counts as live exactly while its process lives, however that process ends.
TEST_F(DatabaseConnection, AMarkerIsLiveExactlyWhileItsOpenerLives)
{
    ASSERT_TRUE(CreateTestDatabase(0));
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const bool opened = OpenDatabase(0);
        const char answer = opened ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(answer, 'y');
    EXPECT_TRUE(OpenMarker::LeftBehind(database).isEmpty()) << "the opener runs";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(OpenMarker::LeftBehind(database).size(), 1) << "killed, it left its marker unlocked";

    // This process's own marker is live while its connection is open, and goes at the close.
    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_TRUE(OpenMarker::LeftBehind(database).isEmpty());
    CloseDatabase();
    EXPECT_TRUE(QDir(programFolder.path()).entryList({QStringLiteral(".Larkmere.mdb.open-*")}, QDir::Hidden | QDir::Files).isEmpty());
}
