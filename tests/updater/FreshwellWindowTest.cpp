/*
 * Checks the updater's window and the decisions behind it. The two tables call plain functions: a
 * result code and stop flag become text, box and button state, and a command line becomes start or
 * wait. The window tests use open() to put an old main program in the folder and build a
 * CFreshwellDlg on a FakeEngine. They then act as the user through OnStartStop() or reject() and
 * as the engine by emitting its signals. The outcome is read from the widgets, the engine's
 * counters, the scripted message boxes and the handed-over commands.
 */
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/settings/SettingKeys.h"
#include "support/Screenshot.h"
#include "support/TestFolders.h"
#include "updater/UpdateEngine.h"
#include "updater/UpdateResultView.h"
#include "updater/ui/CFreshwellDlg.h"
#include "updater/ui/CTextProgress.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

// ---- The result table and the start decision ----

namespace {
// Code and stopped go into ForResult(); the values after them are what the view must answer. The
// name becomes the test's suffix, so it must be unique within the table.
struct ResultCase
{
    const char* name;
    int code;
    bool stopped;
    int textId;
    bool box;
    bool succeeded;
    bool startEnabled;
};
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ResultTable : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultTable, GivesTextBoxAndButton)
{
    const ResultCase& c = GetParam();
    const UpdateResultView view = UpdateResultView::ForResult(c.code, c.stopped);
    EXPECT_EQ(view.textId, c.textId);
    EXPECT_EQ(view.messageBox, c.box);
    EXPECT_EQ(view.succeeded, c.succeeded);
    EXPECT_EQ(view.startEnabled, c.startEnabled);
    EXPECT_FALSE(view.Text().isEmpty());
    EXPECT_FALSE(view.Text().contains(QLatin1String("%1")));
}

