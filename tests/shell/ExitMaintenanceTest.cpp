/*
 * Tests what is done to the database when the program exits: the automatic backup, the monthly
 * compaction, the reminder to back up by hand, and the closing. The two date decisions are checked
 * as tables. The fixture then runs exits under a fixed clock with scripted dialogs and boxes, and
 * judges them by the backup files and the stored settings. Run closes the database, so a test that
 * needs a second exit opens it again first. Failures are provoked with a faulty SQLite file layer,
 * obstacles in the backup path and a damaged file.
 */
#include "controls/buttons/ButtonST.h"
#include "controls/fields/CComboEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "foundation/db/DatabaseFileCopy.h"
#include "foundation/db/DatabaseMaintenance.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/db/SqliteApi.h"
#include "shell/CManualBackupDB.h"
#include "shell/ExitMaintenance.h"
#include "support/TestDatabase.h"
#include "support/FaultyVfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {
// Local time, because the month that decides on compaction is the user's calendar month.
QDateTime local(int y, int m, int d, int h = 12)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}
// Settings hold times as unsigned 32-bit seconds since the epoch, with 0 standing for never.
quint32 seconds(const QDateTime& t)
{
    return quint32(t.toSecsSinceEpoch());
}

struct CompactCase
{
    const char* name;
    QDateTime compressed; // invalid: never
    QDateTime now;
    bool compact;
};
void PrintTo(const CompactCase& c, std::ostream* os) { *os << c.name; }
class ShouldCompactTable : public ::testing::TestWithParam<CompactCase> {};

TEST_P(ShouldCompactTable, Decides)
{
    const CompactCase& c = GetParam();
    EXPECT_EQ(ExitMaintenance::ShouldCompact(c.compressed.isValid() ? seconds(c.compressed) : 0, c.now), c.compact);
}

// Calendar months are compared, not elapsed time: from 31 March 23:00 to 1 April 00:00 is one hour
// and compacts, while 1 March to 31 March does not. The year counts too, and a clock set back into
// an earlier month also compacts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShouldCompactTable,
    ::testing::Values(CompactCase{"Never", QDateTime(), local(2026, 3, 5), true},
                      CompactCase{"SameMonthLater", local(2026, 3, 1, 0), local(2026, 3, 31, 23), false},
                      CompactCase{"SameDay", local(2026, 3, 5, 8), local(2026, 3, 5, 9), false},
                      CompactCase{"FirstOfNextMonth", local(2026, 3, 31, 23), local(2026, 4, 1, 0), true},
                      CompactCase{"SameMonthAnotherYear", local(2025, 3, 5), local(2026, 3, 5), true},
                      CompactCase{"ClockSetBack", local(2026, 5, 2), local(2026, 4, 30), true}),
    [](const auto& info) { return std::string(info.param.name); });

// last and today are day numbers and frequency is in days. A last of 0 means no day was recorded,
// and a frequency of 0 is taken as 10.
struct ReminderCase
{
    const char* name;
    qint64 last;
    qint64 today;
    quint32 frequency;
    bool due;
};
void PrintTo(const ReminderCase& c, std::ostream* os) { *os << c.name; }
class ManualBackupDueTable : public ::testing::TestWithParam<ReminderCase> {};

TEST_P(ManualBackupDueTable, Decides)
{
    const ReminderCase& c = GetParam();
    EXPECT_EQ(ExitMaintenance::ManualBackupDue(c.last, c.today, c.frequency), c.due);
}

