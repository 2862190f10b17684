#include "TestFrame.h"
#include "TestPanel.h"
#include "controls/fields/CComboEx.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "foundation/db/DatabaseFileCopy.h"
#include "foundation/settings/SettingKeys.h"
#include "shell/CMainFrame.h"
#include "shell/CManualBackupDB.h"
#include "shell/CUserLogon.h"
#include "shell/DesktopLauncher.h"
#include "shell/SessionJobs.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Counts the checks in an int of the fixture, because the frame owns the service and destroys it,
// while the count is still read after the frame is gone. Reporting nothing due keeps reminder
// windows out of the tests.
struct CountingReminders : ReminderService
{
    int* checks;
    explicit CountingReminders(int* counter) : checks(counter) {}
    bool IsAnythingDue() override
    {
        // Every check finds the connection open: no job runs after the exit closed it.
        EXPECT_TRUE(IsDatabaseOpen());
        ++*checks;
        return false;
    }
    QWidget* CreateReminderWindow() override { return nullptr; }
};

struct CountingPlans : PlanExecutor
{
    int* runs;
    explicit CountingPlans(int* counter) : runs(counter) {}
    void Execute() override { ++*runs; }
};

// Used for all three job timings. The waits below are fractions or multiples of it, so they stay
// in proportion if it changes.
constexpr int kPeriod = 400;

class MainFrameJobsTest : public DatabaseTest
{
protected:
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(18, 0))};
    int checks = 0;
    int planRuns = 0;
    QList<int> homeOpens;

    std::unique_ptr<TestFrame> makeFrame()
    {
        auto frame = std::make_unique<TestFrame>();
        frame->Modules().RegisterPanel(PanelKind::Home, [this] {
            auto panel = std::make_unique<RecordingHome>(&homeOpens);
            return std::unique_ptr<CCkCtrlWnd>(std::move(panel));
        });
        frame->Modules().SetReminderService(std::make_unique<CountingReminders>(&checks));
        frame->Modules().SetPlanExecutor(std::make_unique<CountingPlans>(&planRuns));
        frame->Jobs().SetTimings({kPeriod, kPeriod, kPeriod});
        frame->resize(1000, 680);
        frame->show();
        return frame;
    }

    // Logs command 1199 and takes it as handled; other commands go on to TestPanel. The log lies
    // in the fixture and so survives a change of panel.
    struct RecordingHome : TestPanel
    {
        QList<int>* log;
        explicit RecordingHome(QList<int>* opens) : TestPanel(QStringLiteral("首页")), log(opens) {}
        bool OnCommand(int id) override
        {
            if (id == 1199) {
                log->append(id);
                return true;
            }
            return TestPanel::OnCommand(id);
        }
    };

    // Copy n of the user database. 1 is the newest; the next day's backup moves it to 2.
    QString backup(int n) const { return programFolder.filePath(QStringLiteral("Backup/Larkmere_%1.mdb").arg(n)); }
};

TEST_F(MainFrameJobsTest, SessionStartsTheJobsAndTheHomePageHearsOfTheBookingsOnce)
{
    auto frame = makeFrame();
    frame->SetRequestedUser(1);
    frame->StartUserSession();
    EXPECT_TRUE(frame->Jobs().IsPolling());
    QTRY_COMPARE(planRuns, 1);
    // The comparison is with the whole list, so a second 1199 would fail as well as none.
    EXPECT_EQ(homeOpens, QList<int>{1199});
    QTRY_COMPARE_WITH_TIMEOUT(checks, 1, 5000);
}

TEST_F(MainFrameJobsTest, ARelogonStopsThePollerAndACancelledOneStartsItAgain)
{
    auto frame = makeFrame();
    frame->SetRequestedUser(1);
    frame->StartUserSession();
    // Starts as true, so the test also fails if the logon hook is never called.
    bool pollingDuringLogon = true;
    frame->logon = [&](CUserLogon&) {
        pollingDuringLogon = frame->Jobs().IsPolling();
        return int(QDialog::Rejected);
    };
    frame->Relogon();
    EXPECT_FALSE(pollingDuringLogon);
    EXPECT_TRUE(frame->Jobs().IsPolling());

    // A logon that goes through: one poller for the new session, not two.
    frame->logon = [](CUserLogon& dialog) {
        dialog.userField()->SetCurSel(0);
        dialog.Logon();
        return dialog.result();
    };
    frame->Relogon();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Bramblecote5.15  -  管理员"));
    // Counting starts afresh for the new session. After the first check, half a period (200 ms of
    // 400) passes without another being due, so a second count here would come from a poller left
    // over from the old session.
    checks = 0;
    QTRY_COMPARE_WITH_TIMEOUT(checks, 1, 5000);
    QTest::qWait(kPeriod / 2);
    EXPECT_EQ(checks, 1);
}

