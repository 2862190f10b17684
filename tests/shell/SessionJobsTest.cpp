/*
 * Runs the background jobs of a logged-on session against real but shortened timers: the scheduled
 * bookkeeping, the reminder polling and the update check. Fakes registered in a ModuleRegistry
 * count what SessionJobs asks of them, and a callback collects the commands it sends. Tests start,
 * stop and restart the jobs, then spin the event loop until a count is reached or a quiet stretch
 * has passed. The update tests add a loopback HTTP server and follow an answer from the request to
 * the dialog and the launched updater.
 */
#include "foundation/settings/SettingKeys.h"
#include "shell/CDetectUpdateVersion.h"
#include "shell/DesktopLauncher.h"
#include "shell/ModuleRegistry.h"
#include "shell/SessionJobs.h"
#include "support/LoopbackHttpServer.h"
#include "support/Screenshot.h"
#include "support/TestFolders.h"

#include "controls/buttons/ButtonST.h"
#include "controls/editor/CImageEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Counts into an int owned by the fixture, because the registry takes ownership of the executor
// itself. The run is over as soon as Execute returns.
struct CountingPlans : PlanExecutor
{
    int* runs;
    explicit CountingPlans(int* counter) : runs(counter) {}
    void Execute() override { ++*runs; }
};

// Reports whatever the test puts into due and counts how often it was asked, which makes the
// polling visible.
struct FakeReminders : ReminderService
{
    int checks = 0;
    bool due = false;
    QList<QElapsedTimer> at;
    bool IsAnythingDue() override
    {
        ++checks;
        return due;
    }
    // A new window without a parent at each call, which the caller has to dispose of.
    QWidget* CreateReminderWindow() override { return new QWidget; }
};

// Milliseconds: short enough for a quick test, yet far enough apart that a first check and a
// periodic one can be told from each other.
constexpr int kDelay = 150;
constexpr int kPeriod = 500;

class SessionJobsTest : public ProgramTest
{
protected:
    ModuleRegistry modules;
    // Borrowed: the registry owns the object, so the pointer is good for as long as the service
    // stays registered.
    FakeReminders* reminders = nullptr;
    int planRuns = 0;
    QList<int> commands;
    std::unique_ptr<SessionJobs> jobs;

    void SetUp() override
    {
        auto fake = std::make_unique<FakeReminders>();
        // Taken before the move, after which the unique_ptr is empty.
        reminders = fake.get();
        modules.SetReminderService(std::move(fake));
        modules.SetPlanExecutor(std::make_unique<CountingPlans>(&planRuns));
        // Commands meant for the main window end up in a list, so that a test can check both which
        // were sent and how often.
        jobs = std::make_unique<SessionJobs>(modules, [this](int id) { commands << id; });
        jobs->SetTimings({kDelay, kDelay, kPeriod});
    }
    // The jobs go first, while the registry and the members their callback writes to still exist.
    // In the derived fixture this also ends them before the server is destroyed.
    void TearDown() override { jobs.reset(); }
};

TEST_F(SessionJobsTest, FirstReminderCheckAfterTheDelayThenOnePerPeriod)
{
    QElapsedTimer clock;
    // Started before the jobs, so the measured time cannot come out shorter than their own wait.
    clock.start();
    jobs->StartAll();
    EXPECT_EQ(reminders->checks, 0);
    QTRY_COMPARE_WITH_TIMEOUT(reminders->checks, 1, 5000);
    // Lower bounds with a tenth of tolerance for coarse timers: 135 ms here, then 585 and 1035 ms.
    // Being late is allowed, up to the 5 second timeout, so a slow machine does not fail the test.
    EXPECT_GE(clock.elapsed(), kDelay * 9 / 10);
    QTRY_COMPARE_WITH_TIMEOUT(reminders->checks, 2, 5000);
    EXPECT_GE(clock.elapsed(), (kDelay + kPeriod) * 9 / 10);
    QTRY_COMPARE_WITH_TIMEOUT(reminders->checks, 3, 5000);
    EXPECT_GE(clock.elapsed(), (kDelay + 2 * kPeriod) * 9 / 10);
    // The scheduled bookkeeping ran once and asked the home page to reload once.
    EXPECT_EQ(planRuns, 1);
    EXPECT_EQ(commands, QList<int>{1199});
}