// The reminder is due on the day the interval is reached: 20500 - 20490 = 10 is due, 20500 - 20491
// = 9 is not. A last day in the future is measured the same way, so 10 days ahead is due and 5
// days ahead is not.
INSTANTIATE_TEST_SUITE_P(Cases, ManualBackupDueTable,
                         ::testing::Values(ReminderCase{"NeverChecked", 0, 20500, 10, true},
                                           ReminderCase{"OneDayShort", 20491, 20500, 10, false},
                                           ReminderCase{"ExactlyFrequencyDays", 20490, 20500, 10, true},
                                           ReminderCase{"ExactlyThreeDays", 20497, 20500, 3, true},
                                           ReminderCase{"FrequencyZeroIsTenNine", 20491, 20500, 0, false},
                                           ReminderCase{"FrequencyZeroIsTen", 20490, 20500, 0, true},
                                           ReminderCase{"ClockSetBack", 20510, 20500, 10, true},
                                           ReminderCase{"ClockSetBackLittle", 20505, 20500, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class ExitMaintenanceTest : public DatabaseTest
{
protected:
    // Time stands still unless a test moves it, so a stamp written during Run can be compared with
    // now() for equality.
    FixedClock clock{local(2026, 3, 5, 10)};
    PlainMessageRecorder plain;

    // Number 1 is the latest copy; a backup on a later day moves it to number 2.
    QString backup(int n) const
    {
        return programFolder.filePath(QStringLiteral("Backup/Larkmere_%1.mdb").arg(n));
    }
    static quint32 now() { return quint32(Clock::now().toSecsSinceEpoch()); }
};

TEST_F(ExitMaintenanceTest, FirstExitBacksUpCompactsAndRecordsTheDayWithoutReminder)
{
    DialogScript dialogs;
    ExitMaintenance(nullptr).Run(true);

    EXPECT_TRUE(QFileInfo::exists(backup(1)));
    EXPECT_EQ(ReadSetting(SettingKeys::BackupTime), now());
    EXPECT_EQ(ReadSetting(SettingKeys::CompressTime), now());
    // With no day recorded ManualBackupDue would answer true, yet the first exit asks nothing. It
    // stores today and an interval of 10 days, and the next reminder counts from there.
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupTime), quint32(ExitMaintenance::DayNumber(Clock::now())));
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupFreq), 10u);
    EXPECT_TRUE(dialogs.ran().isEmpty());
    EXPECT_TRUE(plain.texts().isEmpty());
    EXPECT_FALSE(IsDatabaseOpen());
}

TEST_F(ExitMaintenanceTest, CompactsOnlyAtTheFirstExitOfAMonth)
{
    const quint32 earlier = seconds(local(2026, 3, 1, 9));
    // A stamp from the same month must survive the exit unchanged, which shows that no compaction
    // was recorded, while the backup time moves on regardless.
    WriteSetting(SettingKeys::CompressTime, earlier);
    ExitMaintenance(nullptr).Run(true);
    EXPECT_EQ(ReadSetting(SettingKeys::CompressTime), earlier);
    EXPECT_EQ(ReadSetting(SettingKeys::BackupTime), now());

    // 5 March to 1 April is 27 days, past the 10-day interval, so this exit both compacts and
    // reminds.
    clock.set(local(2026, 4, 1, 0));
    ASSERT_TRUE(OpenDatabase(0));
    DialogScript dialogs;
    dialogs.answer(IDCANCEL); // the reminder is due as well
    ExitMaintenance(nullptr).Run(true);
    EXPECT_EQ(dialogs.ran(), QStringList{QStringLiteral("CManualBackupDB")});
    EXPECT_EQ(ReadSetting(SettingKeys::CompressTime), now());
    // Another day: the copies moved up by one.
    EXPECT_TRUE(QFileInfo::exists(backup(2)));
}

