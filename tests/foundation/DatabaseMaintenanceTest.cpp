/*
 * Drives backup, restore, compaction and cleanup of a keyed SQLite database through real files in
 * a temporary program folder, then judges the results by file bytes, marker rows and return codes.
 * The fixture pins the clock, because the stored time of the last backup decides whether an
 * automatic backup rotates the numbered copies or refreshes the newest. Rotation is also tested
 * alone on small text files whose contents show which copy moved where. Failures come from folders
 * in the way, damaged pages, a failing VFS, exceptions thrown at fault points and killed child
 * processes. Many calls leave the database closed, so the order of opens and closes matters in
 * each test.
 */
#include "foundation/db/BackupRotation.h"
#include "foundation/FaultPoint.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/DatabaseFileCopy.h"
#include "foundation/db/DatabaseMaintenance.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/db/SqliteApi.h"
#include "support/FaultyVfs.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <csignal>
#include <limits>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {
// A missing or unreadable file gives the same empty result as an empty one. Comparing two absent
// files would therefore succeed, so tests that depend on a file being there compare with non-empty
// bytes or check for existence separately.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates and rewrites the file in place, so a connection that already has it open sees the new
// bytes. The file is closed on return, which flushes it. A failed ASSERT leaves only this helper;
// the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Returns -1 when the statement cannot be prepared or yields no row, while a NULL result, such as
// a sum over no rows, reads as 0. Finalizing is harmless when preparing failed, as SQLite accepts
// a null statement.
qint64 queryNumber(const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(GetDatabaseHandle(), sql, -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

class DatabaseMaintenanceTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // With now fixed at 18:00 on 20 May 2024, a last backup at 18:00 on 19 May belongs to the
        // day before, and one 3600 seconds ago, at 17:00, to the same day. Tests choose between
        // rotation and refresh by storing one or the other.
        Clock::setNowForTesting(QDateTime(QDate(2024, 5, 20), QTime(18, 0)));
    }
    void TearDown() override
    {
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }

    QString userDatabase() const { return programFolder.filePath(QStringLiteral("Larkmere.mdb")); }
    QString backupFolder() const { return programFolder.filePath(QStringLiteral("Backup")); }
    QString copy(const QString& name) const { return backupFolder() + QLatin1Char('/') + name; }

    // Inserts a row and does not replace one, so a test that changes the settings has to delete
    // the earlier row first. The database must be open.
    static void setBackupSettings(const QString& dir, int retain)
    {
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Backup_Setting (Dir, RetainFile) VALUES (%s, %d)"),
                               {SqlArg::Text(dir), SqlArg::Int(retain)}));
    }

    // A row that tells one state of the user's data from another.
    static void addMarker(const QString& text)
    {
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Log_Class (Class) VALUES (%s)"), {SqlArg::Text(text)}));
    }
    // Looks in whichever database is open at the moment. The count query gives one row even when
    // nothing matches, so there is a value to read in both cases.
    static bool hasMarker(const QString& text)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT count(*) AS N FROM Log_Class WHERE Class = %s"), {SqlArg::Text(text)});
        return rs.GetLong("N") > 0;
    }

    // As a kill while saving leaves the book: entries committed to its log only (the log not yet
    // copied into the file); then a page of the file is damaged. The database is closed after.
    void damageBookWithEntriesInItsLog(QByteArray* book, QByteArray* log)
    {
        // Without automatic checkpoints the commits below stay in the "-wal" file, and the main
        // file keeps its earlier pages.
        ASSERT_EQ(sqlite3_exec(GetDatabaseHandle(), "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr), SQLITE_OK);
        for (int i = 0; i < 87; ++i)
            addMarker(QStringLiteral("只在日志中 %1").arg(i));
        // Both files are read while the connection is still open. Closing the last connection
        // copies the log into the book and deletes it, so the pair is written back after the close
        // to recreate the state of a killed process.
        const QByteArray file = readFile(userDatabase());
        *log = readFile(userDatabase() + QStringLiteral("-wal"));
        ASSERT_FALSE(log->isEmpty());
        CloseDatabase();
        writeFile(userDatabase(), file);
        writeFile(userDatabase() + QStringLiteral("-wal"), *log);
        QFile damaged(userDatabase());
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        // Three pages of 4096 bytes at the least keep the damage away from the first page. In a
        // file of 12288 bytes the write starts at 10240, in the middle of the third page.
        ASSERT_GE(damaged.size(), 3 * 4096);
        damaged.seek(damaged.size() - 2048);
        damaged.write(QByteArray(16, '\x5a'));
        damaged.close();
        *book = readFile(userDatabase());
        // Makes sure the check notices these 16 bytes; otherwise the tests built on this helper
        // would be working with a sound book.
        ASSERT_FALSE(CheckDatabaseFile(userDatabase()));
    }

    // Collects the messages meant for the user. As a member it exists before SetUp and outlives
    // TearDown, so it also covers what those two do.
    PlainMessageRecorder messages;
};

// A number counts only if it is written exactly as the rotation writes it: 1 to 999 with no
// leading zero, sign or extra text. A result of 0 means "not a copy", so the rotation leaves such
// files alone. The flag selects the temporary form, and each form is refused when the other is
// asked for: "Larkmere_XXX_2.mdb" gives 2 with the flag and 0 without it.
TEST(BackupRotationTest, OnlyPlainNumbersBelowOneThousandAreCopies)
{
    const BackupRotation rotation(QStringLiteral("/b"), QStringLiteral("Larkmere"));
    const struct
    {
        const char* name;
        bool temporary;
        int number;
    } cases[] = {
        {"Larkmere_1.mdb", false, 1},        {"Larkmere_999.mdb", false, 999},
        {"Larkmere_1000.mdb", false, 0},     {"Larkmere_20120315.mdb", false, 0},
        {"Larkmere_01.mdb", false, 0},       {"Larkmere_+1.mdb", false, 0},
        {"Larkmere_-1.mdb", false, 0},       {"Larkmere_0.mdb", false, 0},
        {"Larkmere_.mdb", false, 0},         {"Larkmere_1.mdb.new", false, 0},
        {"Larkmere_XXX_2.mdb", false, 0},    {"Larkmere_XXX_2.mdb", true, 2},
        {"Larkmere_2.mdb", true, 0},         {"Larkmere_BeforeRestore.mdb", false, 0},
        {"Other_1.mdb", false, 0},           {"Larkmere_1 copy.mdb", false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rotation.copyNumber(QString::fromUtf8(c.name), c.temporary), c.number) << c.name;
    EXPECT_EQ(rotation.copyPath(2), QStringLiteral("/b/Larkmere_2.mdb"));
    // The root folder already ends in a slash, and joining must not add a second one.
    EXPECT_EQ(BackupRotation(QStringLiteral("/"), QStringLiteral("Larkmere")).copyPath(1),
              QStringLiteral("/Larkmere_1.mdb"));
}

TEST_F(DatabaseMaintenanceTest, RotationMovesCopiesUpAndKeepsHandMadeOnes)
{
    setBackupSettings(backupFolder(), 3);
    QDir().mkdir(backupFolder());
    // Each file contains its own starting name, so after the rotation its content tells where it
    // came from.
    for (const char* name : {"Larkmere_1.mdb", "Larkmere_2.mdb", "Larkmere_3.mdb", "Larkmere_7.mdb",
                             "Larkmere_20120315.mdb", "Larkmere_notes.mdb"})
        writeFile(copy(QString::fromUtf8(name)), name);
    // A last backup on the day before makes this the first of the day, which moves the copies up
    // instead of refreshing copy 1.
    WriteSetting(SettingKeys::BackupTime, QDateTime(QDate(2024, 5, 19), QTime(18, 0)).toSecsSinceEpoch());

    // The argument says whether the database is to be open again afterwards; with false it stays
    // closed.
    EXPECT_EQ(AutoBackupDatabase(false), AutoBackupDone);
    EXPECT_FALSE(IsDatabaseOpen());

    EXPECT_TRUE(CheckDatabaseFile(copy(QStringLiteral("Larkmere_1.mdb"))));
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_2.mdb"))), "Larkmere_1.mdb");
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_3.mdb"))), "Larkmere_2.mdb");
    // Copy 7 lies above the retained 3 and is removed, as is the old copy 3. The date-like and
    // worded names have no valid copy number and survive.
    EXPECT_FALSE(QFileInfo::exists(copy(QStringLiteral("Larkmere_7.mdb"))));
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_20120315.mdb"))), "Larkmere_20120315.mdb");
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_notes.mdb"))), "Larkmere_notes.mdb");
    // The five are copies 1 to 3 and the two hand-made files. Hidden files are listed too, so a
    // leftover temporary file starting with a dot would raise the count.
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

TEST_F(DatabaseMaintenanceTest, SecondBackupOfTheDayRefreshesOnlyTheNewestCopy)
{
    setBackupSettings(backupFolder(), 3);
    ASSERT_EQ(AutoBackupDatabase(true), AutoBackupDone);
    // Puts the last backup at 17:00 on the same day, so the next one must overwrite copy 1 and
    // move nothing.
    WriteSetting(SettingKeys::BackupTime, Clock::now().addSecs(-3600).toSecsSinceEpoch());
    writeFile(copy(QStringLiteral("Larkmere_2.mdb")), "older");
    addMarker(QStringLiteral("later that day"));

    EXPECT_EQ(AutoBackupDatabase(true), AutoBackupDone);
    EXPECT_TRUE(IsDatabaseOpen());
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_2.mdb"))), "older");
    // A rotation would have pushed "older" from copy 2 to copy 3, so the absence of copy 3
    // confirms that nothing moved.
    EXPECT_FALSE(QFileInfo::exists(copy(QStringLiteral("Larkmere_3.mdb"))));

    // The refreshed copy holds the day's later data.
    ASSERT_EQ(RestoreDatabase(copy(QStringLiteral("Larkmere_1.mdb")), true), RestoreDone);
    EXPECT_TRUE(hasMarker(QStringLiteral("later that day")));
}

TEST_F(DatabaseMaintenanceTest, FirstBackupCreatesTheMissingFolderWithDefaults)
{
    // With no settings row the backup falls back to the "Backup" folder in the program folder and
    // creates it.
    EXPECT_EQ(AutoBackupDatabase(false), AutoBackupDone);
    EXPECT_TRUE(CheckDatabaseFile(copy(QStringLiteral("Larkmere_1.mdb"))));
}

TEST_F(DatabaseMaintenanceTest, BackupRefusalsLeaveTheFolderAlone)
{
    // Retaining 0 copies switches the backup off before the folder is created.
    setBackupSettings(backupFolder(), 0);
    EXPECT_EQ(AutoBackupDatabase(true), AutoBackupSwitchedOff);
    // A refusal leaves the database closed even though reopening was asked for, so each later step
    // opens it again before it touches the settings.
    EXPECT_FALSE(IsDatabaseOpen());
    EXPECT_FALSE(QFileInfo::exists(backupFolder()));

    ASSERT_TRUE(OpenDatabase(0));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Backup_Setting")));
    writeFile(programFolder.filePath(QStringLiteral("AFile")), "x");
    setBackupSettings(programFolder.filePath(QStringLiteral("AFile")), 5);
    EXPECT_EQ(AutoBackupDatabase(true), AutoBackupFolderIsFile);
    EXPECT_EQ(readFile(programFolder.filePath(QStringLiteral("AFile"))), "x");

    ASSERT_TRUE(OpenDatabase(0));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Backup_Setting")));
    // Here the parent folders are missing too. A single missing folder is created, as the default
    // "Backup" is, but this path is reported as a failure.
    setBackupSettings(programFolder.filePath(QStringLiteral("no/such/folder")), 5);
    EXPECT_EQ(AutoBackupDatabase(true), AutoBackupFolderFailed);
}

TEST_F(DatabaseMaintenanceTest, FailedCopyIsReportedAndKeepsEveryOldCopy)
{
    setBackupSettings(backupFolder(), 3);
    QDir().mkdir(backupFolder());
    // The copies leave a gap at 2, so any move up before the book was found damaged would show in
    // the names or the count.
    writeFile(copy(QStringLiteral("Larkmere_1.mdb")), "one");
    writeFile(copy(QStringLiteral("Larkmere_3.mdb")), "three");
    // The file under the open connection is no database any more: the book failed, not the folder.
    writeFile(userDatabase(), QByteArray(8192, 'z'));

    EXPECT_EQ(AutoBackupDatabase(false), AutoBackupDatabaseDamaged);
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_1.mdb"))), "one");
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_3.mdb"))), "three");
    // Still two files: the half-made new copy is gone as well.
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(DatabaseMaintenanceTest, BackupToRefusesTheFileInUseUnderAnyName)
{
    const QString link = programFolder.filePath(QStringLiteral("link.mdb"));
    ASSERT_TRUE(QFile::link(userDatabase(), link));
    // Three spellings of one file: the plain path, one with a "." step in it and a symbolic link.
    // Comparing path strings would miss the last two.
    for (const QString& path : {userDatabase(), programFolder.path() + QStringLiteral("/./Larkmere.mdb"), link})
        EXPECT_EQ(BackupDatabaseTo(path), BackupToSameFile) << path.toStdString();
    EXPECT_TRUE(IsDatabaseOpen());
    // A backup that renamed its finished file over the target would have turned the link into a
    // regular file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    QString error;
    EXPECT_EQ(BackupDatabaseTo(programFolder.filePath(QStringLiteral("missing/x.mdb")), &error), BackupToFailed);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(DatabaseMaintenanceTest, BackupFromTheSampleNeverOverwritesTheUserDatabase)
{
    addMarker(QStringLiteral("mine"));
    ASSERT_TRUE(CreateTestDatabase(1));
    // Database 1 is the sample and 0 the user's own. With the sample open the user database is not
    // the source of the backup, so a check against the open file alone would let it be
    // overwritten.
    ASSERT_TRUE(OpenDatabase(1));
    const QByteArray before = readFile(userDatabase());
    EXPECT_EQ(BackupDatabaseTo(userDatabase()), BackupToSameFile);
    EXPECT_EQ(readFile(userDatabase()), before);
    EXPECT_TRUE(IsDatabaseOpen());
    EXPECT_EQ(BackupDatabaseTo(programFolder.filePath(QStringLiteral("sample-copy.mdb"))), BackupToDone);
    // The marker was written to the user database, so that one has to be open again before the
    // marker can be looked up.
    ASSERT_TRUE(OpenDatabase(0));
    EXPECT_TRUE(hasMarker(QStringLiteral("mine")));
}

TEST_F(DatabaseMaintenanceTest, BackupWhileOpenIsAConsistentCopy)
{
    // The row is committed but may still be only in the log, so the copy has to take in the log's
    // contents and not just the main file.
    addMarker(QStringLiteral("kept"));
    const QString target = programFolder.filePath(QStringLiteral("mine.mdb"));
    // A file already at the target is replaced, even one that is not a database.
    writeFile(target, "an older file of that name");
    ASSERT_EQ(BackupDatabaseTo(target), BackupToDone);
    EXPECT_TRUE(IsDatabaseOpen());
    ASSERT_EQ(RestoreDatabase(target, true), RestoreDone);
    EXPECT_TRUE(hasMarker(QStringLiteral("kept")));
}

TEST_F(DatabaseMaintenanceTest, RestoreRefusesTheUserDatabaseItself)
{
    const QString link = programFolder.filePath(QStringLiteral("link.mdb"));
    ASSERT_TRUE(QFile::link(userDatabase(), link));
    for (const QString& path : {userDatabase(), programFolder.path() + QStringLiteral("//Larkmere.mdb"), link}) {
        EXPECT_EQ(RestoreDatabase(path, true), RestoreSameFile) << path.toStdString();
        // The refusal must leave the connection usable; the next path of the loop is tried against
        // the same open database.
        EXPECT_TRUE(IsDatabaseOpen());
    }
}

TEST_F(DatabaseMaintenanceTest, RestoreRefusesForeignFilesAndKeepsTheUsersData)
{
    addMarker(QStringLiteral("mine"));
    const QString foreign = programFolder.filePath(QStringLiteral("foreign.mdb"));

    // A database with the key but without the program's tables.
    const auto keyedWithoutTables = [&] {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(foreign).constData(), &db);
        const QByteArray key = DatabaseKey().toUtf8();
        // The key is set before the first statement, so the file is written with it from its first
        // page. The byte array stays in scope because SQLite is given a bare pointer and a length.
        sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
        sqlite3_exec(db, "CREATE TABLE T (A)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    // A plain SQLite database with the program's tables but no key.
    const auto plainWithTables = [&] {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(foreign).constData(), &db);
        sqlite3_exec(db, "CREATE TABLE DB_Version (Ver_DB); CREATE TABLE Person (A)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    // Each maker leaves a different unusable source: text, an empty file, the right key without
    // the tables, the tables without the key, and no file at all. They must give the same result
    // code, an error text and an untouched user database.
    const std::function<void()> makers[] = {
        [&] { writeFile(foreign, "not a database at all"); },
        [&] { writeFile(foreign, QByteArray()); },
        keyedWithoutTables,
        plainWithTables,
        [&] { QFile::remove(foreign); },
    };
    const QByteArray before = readFile(userDatabase());
    for (size_t i = 0; i < std::size(makers); ++i) {
        // Starts each case from nothing; otherwise sqlite3_open would open what the maker before
        // left behind.
        QFile::remove(foreign);
        makers[i]();
        QString error;
        EXPECT_EQ(RestoreDatabase(foreign, true, &error), RestoreNotDatabase) << i;
        EXPECT_FALSE(error.isEmpty()) << i;
        ASSERT_TRUE(IsDatabaseOpen()) << i;
        EXPECT_TRUE(hasMarker(QStringLiteral("mine"))) << i;
    }
    EXPECT_EQ(readFile(userDatabase()), before);
    // No safety copy means the source was turned down before the restore began to replace
    // anything.
    EXPECT_FALSE(QFileInfo::exists(RestoreSafetyCopyPath()));
}

TEST_F(DatabaseMaintenanceTest, RestoreReplacesTheDataAndKeepsASafetyCopy)
{
    const QString saved = programFolder.filePath(QStringLiteral("saved.mdb"));
    ASSERT_EQ(BackupDatabaseTo(saved), BackupToDone);
    addMarker(QStringLiteral("after the backup"));

    EXPECT_EQ(RestoreDatabase(saved, false), RestoreDone);
    EXPECT_FALSE(IsDatabaseOpen());
    // The restore was told to leave the database closed, so it is opened here before the marker is
    // looked up.
    ASSERT_TRUE(OpenDatabase(-1));
    EXPECT_FALSE(hasMarker(QStringLiteral("after the backup")));
    EXPECT_TRUE(CheckDatabaseFile(saved));

    ASSERT_TRUE(CheckDatabaseFile(RestoreSafetyCopyPath()));
    // The source is now the path to which a restore writes its own safety copy. The data must be
    // taken from it before the new safety copy lands there, or the later marker would be lost.
    EXPECT_EQ(RestoreDatabase(RestoreSafetyCopyPath(), true), RestoreDone);
    EXPECT_TRUE(hasMarker(QStringLiteral("after the backup")));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DatabaseMaintenanceTest, RestoreRepairsADamagedUserDatabase)
{
    const QString saved = programFolder.filePath(QStringLiteral("saved.mdb"));
    ASSERT_EQ(BackupDatabaseTo(saved), BackupToDone);
    // Closing first folds the log into the file and removes it, so the book consists of the
    // damaged bytes alone when the restore starts.
    CloseDatabase();
    const QByteArray damaged(4096, 'd');
    writeFile(userDatabase(), damaged);

    EXPECT_EQ(RestoreDatabase(saved, true), RestoreDone);
    EXPECT_TRUE(IsDatabaseOpen());
    // A file that cannot be read as a database is kept byte for byte, as no copy could be made
    // through SQLite.
    EXPECT_EQ(readFile(RestoreSafetyCopyPath()), damaged);
}

TEST_F(DatabaseMaintenanceTest, CompactionKeepsEveryRowAndShrinksTheFile)
{
    // Adds 4000 rows of 400 digits each, about 1.6 MB. Deleting the rows whose id is not a
    // multiple of 10 leaves about one in ten, spread thinly over the pages, so the file shrinks
    // only if the rows are packed together anew.
    ASSERT_EQ(sqlite3_exec(GetDatabaseHandle(),
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                           "INSERT INTO Log_Class (Class) SELECT printf('%0400d', i) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(GetDatabaseHandle(), "DELETE FROM Log_Class WHERE ClassID % 10 <> 0", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    const qint64 rows = queryNumber("SELECT count(*) FROM Log_Class");
    // The row count alone would not notice ids that were renumbered; the sum of the ids does.
    const qint64 sum = queryNumber("SELECT sum(ClassID) FROM Log_Class");
    const qint64 sizeBefore = QFileInfo(userDatabase()).size();

    EXPECT_TRUE(CompactDatabase(true));
    EXPECT_TRUE(IsDatabaseOpen());
    EXPECT_EQ(queryNumber("SELECT count(*) FROM Log_Class"), rows);
    EXPECT_EQ(queryNumber("SELECT sum(ClassID) FROM Log_Class"), sum);
    // About a tenth of the rows remains, so a third of the old size leaves ample room for the
    // other tables and partly filled pages.
    EXPECT_LT(QFileInfo(userDatabase()).size(), sizeBefore / 3);

    EXPECT_TRUE(CompactDatabase(false));
    EXPECT_FALSE(IsDatabaseOpen());
    EXPECT_TRUE(CheckDatabaseFile(userDatabase()));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DatabaseMaintenanceTest, FailedCompactionLeavesTheDatabaseAndSaysSo)
{
    addMarker(QStringLiteral("precious"));
    const qint64 rows = queryNumber("SELECT count(*) FROM Log_Class");

    // The disk fills up while the compacted pages are written.
    CloseDatabase();
    // SQLite picks the VFS when a connection opens, so the database was closed above and is opened
    // again below to run on the faulty one.
    SetDatabaseVfsForTesting(FaultyVfs::name());
    ASSERT_TRUE(OpenDatabase(-1));
    const QByteArray before = readFile(userDatabase());
    // Armed only after the open and the snapshot, so that these run undisturbed and the fault
    // falls into the compaction.
    FaultyVfs::failFrom(1);
    EXPECT_FALSE(CompactDatabase(false));
    // Shows that the failure came from the injected fault and not from something earlier, such as
    // a refused precondition.
    EXPECT_TRUE(FaultyVfs::hasFailed());
    // Disarmed before the checks, which need a working disk to read the rows and close the
    // database.
    FaultyVfs::reset();

    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("数据库操作失败！")));
    // Opened again whatever the caller asked, on the file as it was.
    ASSERT_TRUE(IsDatabaseOpen());
    EXPECT_EQ(readFile(userDatabase()), before);
    EXPECT_EQ(queryNumber("SELECT count(*) FROM Log_Class"), rows);
    EXPECT_TRUE(hasMarker(QStringLiteral("precious")));
    CloseDatabase();
    EXPECT_TRUE(CheckDatabaseFile(userDatabase()));
}
} // namespace

namespace {
// A rename of the rotation that the file system refuses: a folder stands where a copy should go.
struct BlockedRename
{
    // Becomes the last part of the test's name, so it must be unique among the cases and fit
    // GoogleTest's naming rules.
    const char* name;
    // Created as a folder inside the backup folder. A file cannot be renamed over a folder, so the
    // step that aims at this name fails.
    const char* folderInTheWay;
};

class BlockedRotation : public DatabaseMaintenanceTest, public ::testing::WithParamInterface<BlockedRename>
{
};
} // namespace

// A copy moves up by way of a temporary name carrying its new number: copy 1 heads for
// "Larkmere_XXX_2.mdb" and copy 2 for "Larkmere_XXX_3.mdb". The two parameters thus stop different
// renames, and what was already moved has to be moved back.
TEST_P(BlockedRotation, StopsReportsAndKeepsEveryCopy)
{
    setBackupSettings(backupFolder(), 3);
    QDir().mkdir(backupFolder());
    writeFile(copy(QStringLiteral("Larkmere_1.mdb")), "one");
    writeFile(copy(QStringLiteral("Larkmere_2.mdb")), "two");
    writeFile(copy(QStringLiteral("Larkmere_3.mdb")), "three");
    ASSERT_TRUE(QDir().mkdir(copy(QString::fromUtf8(GetParam().folderInTheWay))));
    // The last backup lies on the day before, so the copies have to rotate and meet the blocked
    // name.
    WriteSetting(SettingKeys::BackupTime, QDateTime(QDate(2024, 5, 19), QTime(18, 0)).toSecsSinceEpoch());

    EXPECT_EQ(AutoBackupDatabase(false), AutoBackupRotationFailed);
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_1.mdb"))), "one");
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_2.mdb"))), "two");
    // With 3 copies retained, copy 3 would be pushed out by a rotation that succeeds; it must
    // still be there after one that fails.
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_3.mdb"))), "three");
    // The blocking folder is not counted, as only files are listed.
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no new or temporary file stays";
}

INSTANTIATE_TEST_SUITE_P(Renames, BlockedRotation,
                         ::testing::Values(BlockedRename{"FirstStep", "Larkmere_XXX_2.mdb"},
                                           BlockedRename{"AfterAnotherStep", "Larkmere_XXX_3.mdb"}),
                         [](const ::testing::TestParamInfo<BlockedRename>& info) { return std::string(info.param.name); });

TEST(BackupRotationTest, ALastRenameThatFailsUndoesTheOthers)
{
    QTemporaryDir folder;
    const BackupRotation rotation(folder.path(), QStringLiteral("Larkmere"));
    writeFile(rotation.copyPath(1), "one");
    writeFile(rotation.copyPath(2), "two");
    ASSERT_TRUE(QDir().mkdir(rotation.copyPath(3))); // copy 3's place is taken by a folder

    QString error;
    EXPECT_FALSE(rotation.rotate(3, &error));
    // Copy 2 had already reached its temporary name when the rename to copy 3 was refused, and the
    // error names that file. Its way back to copy 2 is part of the undo.
    EXPECT_TRUE(error.contains(QStringLiteral("Larkmere_XXX_3.mdb"))) << error.toStdString();
    EXPECT_EQ(readFile(rotation.copyPath(1)), "one");
    EXPECT_EQ(readFile(rotation.copyPath(2)), "two");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // With the obstacle gone the same object rotates normally, so a failed run leaves nothing
    // behind that blocks the next one. Place 1 ends up empty because no new copy was passed in.
    ASSERT_TRUE(QDir().rmdir(rotation.copyPath(3)));
    EXPECT_TRUE(rotation.rotate(3, &error));
    EXPECT_FALSE(QFileInfo::exists(rotation.copyPath(1)));
    EXPECT_EQ(readFile(rotation.copyPath(2)), "one");
    EXPECT_EQ(readFile(rotation.copyPath(3)), "two");
}

TEST_F(DatabaseMaintenanceTest, StaleTemporaryCopiesAreRemovedAndNothingElse)
{
    QDir().mkdir(backupFolder());
    // Temporary names consist of a leading dot, the target's name, ".cktmp-" and six characters.
    // The restore's working file and an unfinished ".new" copy in the backup folder count as stale
    // as well.
    const QStringList stale{copy(QStringLiteral(".Larkmere_1.mdb.new.cktmp-a1B2c3")),
                            programFolder.filePath(QStringLiteral(".Larkmere_BeforeRestore.mdb.cktmp-zzzzzz")),
                            programFolder.filePath(QStringLiteral(".Larkmere.mdb.restore")),
                            copy(QStringLiteral("Larkmere_1.mdb.new"))};
    // Each of these misses the pattern: a proper copy, a suffix of seven characters instead of
    // six, a hidden file without the suffix, and a temporary-looking name without the leading dot.
    const QStringList kept{copy(QStringLiteral("Larkmere_5.mdb")), copy(QStringLiteral(".notes.cktmp-toolong")),
                           programFolder.filePath(QStringLiteral(".hidden")),
                           programFolder.filePath(QStringLiteral("Larkmere.mdb.cktmp-a1B2c3"))};
    for (const QString& path : stale + kept)
        writeFile(path, "x");

    // The return value is the number of files removed, so a wrongly removed file shows here too.
    EXPECT_EQ(RemoveStaleTemporaryFiles(), stale.size());
    for (const QString& path : stale)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(CheckDatabaseFile(userDatabase()));
}

// A copy cut off leaves its SQLite companions too, and a backup the user saved elsewhere leaves
// its temporary copy beside the chosen file.
TEST_F(DatabaseMaintenanceTest, StaleCompanionsAndLeftoversBesideAChosenBackupAreRemoved)
{
    QTemporaryDir chosen;
    // The cleanup takes no folder argument, so it has to learn of this folder through the backup
    // made here. Without this call the leftovers in it would stay.
    ASSERT_EQ(BackupDatabaseTo(chosen.filePath(QStringLiteral("家里.mdb"))), BackupToDone);
    const QStringList stale{programFolder.filePath(QStringLiteral(".Larkmere.mdb.cktmp-a1B2c3-journal")),
                            programFolder.filePath(QStringLiteral(".Larkmere.mdb.cktmp-a1B2c3-wal")),
                            programFolder.filePath(QStringLiteral(".Larkmere.mdb.cktmp-a1B2c3-shm")),
                            chosen.filePath(QStringLiteral(".家里.mdb.cktmp-Q1w2E3")),
                            chosen.filePath(QStringLiteral(".家里.mdb.cktmp-Q1w2E3-journal"))};
    // "-walnut" begins with "-wal" but is no SQLite companion, so the ending has to match as a
    // whole.
    const QStringList kept{programFolder.filePath(QStringLiteral(".notes.cktmp-a1B2c3-walnut")),
                           chosen.filePath(QStringLiteral("家里.mdb"))};
    // Only the first kept file is written here; the second is the real backup made above.
    for (const QString& path : stale + kept.mid(0, 1))
        writeFile(path, "x");
    EXPECT_EQ(RemoveStaleTemporaryFiles(), stale.size());
    for (const QString& path : stale)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(DatabaseMaintenanceTest, RestoredDatabaseKeepsTheModeOfTheFileItReplaces)
{
    const QString saved = programFolder.filePath(QStringLiteral("saved.mdb"));
    ASSERT_EQ(BackupDatabaseTo(saved), BackupToDone);
    // Read and write for owner and group, 0660 in octal. A restored file put in place by a rename
    // would otherwise bring along the mode of the temporary file.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    CloseDatabase();
    ASSERT_TRUE(QFile::setPermissions(userDatabase(), mode));

    EXPECT_EQ(RestoreDatabase(saved, true), RestoreDone);
    // Keeps the owner, group and other digits and masks out the 0x0700 digit. Qt reports there
    // what the current user may do, which the mode set above (0x6060) does not include.
    const auto ownerGroupOther = QFileDevice::Permissions(0x7077);
    EXPECT_EQ(QFile::permissions(userDatabase()) & ownerGroupOther, mode & ownerGroupOther);
    EXPECT_TRUE(IsDatabaseOpen());
}

TEST_F(DatabaseMaintenanceTest, NewestSoundBackupPassesOverDamagedCopies)
{
    EXPECT_TRUE(NewestSoundBackup().isEmpty());
    setBackupSettings(backupFolder(), 3);
    ASSERT_EQ(AutoBackupDatabase(true), AutoBackupDone);
    const QString sound = copy(QStringLiteral("Larkmere_1.mdb"));
    // The sound copy moves to number 2 and a broken file takes number 1, so the search has to test
    // the contents and go on past the first candidate.
    QFile::rename(sound, copy(QStringLiteral("Larkmere_2.mdb")));
    writeFile(sound, QByteArray(8192, 'd')); // newer, but no database
    QFile older(copy(QStringLiteral("Larkmere_2.mdb")));
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    // File times come from the system clock and not from the pinned one, hence the real current
    // time. One day back makes the sound copy the older by date as well as by number.
    ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    older.close();

    EXPECT_EQ(NewestSoundBackup(), copy(QStringLiteral("Larkmere_2.mdb")));
}

// A crash between two renames of the rotation: the next rotation finishes or undoes the move up
// and never renames a copy over one that has not moved, so no generation is lost.
TEST(BackupRotationTest, AKillBetweenAnyTwoRenamesLosesNoGeneration)
{
    constexpr int kRetain = 5;
    const auto arrange = [](const BackupRotation& rotation) {
        for (int n = 1; n <= kRetain; ++n)
            writeFile(rotation.copyPath(n), "generation " + QByteArray::number(n));
    };
    QTemporaryDir counting;
    const BackupRotation counted(counting.path(), QStringLiteral("Larkmere"));
    arrange(counted);
    int renames = 0;
    // A first run without kills counts how often the fault point is reached, which sets the range
    // of kill positions below.
    FaultPoint::SetHook([&renames] { ++renames; });
    ASSERT_TRUE(counted.rotate(kRetain));
    FaultPoint::SetHook({});
    // Of five copies, four move up and each takes two renames, so at least 8 are expected. A lower
    // count would mean that some steps have no fault point and go untested.
    ASSERT_GE(renames, 2 * (kRetain - 1));

    for (int killAt = 1; killAt <= renames; ++killAt) {
        QTemporaryDir folder;
        const BackupRotation rotation(folder.path(), QStringLiteral("Larkmere"));
        arrange(rotation);
        // The child works on the same folder but has its own memory, so its hook does not reach
        // the parent. Neither SIGKILL nor _exit runs destructors, so the child does not delete the
        // temporary folder the parent still needs.
        const pid_t child = ::fork();
        if (child == 0) {
            // The counter lives inside the lambda and counts from 1, so killAt 3 ends the process
            // at the third fault point.
            FaultPoint::SetHook([killAt, count = 0]() mutable {
                if (++count == killAt)
                    ::raise(SIGKILL);
            });
            rotation.rotate(kRetain);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that exits normally never reached the chosen step, and the checks after it would
        // prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "rename " << killAt;
        // The next exit's backup rotates again, then writes copy 1.
        ASSERT_TRUE(rotation.rotate(kRetain)) << "rename " << killAt;
        EXPECT_FALSE(QFileInfo::exists(rotation.copyPath(1))) << "rename " << killAt;
        // Whichever step was cut, the end state is that of exactly one rotation: copies 2 to 5
        // hold generations 1 to 4, and only generation 5 has been pushed out.
        for (int n = 2; n <= kRetain; ++n)
            EXPECT_EQ(readFile(rotation.copyPath(n)), "generation " + QByteArray::number(n - 1))
                << "killed at rename " << killAt << ", copy " << n;
    }
}

// Exit backups killed at the steps of their rotation, in every order of five exits: the copies
// are always the newest generations that reached the folder, newest first, as many as there
// are up to "retain". A cut leaves a hole, which the next rotation fills before it pushes a copy
// out, and the oldest copy makes way only once the new one is in place.
TEST(BackupRotationTest, CutBackupsInAnyOrderNeverCostAGeneration)
{
    constexpr int kRetain = 5;
    constexpr int kExits = 5;
    // Bit n of the pattern says whether exit n is cut, which gives 32 combinations. Pattern 5
    // (binary 00101) cuts exit 0 at step 1 + 5 % 7 = 6 and exit 2 at step 1 + 7 % 7 = 1; the other
    // exits run through.
    for (int pattern = 0; pattern < (1 << kExits); ++pattern) {
        QTemporaryDir folder;
        const BackupRotation rotation(folder.path(), QStringLiteral("Larkmere"));
        const QString fresh = rotation.copyPath(1) + QStringLiteral(".new");
        // Copy 1 is the newest, so it holds generation 3, copy 2 generation 2 and copy 3
        // generation 1. The five exits then bring generations 4 to 8.
        for (int n = 1; n <= 3; ++n)
            writeFile(rotation.copyPath(n), QByteArray::number(4 - n));
        QList<int> arrived{1, 2, 3}; // the generations that reached the folder
        QString steps;
        for (int exit = 0; exit < kExits; ++exit) {
            const int generation = 4 + exit;
            writeFile(fresh, QByteArray::number(generation));
            // A cut exit dies at a step of its rotation that varies from exit to exit.
            // The process ends there: nothing after that step runs, not even an undo.
            const int killAt = pattern & (1 << exit) ? 1 + (pattern + exit) % 7 : 0;
            // An exception takes the place of the process's death, so all the combinations run in
            // one process without forking.
            struct Killed
            {
            };
            // The count is raised before it is compared, so a killAt of 0 matches no step and that
            // exit runs to its end.
            FaultPoint::SetHook([killAt, count = 0]() mutable {
                if (++count == killAt)
                    throw Killed();
            });
            // Set only when the chosen step was reached. A rotation with fewer steps than killAt
            // finishes, and is then held to the stricter rule for whole exits.
            bool cut = false;
            try {
                // Given the new file, the rotation also moves it into place 1 as one of its own
                // steps, so a cut can fall before or after its arrival.
                ASSERT_TRUE(rotation.rotate(kRetain, nullptr, fresh));
            } catch (const Killed&) {
                cut = true;
            }
            FaultPoint::SetHook({});
            steps += cut ? QStringLiteral("x%1").arg(killAt) : QStringLiteral("+");
            // Removed before the folder is read, so a new copy still waiting under this name does
            // not count as arrived.
            QFile::remove(fresh); // a new copy that never arrived goes at the next start
            QByteArrayList copies; // by number
            QByteArrayList all;    // temporary names of a cut move up too
            // Sorting by name equals sorting by number here, because the copies have a single
            // digit. That lets the list be compared with the expected order directly.
            for (const QString& name : QDir(folder.path()).entryList(QDir::Files, QDir::Name)) {
                all.append(readFile(folder.filePath(name)));
                if (rotation.copyNumber(name) != 0)
                    copies.append(all.last());
            }
            // After a cut the new generation counts if its content is found under any name left in
            // the folder, temporary ones included.
            if (!cut || all.contains(QByteArray::number(generation)))
                arrived.append(generation);
            QByteArrayList newest;
            // Walks back from the newest and stops after five. With generations 1 to 6 arrived
            // this gives 6, 5, 4, 3, 2; with fewer than five it takes them all.
            for (qsizetype i = arrived.size() - 1; i >= qMax<qsizetype>(0, arrived.size() - kRetain); --i)
                newest.append(QByteArray::number(arrived.at(i)));
            const QString where = QStringLiteral("exits %1 (x: killed at that step of the rotation)").arg(steps);
            for (const QByteArray& kept : std::as_const(newest)) {
                ASSERT_TRUE(all.contains(kept)) << "generation " << kept.constData() << " lost, " << qPrintable(where);
            }
            // After a cut it is enough that the newest generations exist under some name. After a
            // whole exit the numbered copies must match in content, order and count, with no hole
            // and no extra copy.
            if (!cut) {
                ASSERT_EQ(copies, newest) << qPrintable(where);
            }
        }
    }
}

// The safety copy of a damaged book keeps the entries its log held: the file and its log are
// kept together, byte for byte, and an earlier safety copy's log is not taken for this one's.
TEST_F(DatabaseMaintenanceTest, SafetyCopyOfADamagedBookKeepsItsLog)
{
    const QString saved = programFolder.filePath(QStringLiteral("saved.mdb"));
    ASSERT_EQ(BackupDatabaseTo(saved), BackupToDone);
    // A leftover from an earlier safety copy. Beside the new file and log it would describe a
    // different log, so the restore has to remove it.
    writeFile(RestoreSafetyCopyPath() + QStringLiteral("-shm"), "an earlier copy's shared memory");
    QByteArray book;
    QByteArray log;
    damageBookWithEntriesInItsLog(&book, &log);

    QString error;
    ASSERT_EQ(RestoreDatabase(saved, true, &error), RestoreDone) << error.toStdString();
    EXPECT_EQ(readFile(RestoreSafetyCopyPath()), book);
    EXPECT_EQ(readFile(RestoreSafetyCopyPath() + QStringLiteral("-wal")), log);
    EXPECT_FALSE(QFileInfo::exists(RestoreSafetyCopyPath() + QStringLiteral("-shm")));
    EXPECT_FALSE(QFileInfo::exists(programFolder.filePath(QStringLiteral(".Larkmere.mdb.restore-ready"))));
    // The user database must hold the backup's data alone; an entry from the old log here would
    // mean that log was applied to the restored file.
    EXPECT_FALSE(hasMarker(QStringLiteral("只在日志中 0")));

    // A later restore of a sound book makes a whole copy and leaves no stale log beside it.
    addMarker(QStringLiteral("after the restore"));
    // The book is sound this time, so its log is taken into the safety copy itself and the old
    // "-wal" has to go.
    ASSERT_EQ(RestoreDatabase(saved, true, &error), RestoreDone) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(RestoreSafetyCopyPath() + QStringLiteral("-wal")));
    EXPECT_TRUE(CheckDatabaseFile(RestoreSafetyCopyPath()));
}

// A restore of a damaged book killed at random moments, then the next start: what the book and
// its log held is whole where it was or in the safety copy, and the user database is the book
// or the restored backup. BRAMBLECOTE_KILL_LOOP sets the number of kills (a few by default).
TEST_F(DatabaseMaintenanceTest, RestoreKilledAtAnyMomentKeepsTheBookAndItsLog)
{
    const QString saved = programFolder.filePath(QStringLiteral("saved.mdb"));
    // Tells a restored database from the damaged book, whose own extra entries lie in its log.
    addMarker(QStringLiteral("in the backup"));
    ASSERT_EQ(BackupDatabaseTo(saved), BackupToDone);
    QByteArray book;
    QByteArray log;
    damageBookWithEntriesInItsLog(&book, &log);
    // Clears the book, its companions, the safety copy and hidden working files, then puts back
    // the same bytes, so every run starts alike. The backup "saved.mdb" does not match the
    // prefixes and stays.
    const auto arrange = [&] {
        for (const QString& name : QDir(programFolder.path()).entryList(QDir::Files | QDir::Hidden)) {
            if (name.startsWith(QLatin1String("Larkmere")) || name.startsWith(QLatin1String(".Larkmere")))
                QFile::remove(programFolder.filePath(name));
        }
        writeFile(userDatabase(), book);
        writeFile(userDatabase() + QStringLiteral("-wal"), log);
    };
    const auto restoreInChild = [&] {
        // The database is closed at this point. That matters because an SQLite connection must not
        // be carried across a fork.
        const pid_t child = ::fork();
        if (child == 0) {
            RestoreDatabase(saved, false);
            ::_exit(0);
        }
        return child;
    };
    // The next start finishes or forgets what the kill cut off, then opens the book.
    const auto sound = [&](QString* state) {
        // The cut restore is finished first, since the cleanup deletes working files that
        // finishing may still need.
        EXPECT_TRUE(FinishCutRestore());
        RemoveStaleTemporaryFiles();
        // The bytes are compared before any open, because opening and closing the book could
        // change both the file and its log.
        const bool bookWhole = readFile(userDatabase()) == book && readFile(userDatabase() + QStringLiteral("-wal")) == log;
        const bool copyWhole = readFile(RestoreSafetyCopyPath()) == book
                               && readFile(RestoreSafetyCopyPath() + QStringLiteral("-wal")) == log;
        bool restored = false;
        if (!bookWhole && OpenDatabase(0)) {
            restored = hasMarker(QStringLiteral("in the backup")) && !hasMarker(QStringLiteral("只在日志中 0"));
            CloseDatabase();
        }
        *state = bookWhole ? QStringLiteral("book") : restored ? QStringLiteral("restored") : QStringLiteral("neither");
        // Two outcomes pass: the book and its log are untouched, or the backup is in place and the
        // safety copy holds both. A restored database without a whole safety copy fails, as the
        // log's entries would be gone.
        return bookWhole || (copyWhole && restored);
    };

    // The shortest of three whole restores gives the span the kills fall in.
    qint64 span = std::numeric_limits<qint64>::max();
    int status = 0;
    QString state;
    for (int i = 0; i < 3; ++i) {
        arrange();
        QElapsedTimer timer;
        timer.start();
        ::waitpid(restoreInChild(), &status, 0);
        // Nanoseconds become microseconds, the unit of usleep. The shortest run is taken so that
        // most random delays end before the restore does.
        span = qMin(span, timer.nsecsElapsed() / 1000);
        ASSERT_TRUE(sound(&state));
        ASSERT_EQ(state, QStringLiteral("restored"));
    }

    // An unset variable reads as 0, so at least 3 kills are asked for. The loop allows four runs
    // for each, 12 by default.
    const int kills = qMax(3, qEnvironmentVariableIntValue("BRAMBLECOTE_KILL_LOOP"));
    // Seeded from the clock, so the delays differ from run to run; the failure message prints the
    // delay that was used.
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    QMap<QString, int> states;
    int landed = 0;
    // Until that many kills came before the restore ended (a restore that ends first counts too).
    for (int i = 0; landed < kills && i < 4 * kills; ++i) {
        arrange();
        const qint64 after = qint64(random.bounded(quint32(span)));
        const pid_t child = restoreInChild();
        ::usleep(useconds_t(after));
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        // A child that finished before the signal has exited normally and adds nothing. Signalling
        // it is still harmless, because its process id is not reused until waitpid collects it.
        landed += WIFSIGNALED(status) ? 1 : 0;
        EXPECT_TRUE(sound(&state)) << "killed " << after << " µs into a restore of " << span << " µs: " << qPrintable(state);
        ++states[state];
    }
    // Fails when too many restores ended before their kill, since the test would then have covered
    // fewer cuts than asked for.
    EXPECT_EQ(landed, kills);
    std::printf("%d runs, %d killed before their restore of %lld µs ended: %d times the book was left, %d times it "
                "was restored\n",
                states.value(QStringLiteral("book")) + states.value(QStringLiteral("restored")), landed,
                static_cast<long long>(span), states.value(QStringLiteral("book")), states.value(QStringLiteral("restored")));
}

// The exit backup reads every page: a book damaged behind a clean close is named as what failed,
// not the copy or its folder; the old copies stay, and the next open checks the book.
TEST_F(DatabaseMaintenanceTest, BackupOfADamagedBookNamesTheBook)
{
    setBackupSettings(backupFolder(), 3);
    QDir().mkdir(backupFolder());
    writeFile(copy(QStringLiteral("Larkmere_1.mdb")), "one");
    // 300 rows of 900 random bytes add some 270 KB, so the end of the file holds table data and
    // not the schema that an open reads.
    ASSERT_EQ(sqlite3_exec(GetDatabaseHandle(),
                           "CREATE TABLE Extra (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 300) INSERT INTO Extra SELECT randomblob(900) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The close moves the log into the file, so the damage below hits pages that no log entry can
    // cover.
    CloseDatabase();
    QFile book(userDatabase());
    ASSERT_TRUE(book.open(QIODevice::ReadWrite));
    book.seek(book.size() - 2048);
    book.write(QByteArray(16, '\x5a'));
    book.close();
    ASSERT_TRUE(OpenDatabase(0)) << "the open reads the schema only";

    QString error;
    EXPECT_EQ(AutoBackupDatabase(false, &error), AutoBackupDatabaseDamaged);
    // The text must name the user database and call it damaged. Mentioning the ".new" file would
    // send the user looking at the backup folder instead.
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(userDatabase()))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("已损坏"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral(".new"))) << error.toStdString();
    EXPECT_EQ(readFile(copy(QStringLiteral("Larkmere_1.mdb"))), "one");
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // The same damaged file opened without complaint before the backup. The failed backup makes
    // this open check the book more thoroughly and refuse it.
    EXPECT_FALSE(OpenDatabase(0));
    EXPECT_EQ(LastOpenProblem(), DatabaseProblem::Damaged);
}