TEST_F(SessionJobsTest, AStopDuringTheFirstWaitEndsEverythingBeforeItRan)
{
    // Without this setting no update check would be pending, and the expectations on it would say
    // nothing.
    WriteSetting(SettingKeys::AutoUpdate, 1);
    jobs->StartAll();
    EXPECT_TRUE(jobs->IsPolling());
    EXPECT_TRUE(jobs->IsUpdateCheckPending());
    jobs->StopAll();
    EXPECT_FALSE(jobs->IsPolling());
    EXPECT_FALSE(jobs->IsUpdateCheckPending());
    // 650 ms covers the first delay and a whole period, so a timer that survived the stop would
    // have fired by now.
    QTest::qWait(kDelay + kPeriod);
    EXPECT_EQ(reminders->checks, 0);
    EXPECT_EQ(planRuns, 0);
    EXPECT_TRUE(commands.isEmpty());

    // What was stopped unfinished starts again, with its full delay.
    jobs->RestartStopped();
    EXPECT_TRUE(jobs->IsPolling());
    EXPECT_TRUE(jobs->IsUpdateCheckPending());
    QTRY_COMPARE_WITH_TIMEOUT(planRuns, 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(reminders->checks, 1, 5000);
}

// A run that waits on a window of its own: it returns at once and finishes when told.
struct WaitingPlans : PlanExecutor
{
    int runs = 0;
    int stops = 0;
    std::function<void()> finish;
    void Execute() override { ++runs; }
    // Keeps the callback, so the test decides when the run ends; until then the jobs must treat it
    // as still running.
    void Start(std::function<void()> finished) override
    {
        ++runs;
        finish = std::move(finished);
    }
    void Stop() override
    {
        ++stops;
        // A stopped run forgets its callback, so a test that wants to call it late has to copy it
        // first.
        finish = nullptr;
    }
};

TEST_F(SessionJobsTest, PlanRunWaitingOnItsWindowReloadsTheHomePageWhenOverOrNotAtAllWhenStopped)
{
    auto waiting = std::make_unique<WaitingPlans>();
    WaitingPlans* plans = waiting.get();
    modules.SetPlanExecutor(std::move(waiting));
    jobs->StartAll();
    // finish is set in Start, so this waits until the run has really begun.
    QTRY_VERIFY_WITH_TIMEOUT(plans->finish != nullptr, 5000);
    EXPECT_TRUE(commands.isEmpty());
    // Copied before the stop, which clears the original; calling it later plays a window that
    // closes after the session has ended.
    std::function<void()> late = plans->finish;
    jobs->StopAll();
    EXPECT_EQ(plans->stops, 1);
    late(); // a run that ends after the session: no reload
    EXPECT_TRUE(commands.isEmpty());

    // A cancelled re-logon runs the plans again; this time the window is closed.
    jobs->RestartStopped();
    // The count goes on from the stopped run, so 2 means one new start.
    QTRY_COMPARE_WITH_TIMEOUT(plans->runs, 2, 5000);
    plans->finish();
    EXPECT_EQ(commands, QList<int>{1199});
    jobs->StopAll();
    // Still the one stop from before: a run that has already finished is not stopped again.
    EXPECT_EQ(plans->stops, 1); // nothing was running
}

TEST_F(SessionJobsTest, JobWindowsWaitForAModalDialogThenComeOneAtATime)
{
    auto waiting = std::make_unique<WaitingPlans>();
    WaitingPlans* plans = waiting.get();
    modules.SetPlanExecutor(std::move(waiting));
    // Both jobs now have a window to show, so their order can be observed.
    reminders->due = true;
    // The daily tip at logon: modal, shown right after the jobs start.
    QDialog tip;
    tip.setWindowModality(Qt::ApplicationModal);
    jobs->StartAll();
    tip.show();
    // If the tip were not the active modal window, the quiet wait below would prove nothing.
    ASSERT_EQ(QApplication::activeModalWidget(), &tip);
    // 450 ms, three times the delay, so both jobs have come due and are being held back.
    QTest::qWait(3 * kDelay);
    EXPECT_EQ(plans->runs, 0);
    // The service is not even asked while a modal dialog is open.
    EXPECT_EQ(reminders->checks, 0);
    EXPECT_TRUE(jobs->IsWaitingForWindows());

    // Closed: the plan run goes first; the reminder waits while the run's window is open.
    tip.accept();
    QTRY_COMPARE_WITH_TIMEOUT(plans->runs, 1, 5000);
    QTest::qWait(2 * kDelay);
    // The tip is gone, but the plan run has not called finish yet, so the reminder keeps waiting.
    EXPECT_EQ(jobs->ReminderWindow(), nullptr);
    plans->finish();
    QTRY_VERIFY_WITH_TIMEOUT(jobs->ReminderWindow() != nullptr, 5000);
    EXPECT_FALSE(jobs->IsWaitingForWindows());
    EXPECT_EQ(commands, QList<int>{1199});

    // A stop while the plans wait: a cancelled re-logon starts them again.
    jobs->ReminderWindow()->close();
    tip.show();
    jobs->StartAll();
    QTRY_VERIFY_WITH_TIMEOUT(jobs->IsWaitingForWindows(), 5000);
    jobs->StopAll();
    EXPECT_FALSE(jobs->IsWaitingForWindows());
    tip.accept();
    jobs->RestartStopped();
    // The waiting run was stopped before it began, so this is the second run in total, not the
    // third.
    QTRY_COMPARE_WITH_TIMEOUT(plans->runs, 2, 5000);
}

TEST_F(SessionJobsTest, StartingAgainLeavesOnePoller)
{
    jobs->StartAll();
    jobs->StartAll(); // a re-logon
    QTRY_COMPARE_WITH_TIMEOUT(reminders->checks, 1, 5000);
    // Half a period after the first check, well between two beats. A second poller left over from
    // the first start would already have raised the count.
    QTest::qWait(kPeriod / 2);
    EXPECT_EQ(reminders->checks, 1);
    QTRY_COMPARE_WITH_TIMEOUT(reminders->checks, 2, 5000);
    QTest::qWait(kPeriod / 2);
    EXPECT_EQ(reminders->checks, 2);
    // The second start replaced the first one's pending plan run instead of adding another.
    EXPECT_EQ(planRuns, 1);
}

TEST_F(SessionJobsTest, AnOpenReminderSuspendsPollingUntilItIsClosed)
{
    reminders->due = true;
    jobs->StartAll();
    QTRY_VERIFY_WITH_TIMEOUT(jobs->ReminderWindow() != nullptr, 5000);
    // QPointer turns null when the window is destroyed, so the checks below can tell a deleted
    // window from a hidden one.
    QPointer<QWidget> window = jobs->ReminderWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), nullptr);
    // Two whole periods pass without a further check, so polling rests while the reminder is open.
    QTest::qWait(2 * kPeriod);
    EXPECT_EQ(reminders->checks, 1);

    reminders->due = false;
    window->close();
    QTRY_VERIFY(window.isNull());
    // Closing the window sets the polling going again; with nothing due, this check opens no new
    // one.
    QTRY_COMPARE_WITH_TIMEOUT(reminders->checks, 2, 5000);

    // A session end closes a pop-up that is open.
    reminders->due = true;
    QTRY_VERIFY_WITH_TIMEOUT(jobs->ReminderWindow() != nullptr, 5000);
    window = jobs->ReminderWindow();
    jobs->StopAll();
    QTRY_VERIFY(window.isNull());
    QTest::qWait(kPeriod);
    // The third check opened the second window; after the stop no more follow.
    EXPECT_EQ(reminders->checks, 3);
}