TEST_F(ExitMaintenanceTest, FailedCompactionIsRetriedAtTheNextExitAndTheDatabaseIsClosed)
{
    // The disk fills up while the compacted pages are written (the backup copy is made apart
    // from the program's connection, so it still succeeds).
    CloseDatabase();
    // A SQLite connection keeps the file layer it was opened with, so the choice only takes effect
    // through the close before it and the open after it.
    SetDatabaseVfsForTesting(FaultyVfs::name());
    ASSERT_TRUE(OpenDatabase(0));
    // Armed after the open, so that opening the database is not what fails.
    FaultyVfs::failFrom(1);
    ExitMaintenance(nullptr).Run(true);
    // Read before reset() and asserted only once the normal file layer is back; a failed ASSERT
    // returns at once and would otherwise leave the faulty layer to later tests.
    const bool failed = FaultyVfs::hasFailed();
    FaultyVfs::reset();
    SetDatabaseVfsForTesting({});
    ASSERT_TRUE(failed);

    ASSERT_EQ(plain.texts().size(), 1);
    EXPECT_TRUE(plain.texts().first().startsWith(QStringLiteral("数据库操作失败！")));
    // The stamp stays 0, so ShouldCompact still answers true and the second exit below compacts.
    EXPECT_EQ(ReadSetting(SettingKeys::CompressTime), 0u);
    EXPECT_EQ(ReadSetting(SettingKeys::BackupTime), now());
    EXPECT_FALSE(IsDatabaseOpen());

    ASSERT_TRUE(OpenDatabase(0));
    ExitMaintenance(nullptr).Run(true);
    EXPECT_EQ(ReadSetting(SettingKeys::CompressTime), now());
}

// The copy itself fails (a folder stands where it is written): the box says which file and why.
TEST_F(ExitMaintenanceTest, FailedBackupCopySaysWhy)
{
    ASSERT_TRUE(QDir().mkpath(programFolder.filePath(QStringLiteral("Backup/Larkmere_1.mdb.new"))));
    MessageBoxScript boxes;
    boxes.answer(IDOK);
    ExitMaintenance(nullptr).Run(true);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Larkmere_1.mdb.new"))) << qPrintable(boxes.last().text);
    // A copy that failed under its .new name must not leave a Larkmere_1.mdb that could pass for a
    // backup.
    EXPECT_FALSE(QFileInfo::exists(backup(1)));
}

TEST_F(ExitMaintenanceTest, FailedBackupSaysSoAndKeepsTheLastBackupTime)
{
    // An ordinary file is configured as the backup folder, so nothing can be created below it.
    // RetainFile is 3, which keeps the automatic backup switched on.
    programFolder.touch(QStringLiteral("NotAFolder"), "x");
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Backup_Setting (Dir, RetainFile) VALUES (%s, 3)"),
                           {SqlArg::Text(programFolder.filePath(QStringLiteral("NotAFolder")))}));
    // A recognisable old value, to show that a failed backup leaves the stamp alone rather than
    // clearing it.
    WriteSetting(SettingKeys::BackupTime, 1000);
    MessageBoxScript boxes;
    boxes.answer(IDOK);
    ExitMaintenance(nullptr).Run(true);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("数据库自动备份失败！")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("NotAFolder"))) << qPrintable(boxes.last().text);
    EXPECT_EQ(ReadSetting(SettingKeys::BackupTime), 1000u);
    EXPECT_FALSE(IsDatabaseOpen());

    // Switched off is no failure: nothing is said, and no backup time is recorded either.
    ASSERT_TRUE(OpenDatabase(0));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Backup_Setting SET RetainFile = 0")));
    ExitMaintenance(nullptr).Run(true);
    // The script still holds the box from the first exit, so a count of 1 means that this exit
    // showed none.
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(ReadSetting(SettingKeys::BackupTime), 1000u);
}

TEST_F(ExitMaintenanceTest, WithoutTheUserDatabaseTheExitOnlyCloses)
{
    // With false, Run skips backup, compaction and reminder: not even the Backup folder is created
    // and the stamps stay 0.
    ExitMaintenance(nullptr).Run(false);
    EXPECT_FALSE(IsDatabaseOpen());
    EXPECT_FALSE(QFileInfo::exists(programFolder.filePath(QStringLiteral("Backup"))));
    EXPECT_EQ(ReadSetting(SettingKeys::BackupTime), 0u);
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupTime), 0u);
}

