/*
 * Runs the program's start and end against databases made anew for each test. Most tests build the
 * application inside the test process, call InitInstance with the logon replaced or scripted, look
 * at the boxes, files and main window it leaves, and finish with ExitInstance. One test starts the
 * built program twice as real processes and follows their logs. The runtime folder is shared by
 * the copies within a test, so they meet through its lock and socket, and it keeps them apart from
 * a copy running on the machine. Scripts for boxes and dialogs have to be in place before the call
 * that opens these.
 */
#include "controls/fields/CComboEx.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/OwnDialog.h"
#include "foundation/settings/InstanceChannel.h"
#include "shell/PanelCommands.h"
#include "shell/SingleInstanceGuard.h"
#include "support/CloseRequest.h"
#include "foundation/UpdateJournal.h"
#include "foundation/db/Database.h"
#include "foundation/db/OpenMarker.h"
#include "foundation/db/DatabaseFileCopy.h"
#include "foundation/db/DatabaseMaintenance.h"
#include "foundation/db/PlainMessage.h"
#include "shell/CCotekeepApp.h"
#include "shell/CMainFrame.h"
#include "shell/CUserLogon.h"
#include "shell/ThemeColors.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QLocalSocket>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The application with its logon dialog run by a function of the test. The dialog is shown but
// enters no modal loop, so the function's return value decides how the start goes on.
class TestApp : public CCotekeepApp
{
public:
    using CCotekeepApp::CCotekeepApp;
    // Must be set before InitInstance reaches the logon: calling an empty std::function throws.
    std::function<int(CUserLogon&)> logon;

protected:
    int RunLogonDialog(CUserLogon& dialog) override
    {
        dialog.show();
        const int result = logon(dialog);
        dialog.hide();
        return result;
    }
};

class StartupTest : public ProgramTest
{
protected:
    // Holds the lock and the socket, and for started processes the configuration too. Being a
    // member, it outlives the applications and processes that the tests create.
    QTemporaryDir runtime;

    void SetUp() override
    {
        // The data layer keeps state across tests within the process, so it is reset before the
        // databases are made and again in TearDown.
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(0));
        ASSERT_TRUE(CreateTestDatabase(1));
    }
    void TearDown() override { ResetDataLayerForTesting(); }

    // The environment for a real copy of the program: no display needed, its start logged, and its
    // runtime and configuration folders inside the test's own. Two processes given this
    // environment find each other and no other copy.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Turns on the debug lines of the start, which waitForLog looks for; without them the
        // waiting would run to its limit.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("cotekeep.startup.debug=true"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("config")));
        return env;
    }

    // Reads the program's log until the line appears or the time is up.
    static bool waitForLog(QProcess& process, QByteArray& log, const QByteArray& line, int ms = 20000)
    {
        QDeadlineTimer deadline(ms);
        // The log is appended to across calls, so a line that arrived during an earlier wait is
        // found at once. The loop also ends early when the process does, rather than using up the
        // whole limit.
        while (!log.contains(line) && !deadline.hasExpired()) {
            // Waits in short slices: this call watches the read channel, by default standard
            // output, while the log comes on standard error. After at most 200 ms the log is read
            // in any case.
            process.waitForReadyRead(200);
            log += process.readAllStandardError();
            if (process.state() == QProcess::NotRunning) {
                // The process may have written its last lines between the read above and its end,
                // so what is left is fetched once more.
                log += process.readAllStandardError();
                break;
            }
        }
        return log.contains(line);
    }
};
} // namespace