TEST_F(SessionJobsTest, WithoutRegisteredServicesTheJobsDoNothing)
{
    ModuleRegistry empty;
    SessionJobs bare(empty, [this](int id) { commands << id; });
    // With 10 ms timings the jobs come due several times within the 100 ms wait, so the missing
    // services are really met. Polling goes on, but nothing is sent or shown.
    bare.SetTimings({kDelay, 10, 10});
    bare.StartAll();
    QTest::qWait(100);
    EXPECT_TRUE(bare.IsPolling());
    EXPECT_TRUE(commands.isEmpty());
    EXPECT_EQ(bare.ReminderWindow(), nullptr);
}

// ---- The update check against a server on the loopback address ----

class UpdateCheckTest : public SessionJobsTest
{
protected:
    LoopbackHttpServer server;
    const QString indexPath = QStringLiteral("/Update/Cotekeep/Update.inf");

    void SetUp() override
    {
        // The base fixture creates the jobs, and the settings written below are in place before a
        // test starts them.
        SessionJobsTest::SetUp();
        ASSERT_TRUE(server.isListening());
        WriteSettingText(SettingKeys::UpdateServer, server.url(QString()).toString());
        WriteSetting(SettingKeys::AutoUpdate, 1);
        // The installed main program is 5.15.
        programFolder.touch(QStringLiteral("Cotekeep"), QByteArray("\x7f" "ELF...BRAMBLECOTE-PRODUCT-VERSION=5.1.5.0"));
    }