TEST_F(ExitMaintenanceTest, ReminderComesAfterTheIntervalAndKeepsTheChoiceMadeOnCancel)
{
    const qint64 today = ExitMaintenance::DayNumber(Clock::now());
    // Nine days ago with a frequency of 0, which counts as 10, is one day short, so the check must
    // neither ask nor change the stored day.
    WriteSetting(SettingKeys::ManualBackupTime, quint32(today - 9));
    WriteSetting(SettingKeys::ManualBackupFreq, 0);
    DialogScript dialogs;
    ExitMaintenance(nullptr).CheckManualBackup();
    EXPECT_TRUE(dialogs.ran().isEmpty());
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupTime), quint32(today - 9));

    clock.advanceDays(1);
    // The function stands in for the user while the dialog is up. The cast relies on
    // CheckManualBackup opening a CManualBackupDB, which the recorded name confirms afterwards.
    dialogs.next([](COwnDialog& dialog) {
        auto& reminder = static_cast<CManualBackupDB&>(dialog);
        EXPECT_EQ(reminder.daysLine()->text(), QStringLiteral("    您好，您有10天没有备份数据库文件了。"));
        QString chosen;
        reminder.intervalField()->GetCurSelText(chosen);
        EXPECT_EQ(chosen, QStringLiteral("10天"));
        // Entry 5 is the 30-day choice, as the stored frequency shows below.
        reminder.intervalField()->SetCurSel(5);
        reminder.cancelButton()->click();
    });
    ExitMaintenance(nullptr).CheckManualBackup();
    EXPECT_EQ(dialogs.ran(), QStringList{QStringLiteral("CManualBackupDB")});
    // Cancel still stores the day and the chosen interval, so the next reminder is due 30 days
    // after this one, not at the next exit.
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupTime), quint32(today + 1));
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupFreq), 30u);
}
} // namespace

// The exit backup reads every page and finds the book damaged behind a clean close: the box names
// the book, not the backup folder, and offers the newest sound backup, restored on 是; the
// damaged book is not compacted.
TEST_F(ExitMaintenanceTest, DamagedBookFoundByTheBackupOffersTheNewestSoundOne)
{
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    ASSERT_TRUE(QDir().mkpath(programFolder.filePath(QStringLiteral("Backup"))));
    // Taken before the damage and the only backup in the folder, so this is the copy that has to
    // be offered.
    ASSERT_TRUE(CopyDatabaseFile(database, backup(2)));
    // 300 rows of 900 random bytes add about 270,000 bytes, so the end of the file holds table
    // content. Damage there leaves the database able to open.
    ASSERT_EQ(sqlite3_exec(GetDatabaseHandle(),
                           "CREATE TABLE Extra (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 300) INSERT INTO Extra SELECT randomblob(900) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    CloseDatabase();
    QFile book(database);
    ASSERT_TRUE(book.open(QIODevice::ReadWrite));
    // The connection is closed by now, so the 16 bytes go straight into the file, 2048 bytes
    // before its end, with no cached page to overwrite them.
    book.seek(book.size() - 2048);
    book.write(QByteArray(16, '\x5a'));
    book.close();
    ASSERT_TRUE(OpenDatabase(0));

    MessageBoxScript boxes;
    // Queued before Run, because the box appears in the middle of the exit; yes accepts the
    // restore.
    boxes.answer(IDYES);
    ExitMaintenance(nullptr).Run(true);
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("数据库自动备份失败！"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(database) + QStringLiteral("”已损坏"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Larkmere_2.mdb"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("备份文件夹"))) << qPrintable(text);
    EXPECT_TRUE(CheckDatabaseFile(database)) << "the sound backup took its place";
    EXPECT_TRUE(QFileInfo::exists(RestoreSafetyCopyPath()));
    // The restored book has not been compacted either; with the stamp at 0 the next exit will do
    // it.
    EXPECT_EQ(ReadSetting(SettingKeys::CompressTime), 0u);
    EXPECT_EQ(ReadSetting(SettingKeys::BackupTime), 0u);
    EXPECT_FALSE(IsDatabaseOpen());
}