TEST_F(StartupTest, LogonStartsTheSessionAndCancellingEndsTheProgram)
{
    {
        // The block ends the first application before the next one is built with the same name and
        // folder; otherwise the second would be a later start.
        TestApp app(QStringLiteral("startup-test"), runtime.path());
        // As a fresh process has it: dialogs in the system's grey.
        SetThemeBackColor(RGB(240, 240, 240));
        SetThemeButtonColor(RGB(240, 240, 240));
        app.logon = [](CUserLogon& dialog) {
            EXPECT_EQ(dialog.userField()->GetCount(), 1); // the user database's administrator
            // The first logon dialog is themed as the later ones are.
            const ThemeColors theme = ThemeColors::Defaults();
            // The greys set above differ from what a themed start leaves, so equality here shows
            // that InitInstance set the theme before it opened the dialog.
            EXPECT_EQ(ThemeBackColor(), theme.color[ThemeColors::BK]);
            EXPECT_EQ(ThemeButtonColor(), theme.color[ThemeColors::Btn]);
            dialog.show();
            saveScreenshot(&dialog, QStringLiteral("logon_dialog_first"));
            // Logs on with what the dialog already holds. No modal loop hands back a result, so it
            // is read from the dialog itself.
            dialog.Logon();
            return dialog.result();
        };
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(app.MainFrame(), nullptr);
        EXPECT_TRUE(app.MainFrame()->isVisible());
        EXPECT_EQ(app.MainFrame()->windowTitle(), QStringLiteral("Bramblecote5.15  -  管理员"));
        EXPECT_FALSE(app.MainFrame()->IsSampleDatabase());
        // The exit code passes through unchanged, and the call closes the database, which the next
        // line checks.
        EXPECT_EQ(app.ExitInstance(3), 3);
        EXPECT_FALSE(IsDatabaseOpen());
    }
    {
        TestApp app(QStringLiteral("startup-test"), runtime.path());
        app.logon = [](CUserLogon&) { return int(QDialog::Rejected); };
        // A cancelled logon must leave neither a main window nor an open database behind.
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(app.MainFrame(), nullptr);
        EXPECT_FALSE(IsDatabaseOpen());
        app.ExitInstance(0);
    }
}