    // Builds an index in which a closing bracket ends each value, so the description can run over
    // two lines. The version is the part that varies between tests.
    static QByteArray index(const char* version)
    {
        return QStringLiteral("Version=%1]\nDate=2026-12-01]\nDescription=1. 账本可以按月份筛选。\n2. 修正了提醒的时间。]\n"
                              "File=Cotekeep,\nCheckNumber=123]\nFile=Help/index.html,\nCheckNumber=-5]\n")
            .arg(QLatin1String(version))
            .toUtf8();
    }

    UpdateChecker::Result check()
    {
        // The spy is connected before the jobs start, so the signal cannot be missed. Without a
        // signal the result is Failed too, but the expectation on wait has then already failed the
        // test, so a timeout does not pass for a rejected answer.
        QSignalSpy finished(jobs.get(), &SessionJobs::updateCheckFinished);
        jobs->StartAll();
        EXPECT_TRUE(finished.wait(10000));
        return finished.isEmpty() ? UpdateChecker::Failed : finished.first().first().value<UpdateChecker::Result>();
    }
};

TEST_F(UpdateCheckTest, NewerIndexShowsTheDialogAndOkStartsTheUpdaterFromTheProgramFolder)
{
    server.serve(indexPath, index("5.16"));
    // Records the launch request, so the test can check the program and its arguments; it has to
    // exist before OK is clicked.
    LauncherScript launcher;
    EXPECT_EQ(check(), UpdateChecker::Newer);
    EXPECT_EQ(server.requests(), QStringList{indexPath});
    // Read and removed from the Temp folder.
    EXPECT_FALSE(QFile::exists(programFolder.filePath(QStringLiteral("Temp/Update.inf"))));

    QPointer<CDetectUpdateVersion> dialog = jobs->UpdateDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("软件升级"));
    EXPECT_EQ(dialog->versionLabel()->text(), QStringLiteral("检测到了新版本 5.16"));
    EXPECT_EQ(dialog->autoCheckBox()->text(), QStringLiteral("Bramblecote启动后自动检测是否有升级版本"));
    EXPECT_TRUE(dialog->autoCheckBox()->isChecked());
    // Line ends are brought to one form first, because the editor may return them as CR LF.
    EXPECT_EQ(dialog->textView()->GetText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QStringLiteral("1. 账本可以按月份筛选。\n2. 修正了提醒的时间。"));
    EXPECT_TRUE(dialog->textView()->IsReadOnly());
    saveScreenshot(dialog, QStringLiteral("update_new_version"));

    dialog->okButton()->click();
    QTRY_VERIFY(dialog.isNull());
    ASSERT_EQ(launcher.requests().size(), 1);
    EXPECT_EQ(launcher.requests().first().program, programFolder.filePath(QStringLiteral("Freshwell")));
    EXPECT_EQ(launcher.requests().first().arguments, QStringList{QStringLiteral("start")});
}