// The stop flag changes a failure but not a completed run: code 3 gives 45008 with a box, after a
// stop 45006 without one, while 100, 102 and 103 answer the same either way. Start stays enabled
// for the failures and stops, so the user can try again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultTable,
    ::testing::Values(ResultCase{"NoIndex", 1, false, 45007, true, false, true},
                      ResultCase{"BadIndex", 2, false, 45009, true, false, true},
                      ResultCase{"Download", 3, false, 45008, true, false, true},
                      ResultCase{"Check", 4, false, 45020, true, false, true},
                      ResultCase{"MainProgram", 5, false, 45010, true, false, true},
                      ResultCase{"Copy", 6, false, 45011, true, false, true},
                      ResultCase{"FolderNotWritable", 7, false, 45024, true, false, true},
                      ResultCase{"StoppedAfterIndex", 12, false, 45006, false, false, true},
                      ResultCase{"DownloadStopped", 3, true, 45006, false, false, true},
                      ResultCase{"UpToDate", 100, false, 45012, true, false, false},
                      ResultCase{"StoppedButUpToDate", 100, true, 45012, true, false, false},
                      ResultCase{"Updated", 102, false, 45015, false, true, false},
                      ResultCase{"UpdatedWithSelf", 103, false, 45015, false, true, false},
                      // The engine got to the end before it saw the stop: that is what happened.
                      ResultCase{"StoppedButUpdated", 102, true, 45015, false, true, false},
                      ResultCase{"StoppedButUpdatedWithSelf", 103, true, 45015, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartCase
{
    const char* name;
    QStringList commandLine;
    bool starts;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartDecision : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartDecision, StartsWhenTheCommandLineSaysStart)
{
    EXPECT_EQ(StartsUpdateAtOnce(GetParam().commandLine), GetParam().starts);
}

// Case does not matter, and the program's own path counts too: a folder named Startup is enough
// without any argument. "--stat" lacks the r and starts nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartDecision,
    ::testing::Values(StartCase{"Lower", {"/opt/cote/Freshwell", "start"}, true},
                      StartCase{"Upper", {"/opt/cote/Freshwell", "START"}, true},
                      StartCase{"FolderNamedStartup", {"/home/a/Startup/Freshwell"}, true},
                      StartCase{"NoArgument", {"/opt/cote/Freshwell"}, false},
                      StartCase{"OtherArgument", {"/opt/cote/Freshwell", "--stat"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextProgress, CentresTheRowsTwoLinesApartAndIgnoresRowsOutsideTheList)
{
    // Five rows of 14 pixels in 200: the block of eleven lines starts at (200 - 154) / 2.
    EXPECT_EQ(CTextProgress::RowRect(0, 5, 120, 200, 14), QRect(20, 23, 100, 14));
    // Rows lie 2 * 14 = 28 pixels apart, so the fifth starts at 23 + 112 = 135.
    EXPECT_EQ(CTextProgress::RowRect(4, 5, 120, 200, 14), QRect(20, 23 + 4 * 28, 100, 14));
    CTextProgress steps;
    steps.AddItem(QStringLiteral("连接服务器"));
    steps.AddItem(QStringLiteral("升级结束"));
    steps.SetCurrent(1);
    // Two rows make 0 and 1 the valid positions; 2 and -1 must leave the mark at 1 instead of
    // moving or clearing it.
    steps.SetCurrent(2);
    steps.SetCurrent(-1);
    EXPECT_EQ(steps.Current(), 1);
    EXPECT_EQ(steps.RowText(0), QStringLiteral("1. 连接服务器"));
}

// ---- The window with an engine that only does what the test says ----

class FakeEngine : public UpdateEngine
{
public:
    // Start() and Stop() are counted and emit nothing, so the window stays between a request and
    // the engine's answer until the test emits the next signal itself.
    int starts = 0;
    int stops = 0;
    UpdateInfo index;
    void Start() override { ++starts; }
    void Stop() override { ++stops; }
    const UpdateInfo& Info() const override { return index; }
};

class FreshwellWindowTest : public ProgramTest
{
protected:
    // The dialog is declared last and so destroyed first, while the engine it points to and the
    // list its hand-over callback fills still exist.
    FakeEngine engine;
    MessageBoxScript boxes;
    QList<AssistantCommand> handedOver;
    QString handOverError; // empty: the hand-over "succeeded" and the process would have ended
    std::unique_ptr<CFreshwellDlg> dialog;

    void open(const QStringList& commandLine = {QStringLiteral("/opt/cote/Freshwell")})
    {
        programFolder.touch(QStringLiteral("Cotekeep"), QByteArray("\x7f" "ELF...BRAMBLECOTE-PRODUCT-VERSION=5.1.5.0"));
        dialog = std::make_unique<CFreshwellDlg>(&engine);
        dialog->SetCommandLine(commandLine);
        // Takes the place of launching another process: the command is kept for the test and the
        // error text goes back through the pointer, which may be null. The result is false even
        // with an empty text, since here the process lives on.
        dialog->SetHandOver([this](const AssistantCommand& command, QString* error) {
            handedOver << command;
            if (error)
                *error = handOverError;
            return false;
        });
        // Shown last, when command line and hand-over are set: with a start argument the engine
        // has been started by the time open() returns.
        dialog->show();
    }
};
} // namespace

TEST_F(FreshwellWindowTest, OpensWithTheVersionAndStartsOnlyWhenAsked)
{
    WriteSetting(SettingKeys::AutoUpdate, 1);
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("软件升级"));
    EXPECT_EQ(dialog->versionLabel()->text(), QStringLiteral("Bramblecote当前版本：5.15"));
    EXPECT_TRUE(dialog->autoCheck()->isChecked());
    EXPECT_EQ(dialog->autoCheck()->text(), QStringLiteral("Bramblecote启动后自动检测是否有升级版本"));
    EXPECT_EQ(dialog->stepList()->Count(), 5);
    EXPECT_EQ(dialog->stepList()->RowText(4), QStringLiteral("5. 升级结束"));
    EXPECT_FALSE(dialog->stepLabel()->isVisible());
    EXPECT_EQ(engine.starts, 0);
    saveScreenshot(dialog.get(), QStringLiteral("freshwell-before-start"));

    // The check box is stored at once, without any update.
    QTest::mouseClick(dialog->autoCheck(), Qt::LeftButton, {}, QPoint(5, dialog->autoCheck()->height() / 2));
    EXPECT_EQ(ReadSetting(SettingKeys::AutoUpdate), 0u);
}

TEST_F(FreshwellWindowTest, StartArgumentStartsAtOnceAndTheStepsAreShown)
{
    open({QStringLiteral("/opt/cote/Freshwell"), QStringLiteral("Start")});
    EXPECT_EQ(engine.starts, 1);
    EXPECT_TRUE(dialog->IsRunning());
    EXPECT_EQ(dialog->startButton()->text(), QStringLiteral("停止(&S)"));

    // Set before the steps are announced, because the version label names the new version once the
    // download begins.
    engine.index.version = 5.16;
    emit engine.stepStarted(UpdateEngine::FetchIndex);
    EXPECT_EQ(dialog->stepLabel()->text(), QStringLiteral("正在连接服务器..."));
    EXPECT_FALSE(dialog->fileLabel()->isVisible());
    emit engine.stepStarted(UpdateEngine::Download);
    EXPECT_TRUE(dialog->stepLabel()->isVisible());
    EXPECT_TRUE(dialog->progressBar()->isVisible());
    EXPECT_TRUE(dialog->bytesLabel()->isVisible());
    EXPECT_EQ(dialog->stepList()->Current(), 1);
    EXPECT_EQ(dialog->versionLabel()->text(), QStringLiteral("Bramblecote 从 5.15 升级到 5.16 版本"));
    emit engine.downloadingFile(QStringLiteral("Config\\Festival.xml"), 2, 3);
    emit engine.downloadProgress(51200, 102400);
    EXPECT_EQ(dialog->stepLabel()->text(), QStringLiteral("共有3个文件，正在下载第2个文件"));
    EXPECT_EQ(dialog->fileLabel()->text(), QStringLiteral("Config\\Festival.xml"));
    // 51200 of 102400 bytes is 50 percent for the bar and, divided by 1024, 50 KB of 100 KB for
    // the label.
    EXPECT_EQ(dialog->progressBar()->value(), 50);
    EXPECT_EQ(dialog->bytesLabel()->text(), QStringLiteral("( 50 KB / 100 KB)"));
    saveScreenshot(dialog.get(), QStringLiteral("freshwell-downloading"));

    emit engine.stepStarted(UpdateEngine::CloseAndCopy);
    emit engine.copyingFile(QStringLiteral("Cotekeep"), 1, 3);
    EXPECT_FALSE(dialog->bytesLabel()->isVisible());
    EXPECT_EQ(dialog->stepLabel()->text(), QStringLiteral("共有3个文件，正在更新第1个文件"));
    // While copying, the bar counts files instead of percent: a range of 3 and the value 1 for the
    // first of three.
    EXPECT_EQ(dialog->progressBar()->maximum(), 3);
    EXPECT_EQ(dialog->progressBar()->value(), 1);
}

TEST_F(FreshwellWindowTest, StopEnablesStartOnlyWhenTheEngineHasEnded)
{
    open();
    dialog->OnStartStop();
    // The second call finds a run in progress and asks the engine to stop. IsRunning() turns false
    // at once, but the button stays disabled until finished arrives, so two runs cannot overlap.
    dialog->OnStartStop();
    EXPECT_EQ(engine.stops, 1);
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_EQ(dialog->startButton()->text(), QStringLiteral("开始升级(&S)"));
    EXPECT_FALSE(dialog->startButton()->isEnabled());
    dialog->OnStartStop(); // no second run while the first is still ending
    EXPECT_EQ(engine.starts, 1);

    // A failed download after a stop counts as the user's cancellation: it gets the cancel text
    // and no box, and the list still moves to its last row.
    emit engine.finished(UpdateEngine::DownloadFailed);
    EXPECT_TRUE(dialog->startButton()->isEnabled());
    EXPECT_EQ(dialog->stepLabel()->text(), QStringLiteral("您取消了自动升级程序。"));
    EXPECT_EQ(dialog->stepList()->Current(), 4);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(FreshwellWindowTest, FailureAndUpToDateAreShownInABox)
{
    open();
    dialog->OnStartStop();
    emit engine.finished(UpdateEngine::CheckFailed);
    EXPECT_EQ(boxes.last().text, QStringLiteral("升级文件校验错误。"));
    EXPECT_TRUE(dialog->startButton()->isEnabled());

    // The failure left Start usable, so the same dialog can run again. After "up to date" there is
    // nothing to retry and the button is disabled.
    dialog->OnStartStop();
    emit engine.finished(UpdateEngine::UpToDate);
    EXPECT_EQ(boxes.last().text, QStringLiteral("您使用的版本已经是最新版本，不需要升级。"));
    EXPECT_FALSE(dialog->startButton()->isEnabled());
    saveScreenshot(dialog.get(), QStringLiteral("freshwell-up-to-date"));
    EXPECT_TRUE(handedOver.isEmpty());
}

TEST_F(FreshwellWindowTest, StopFollowedByUpdatedShowsSuccessAndYesStartsTheMainProgram)
{
    open();
    dialog->OnStartStop();
    dialog->OnStartStop();
    // Queued before the signal, because the question comes up while the emit is still running and
    // needs its answer there.
    boxes.answer(IDYES);
    emit engine.finished(UpdateEngine::Updated);
    EXPECT_EQ(dialog->stepLabel()->text(), QStringLiteral("软件升级成功。"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("软件升级成功，是否要启动Bramblecote？"));
    ASSERT_EQ(handedOver.size(), 1);
    EXPECT_EQ(handedOver.first().Arguments(),
              (QStringList{"Start", "NULL", "NULL", programFolder.filePath(QStringLiteral("Cotekeep"))}));
}

// The updater's own file is installed with the others: nothing waits for the assistant.
TEST_F(FreshwellWindowTest, UpdateWithTheOwnFileAndNoHandsNothingOverOnClose)
{
    open();
    engine.SetOwnFileName(QStringLiteral("Freshwell"));
    dialog->OnStartStop();
    // No leaves the dialog open, so the close that follows is a second occasion for a hand-over,
    // and none may happen there either.
    boxes.answer(IDNO);
    emit engine.finished(UpdateEngine::UpdatedWithSelf);
    EXPECT_EQ(dialog->stepLabel()->text(), QStringLiteral("软件升级成功。"));
    dialog->reject();
    EXPECT_TRUE(handedOver.isEmpty());
}

TEST_F(FreshwellWindowTest, ClosingWhileRunningAsksAndWaitsForTheEngine)
{
    open();
    engine.SetOwnFileName(QStringLiteral("Freshwell"));
    dialog->OnStartStop();
    boxes.answer(IDNO);
    dialog->reject();
    EXPECT_EQ(boxes.last().text, QStringLiteral("软件正在升级，是否要停止？"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(engine.stops, 0);

    // The engine was already copying: it ends with everything installed, and the close waits for it.
    boxes.answer(IDYES);
    // Scheduled beforehand, because reject() does not return until the engine has ended. The
    // signal fires 50 ms later from the event loop running inside reject(); emitting it after the
    // call would be too late.
    QTimer::singleShot(50, &engine, [this] { emit engine.finished(UpdateEngine::UpdatedWithSelf); });
    dialog->reject();
    EXPECT_EQ(engine.stops, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->stepLabel()->text(), QStringLiteral("软件升级成功。"));
    EXPECT_TRUE(handedOver.isEmpty());
}

TEST_F(FreshwellWindowTest, AHandOverThatCannotStartTheAssistantIsSaid)
{
    open();
    engine.SetOwnFileName(QStringLiteral("Freshwell"));
    handOverError = QStringLiteral("升级助手无法启动：No such file or directory");
    dialog->OnStartStop();
    boxes.answer(IDYES);
    // This one signal leads to the question, answered with Yes, and then to a box with the
    // callback's error text, which is the one last() returns.
    emit engine.finished(UpdateEngine::UpdatedWithSelf);
    ASSERT_EQ(handedOver.size(), 1);
    EXPECT_EQ(handedOver.first().command, QStringLiteral("Start"));
    EXPECT_EQ(boxes.last().text, handOverError);
    // The type can also carry button flags, so the mask leaves just the icon bits to compare.
    EXPECT_EQ(boxes.last().type & MB_ICONMASK, unsigned(MB_ICONERROR));
}