TEST_F(StartupTest, ASecondStartEndsAndAsksTheFirstForItsWindow)
{
    QProcess first;
    first.setProcessEnvironment(programEnvironment());
    first.start(QStringLiteral(COTEKEEP_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    QByteArray firstLog;
    // The second copy may not start earlier: the log line shows that the first has got as far as
    // its logon, so which of the two is first is settled.
    ASSERT_TRUE(waitForLog(first, firstLog, "logon dialog shown")) << firstLog.toStdString();

    QProcess second;
    second.setProcessEnvironment(programEnvironment());
    second.start(QStringLiteral(COTEKEEP_PROGRAM), {});
    // Blocking is harmless here, as the first copy answers from its own process and does not need
    // this thread's event loop.
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    const QByteArray secondLog = second.readAllStandardError();
    EXPECT_TRUE(secondLog.contains("another copy runs")) << secondLog.toStdString();
    // The second copy has to give way before its own logon, not after it.
    EXPECT_FALSE(secondLog.contains("logon dialog shown"));

    // The other half of the exchange: the request has arrived at the first copy, which goes on
    // running.
    EXPECT_TRUE(waitForLog(first, firstLog, "a later start asked for the main window")) << firstLog.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    // Asks the process to end and kills it if it does not within ten seconds, so that no copy
    // outlives the test.
    first.terminate();
    if (!first.waitForFinished(10000)) {
        first.kill();
        first.waitForFinished(5000);
    }
}

// The updater's "close" request closes the frame the way the exit command does.
TEST_F(StartupTest, UpdaterCloseRequestClosesTheFrameAsTheExitCommand)
{
    TestApp app(QStringLiteral("startup-test"), runtime.path());
    app.logon = [](CUserLogon& dialog) {
        dialog.Logon();
        return dialog.result();
    };
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.MainFrame()->isVisible());
    MessageBoxScript boxes;

    QLocalSocket updater;
    // The socket lies in the runtime folder and is named after the first constructor argument,
    // here startup-test.
    updater.connectToServer(runtime.filePath(QStringLiteral("startup-test.socket")));
    ASSERT_TRUE(updater.waitForConnected(2000));
    updater.write("close\n");
    updater.flush();
    // The application lives on this thread, so its socket is served while this check polls the
    // event loop; a blocking wait would get no answer.
    QTRY_VERIFY_WITH_TIMEOUT(!app.MainFrame()->isVisible(), 10000);
    // The answer may have come in during the polling above. Then waitForReadyRead has nothing new
    // to report and returns false, so a line already waiting counts as well.
    EXPECT_TRUE(updater.waitForReadyRead(2000) || updater.canReadLine());
    EXPECT_EQ(updater.readLine().trimmed(), QByteArray("ok"));
    app.ExitInstance(0);
}

// The updater's request during the logon: the dialog is left as its 退出 leaves it and the start
// ends. Under the logon's own box (a wrong password) it is refused: the box's caller is the dialog.
TEST_F(StartupTest, CloseRequestDuringTheLogonEndsTheStartButNotUnderItsBox)
{
    // The application's own class and not TestApp: the logon has to run as the program runs it, so
    // that a request from outside can end it. The dialog script does the typing.
    CCotekeepApp app(QStringLiteral("startup-test"), runtime.path());
    const QString socket = InstanceChannel::SocketPath(QStringLiteral("startup-test"), runtime.path());
    // Turns null if the dialog is destroyed, so the look at the box can test it before asking
    // whether it is visible.
    QPointer<COwnDialog> logon;
    MessageBoxScript boxes;
    QByteArray underBox;
    bool openUnderBox = false;
    // Runs while the box is on the screen, which is the moment the request has to arrive. The
    // findings are stored and checked after InitInstance has returned.
    boxes.setLook([&](const ShownMessageBox&) {
        underBox = SendCloseRequest(socket);
        openUnderBox = logon && logon->isVisible();
    });
    boxes.answer(IDOK);
    DialogScript dialogs;
    QByteArray answer;
    dialogs.next([&](COwnDialog& dialog) {
        logon = &dialog;
        auto& form = dynamic_cast<CUserLogon&>(dialog);
        form.passwordField()->setText(QStringLiteral("不是密码"));
        // Returns once the box has been shown and answered; the dialog is still open for another
        // try, as the checks below require.
        form.Logon();
        ASSERT_EQ(boxes.shown().size(), 1) << "no box for the wrong password";
        EXPECT_TRUE(dialog.isVisible());
        // The same request again, this time with no box above the dialog, and now it closes.
        answer = SendCloseRequest(socket);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(app.InitInstance());
    // Both requests are answered with ok, so the answer does not tell whether the dialog was left.
    // That is seen from its visibility: still open under the box, closed after the second request.
    EXPECT_EQ(underBox, "ok");
    EXPECT_TRUE(openUnderBox);
    EXPECT_EQ(answer, "ok");
    EXPECT_EQ(dialogs.ran().size(), 1);
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_FALSE(IsDatabaseOpen());
    app.ExitInstance(0);
}

// A later start knocks while the program ends (its window is gone, the exit-time work runs): the
// program ends cleanly with the later start's connection open, and lets its lock go.
TEST_F(StartupTest, ALaterStartKnockingWhileTheProgramEndsLeavesItToEndCleanly)
{
    const QString socket = InstanceChannel::SocketPath(QStringLiteral("startup-test"), runtime.path());
    // Held by pointer, so that the application can be destroyed further down while the later
    // start's socket still exists.
    auto app = std::make_unique<TestApp>(QStringLiteral("startup-test"), runtime.path());
    app->logon = [](CUserLogon& dialog) {
        dialog.Logon();
        return dialog.result();
    };
    ASSERT_TRUE(app->InitInstance());
    {
        MessageBoxScript boxes;
        // Whatever the exit asks is answered with no, so the window closes without further work;
        // the script is gone again before the later start knocks.
        boxes.answerAlways(IDNO);
        app->MainFrame()->ExecuteCommand(PanelCommands::Exit);
    }
    // The state the test needs: the window is gone, but ExitInstance has not run and the
    // application still holds its lock and socket.
    ASSERT_FALSE(app->MainFrame()->isVisible());

    QLocalSocket later;
    later.connectToServer(socket);
    ASSERT_TRUE(later.waitForConnected(2000));
    later.write("activ"); // half its line: the program holds the connection open
    later.flush();
    // A few rounds of events let the application accept the connection and read the half line
    // before it ends.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(later.state(), QLocalSocket::ConnectedState);

    EXPECT_EQ(app->ExitInstance(0), 0);
    app.reset();
    // Either the connection was dropped during the end, or its closing is still to be noticed;
    // both are right, staying connected is not.
    EXPECT_TRUE(later.state() == QLocalSocket::UnconnectedState || later.waitForDisconnected(2000));
    SingleInstanceGuard next(QStringLiteral("startup-test"), runtime.path());
    // A new guard of the same name gets the lock, which shows that the ended application released
    // it.
    EXPECT_EQ(next.Start(), SingleInstanceGuard::Outcome::First);
}

// A new program folder without the user database: the start says which file is missing and
// where a program folder comes from, shows no logon dialog and ends.
TEST_F(StartupTest, MissingUserDatabaseIsNamedAndTheStartEnds)
{
    ASSERT_TRUE(QFile::remove(programFolder.filePath(QStringLiteral("Larkmere.mdb"))));
    MessageBoxScript boxes;
    TestApp app(QStringLiteral("startup-test"), runtime.path());
    // Set inside the logon function, so it stays false unless the start goes as far as the dialog.
    bool logonShown = false;
    app.logon = [&](CUserLogon&) {
        logonShown = true;
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(app.InitInstance());
    EXPECT_FALSE(logonShown);
    ASSERT_EQ(boxes.shown().size(), 1);
    // The box shows the path in the system's own form, so the expected path is converted in the
    // same way.
    EXPECT_TRUE(boxes.last().text.contains(QDir::toNativeSeparators(programFolder.path())));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Larkmere.mdb")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("COTEKEEP_HOME")));
    EXPECT_FALSE(QFile::exists(programFolder.filePath(QStringLiteral("Larkmere.mdb")))) << "nothing is created";
    app.ExitInstance(0);
}

namespace {
// Damages a page near the end of the database, as a crash can, and leaves the open marker of
// the process that crashed, so the next start reads every page; the file's bytes afterwards,
// empty on failure.
QByteArray damagePage(const QString& database)
{
    // Opening for writing is enough to create the marker, which stays empty. Its name is built
    // from a number that is not this process's, so it reads as left behind by another one.
    QFile marker(OpenMarker::PathFor(database, 99999999));
    if (!marker.open(QIODevice::WriteOnly))
        return QByteArray();
    QFile file(database);
    // Overwrites 16 bytes at 2048 from the end and keeps the size: in a file of 100000 bytes these
    // are 97952 to 97967. A file shorter than 2048 bytes makes the seek fail, and the result is
    // empty.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size() - 2048) || file.write(QByteArray(16, '\x5a')) != 16)
        return QByteArray();
    // Back to the start, as the write left the position behind the damage and the whole file is to
    // be returned.
    file.seek(0);
    return file.readAll();
}
} // namespace

// A damaged user database is not worked on: the newest sound backup is offered, and taken, the
// damaged file is kept byte for byte beside it.
TEST_F(StartupTest, DamagedUserDatabaseOffersTheNewestSoundBackup)
{
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    ASSERT_TRUE(QDir().mkdir(programFolder.filePath(QStringLiteral("Backup"))));
    // Copied before the damage is done, so the backup is sound and can be offered.
    ASSERT_TRUE(CopyDatabaseFile(database, programFolder.filePath(QStringLiteral("Backup/Larkmere_1.mdb"))));
    const QByteArray damaged = damagePage(database);
    ASSERT_FALSE(damaged.isEmpty());

    PlainMessageRecorder plain;
    MessageBoxScript boxes;
    // Accepts the offer; the answer has to be queued before InitInstance, which shows the box.
    boxes.answer(IDYES);
    TestApp app(QStringLiteral("startup-test"), runtime.path());
    app.logon = [](CUserLogon& dialog) {
        // The restored file can be read: the dialog lists its one user. The logon is then refused,
        // as the restoring is all that matters here.
        EXPECT_EQ(dialog.userField()->GetCount(), 1);
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(app.InitInstance());
    // The damage is told in a plain message of its own, the offer of the backup in the box after
    // it.
    ASSERT_EQ(plain.texts().size(), 1);
    EXPECT_TRUE(plain.texts().at(0).contains(QStringLiteral("已损坏")));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Larkmere_1.mdb")));
    // At the database's old path there is now a sound file, while the safety copy holds the
    // damaged bytes unchanged.
    EXPECT_TRUE(CheckDatabaseFile(database));
    QFile safety(RestoreSafetyCopyPath());
    ASSERT_TRUE(safety.open(QIODevice::ReadOnly));
    EXPECT_EQ(safety.readAll(), damaged);
    app.ExitInstance(0);
}

// An update cut off half-way: the main program puts the old file back before it opens the book.
TEST_F(StartupTest, UpdateCutOffHalfWayIsPutBackBeforeTheBookOpens)
{
    const UpdateJournal journal(programFolder.path());
    // The state in mid-update: the new file is in place with the old one kept under Temp/Backup, a
    // file has been added in a new folder, and a half-written temporary lies beside its target.
    programFolder.touch(QStringLiteral("Config/Festival.xml"), "new festivals");
    programFolder.touch(QStringLiteral("Temp/Backup/Config/Festival.xml"), "old festivals");
    programFolder.touch(QStringLiteral("Help/new.html"), "new help");
    programFolder.touch(QStringLiteral("Config/.Festival.xml.a1B2c3"), "new fest");
    // The journal tells how to undo each step: an old entry is put back from Temp/Backup, a new
    // entry is deleted, a folder entry is removed. So Festival.xml gets its old text, and
    // Help/new.html goes and Help with it.
    programFolder.touch(QStringLiteral("Temp/Update.journal"),
                        "BRAMBLECOTE-UPDATE-JOURNAL 1\nfolder Help\nold Config/Festival.xml\nnew Help/new.html\nend\n");

    MessageBoxScript boxes;
    TestApp app(QStringLiteral("startup-test"), runtime.path());
    app.logon = [](CUserLogon&) { return int(QDialog::Rejected); };
    EXPECT_FALSE(app.InitInstance());
    QFile festival(programFolder.filePath(QStringLiteral("Config/Festival.xml")));
    ASSERT_TRUE(festival.open(QIODevice::ReadOnly));
    EXPECT_EQ(festival.readAll(), QByteArray("old festivals"));
    EXPECT_FALSE(QFileInfo::exists(programFolder.filePath(QStringLiteral("Help"))));
    // The journal does not list the half-written temporary, yet it has to go as well.
    EXPECT_FALSE(QFileInfo::exists(programFolder.filePath(QStringLiteral("Config/.Festival.xml.a1B2c3"))));
    // The journal goes once the work is undone; were it left, the next start would find the same
    // update to put back.
    EXPECT_FALSE(QFileInfo::exists(journal.JournalPath()));
    // The repair is silent: the user is asked nothing and told nothing.
    EXPECT_TRUE(boxes.shown().isEmpty());
    app.ExitInstance(0);
}

TEST_F(StartupTest, DamagedUserDatabaseWithoutABackupIsLeftAlone)
{
    const QString database = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    // No backup has been made in this test, so the search for a sound one must come up empty.
    const QByteArray damaged = damagePage(database);
    ASSERT_FALSE(damaged.isEmpty());

    PlainMessageRecorder plain;
    MessageBoxScript boxes;
    TestApp app(QStringLiteral("startup-test"), runtime.path());
    app.logon = [](CUserLogon&) { return int(QDialog::Rejected); };
    EXPECT_FALSE(app.InitInstance());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("没有找到")));
    // The restore command needs a logon this book cannot give.
    EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("还原数据库"))) << qPrintable(boxes.last().text);
    // The sample database is named as something the user can still turn to.
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("CKSample.mdb"))) << qPrintable(boxes.last().text);
    // The box breaks lines only where the text does: none may run across the screen.
    for (const QString& line : boxes.last().text.split(QLatin1Char('\n'))) {
        // The line with the program folder is exempt, because its length depends on where the
        // temporary folder lies. Every other line may have at most 36 characters.
        if (line != QDir::toNativeSeparators(programFolder.path())) {
            EXPECT_LE(line.size(), 36) << qPrintable(line);
        }
    }
    QFile damagedFile(database);
    ASSERT_TRUE(damagedFile.open(QIODevice::ReadOnly));
    // With nothing to restore from, the start must not have changed a byte of the damaged file.
    EXPECT_EQ(damagedFile.readAll(), damaged);
    app.ExitInstance(0);
}