TEST_F(UpdateCheckTest, UntickingAutomaticChecksIsStoredEvenWhenCancelled)
{
    // A version without a minor part: 6 must still count as newer than 5.15.
    server.serve(indexPath, index("6"));
    LauncherScript launcher;
    ASSERT_EQ(check(), UpdateChecker::Newer);
    QPointer<CDetectUpdateVersion> dialog = jobs->UpdateDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->autoCheckBox()->click();
    // Stored by the click itself, before the dialog is closed; the same check after Cancel shows
    // that it is not undone.
    EXPECT_EQ(ReadSetting(SettingKeys::AutoUpdate), 0u);
    dialog->cancelButton()->click();
    QTRY_VERIFY(dialog.isNull());
    EXPECT_TRUE(launcher.requests().isEmpty());
    EXPECT_EQ(ReadSetting(SettingKeys::AutoUpdate), 0u);

    // The next session makes no request at all.
    const int before = server.requestCount();
    jobs->StartAll();
    EXPECT_FALSE(jobs->IsUpdateCheckPending());
    // Twice the delay, so a check that had been scheduled after all would have reached the server.
    QTest::qWait(2 * kDelay);
    EXPECT_EQ(server.requestCount(), before);
}

TEST_F(UpdateCheckTest, SameVersionShowsNothing)
{
    server.serve(indexPath, index("5.15"));
    EXPECT_EQ(check(), UpdateChecker::NotNewer);
    EXPECT_EQ(jobs->UpdateDialog(), nullptr);
}

TEST_F(UpdateCheckTest, BadAnswersFailQuietly)
{
    struct Bad
    {
        const char* name;
        LoopbackHttpServer::Response response;
    };
    LoopbackHttpServer::Response missing;
    missing.status = 404;
    LoopbackHttpServer::Response serverError;
    serverError.status = 500;
    // Except for the bare 404, the answers announce version 9, so one accepted by mistake would
    // come back as Newer and open the dialog.
    serverError.body = index("9");
    LoopbackHttpServer::Response oversize;
    // A valid index padded with 70 KB of spaces, so that nothing but its size can make it fail.
    oversize.body = index("9") + QByteArray(70 * 1024, ' ');
    LoopbackHttpServer::Response cut;
    cut.body = index("9");
    // The answer ends after 40 bytes, in the middle of the index.
    cut.cutAfter = 40;
    LoopbackHttpServer::Response slowOversize;
    slowOversize.body = index("9") + QByteArray(80 * 1024, ' ');
    // Sent in 16 KB pieces, so the excess builds up while the answer is still arriving.
    slowOversize.chunkBytes = 16 * 1024;
    slowOversize.chunkDelayMs = 20;
    LoopbackHttpServer::Response notUtf8;
    // The bytes FF and FE cannot occur in UTF-8. The bracket after them closes the value, so the
    // layout stays intact and the encoding is what fails.
    notUtf8.body = index("9").replace("Date", "Date=\xff\xfe]Dat");
    LoopbackHttpServer::Response badName;
    // A file name that climbs out of the program folder makes the whole index fail, not just that
    // entry.
    badName.body = index("9").replace("Help/index.html", "../index.html");
    for (const Bad& bad : {Bad{"404", missing}, Bad{"500", serverError}, Bad{"Oversize", oversize}, Bad{"Cut", cut},
                           Bad{"SlowOversize", slowOversize}, Bad{"NotUtf8", notUtf8}, Bad{"ParentFolder", badName}}) {
        // Replaces the answer of the previous round; check then starts the jobs again with a
        // request of its own.
        server.respond(indexPath, bad.response);
        EXPECT_EQ(check(), UpdateChecker::Failed) << bad.name;
        EXPECT_EQ(jobs->UpdateDialog(), nullptr) << bad.name;
    }
}
} // namespace