TEST_F(MainFrameJobsTest, CommandStartsTheUpdaterByItsPathInTheProgramFolder)
{
    auto frame = makeFrame();
    frame->SetRequestedUser(1);
    frame->StartUserSession();
    // Records the request in place of starting a program, so the path and the arguments can be
    // compared.
    LauncherScript launcher;
    frame->ExecuteCommand(CMainFrame::StartUpdaterCommand);
    ASSERT_EQ(launcher.requests().size(), 1);
    EXPECT_EQ(launcher.requests().first().program, programFolder.filePath(QStringLiteral("Freshwell")));
    EXPECT_EQ(launcher.requests().first().arguments, QStringList{QStringLiteral("start")});
}

TEST_F(MainFrameJobsTest, ExitWithTheUserDatabaseLeavesABackupAndRemindsTenDaysLater)
{
    // Lives outside the block so that it covers both exits: the first must show no dialog, the
    // second exactly one.
    DialogScript dialogs;
    {
        auto frame = makeFrame();
        frame->SetRequestedUser(1);
        frame->StartUserSession();
        EXPECT_TRUE(frame->close());
        // The jobs stopped before the backup; the session ended and the connection is closed.
        EXPECT_FALSE(frame->Jobs().IsPolling());
        EXPECT_FALSE(IsDatabaseOpen());
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Bramblecote"));
        EXPECT_EQ(frame->CurrentPanel(), nullptr);
        // Two full periods without a new check show that the jobs really stopped, and not merely
        // that none was due yet.
        const int before = checks;
        QTest::qWait(2 * kPeriod);
        EXPECT_EQ(checks, before);
    }
    EXPECT_TRUE(QFileInfo::exists(backup(1)));
    EXPECT_TRUE(CheckDatabaseFile(backup(1)));
    EXPECT_TRUE(dialogs.ran().isEmpty());
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupFreq), 10u);

    clock.advanceDays(10);
    // The first exit closed the connection, and the new session needs it open.
    ASSERT_TRUE(OpenDatabase(0));
    // Queued before close(), because the dialog runs inside that call. The cast relies on the
    // dialog being CManualBackupDB, which the list of names below confirms.
    dialogs.next([](COwnDialog& dialog) {
        auto& reminder = static_cast<CManualBackupDB&>(dialog);
        EXPECT_EQ(reminder.daysLine()->text(), QStringLiteral("    您好，您有10天没有备份数据库文件了。"));
        saveScreenshot(&reminder, QStringLiteral("manual_backup_at_exit"));
        reminder.cancelButton()->click();
    });
    auto frame = makeFrame();
    frame->SetRequestedUser(1);
    frame->StartUserSession();
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(dialogs.ran(), QStringList{QStringLiteral("CManualBackupDB")});
    // Another day: the first copy moved up.
    EXPECT_TRUE(QFileInfo::exists(backup(2)));
    EXPECT_FALSE(IsDatabaseOpen());
}

TEST_F(MainFrameJobsTest, ExitWithTheSampleDatabaseLeavesItUntouched)
{
    ASSERT_TRUE(CreateTestDatabase(1));
    ASSERT_TRUE(OpenDatabase(1));
    const QString sample = programFolder.filePath(QStringLiteral("CKSample.mdb"));
    auto frame = makeFrame();
    frame->SetDemoDatabase(true);
    frame->SetRequestedUser(1);
    frame->StartUserSession();
    // The connection is closed while the file is read and opened again for the exit. The bytes are
    // taken after the session start, so the comparison measures the exit alone.
    CloseDatabase();
    QFile file(sample);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_TRUE(OpenDatabase(1));

    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(IsDatabaseOpen());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_FALSE(QFileInfo::exists(programFolder.filePath(QStringLiteral("Backup"))));
    // Neither backup time was written: an exit from the sample must not count as a backup of the
    // user's own data.
    EXPECT_EQ(ReadSetting(SettingKeys::BackupTime), 0u);
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupTime), 0u);
}
} // namespace
