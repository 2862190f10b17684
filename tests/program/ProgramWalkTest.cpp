// The whole program on a fresh copy of its program folder: log on to the sample database and
// walk every view and command a person can reach, as the administrator and as a member of the
// family with fewer rights.
#include "ProgramWalk.h"
#include "WalkProbes.h"

#include "app/ProgramModules.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/settings/InstanceChannel.h"
#include "shell/CCotekeepApp.h"
#include "shell/CMainFrame.h"
#include "shell/CUserLogon.h"
#include "shell/FakeMusicBackend.h"
#include "shell/MainMenuBuilder.h"
#include "shell/MusicCommands.h"
#include "shell/PanelCommands.h"
#include "shell/UserRights.h"
#include "support/FaultyVfs.h"
#include "support/TestFolders.h"

#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct WalkUser
{
    const char* folder; // of the screenshots, and the case's name
    const char* name;   // as the logon dialog lists it
    bool unfreeze;      // the sample keeps this member frozen
};

void PrintTo(const WalkUser& user, std::ostream* out)
{
    *out << user.folder;
}

// Commands that start something outside the program: help, web pages, calculator, updater.
const QSet<int> kOutsideCommands = {32703, 32701, 32702, 32761, CMainFrame::StartUpdaterCommand};

// Views that open empty on the sample by their nature: the results of a search not yet made.
const QSet<int> kEmptyByNature = {PanelCommands::DiarySearchResult, PanelCommands::AddressSearchResult};

QString entryText(const QString& origin)
{
    return origin.section(QStringLiteral(" > "), -1);
}

// The program folder as the build made it, without the programs: databases, pictures,
// tunes, help pages and configuration.
bool copyProgramFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    int copied = 0;
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (file.isExecutable())
            continue;
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file.filePath());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file.filePath(), target))
            return false;
        ++copied;
    }
    return copied > 0;
}

class ProgramWalkTest : public ProgramTest, public ::testing::WithParamInterface<WalkUser>
{
protected:
    QTemporaryDir runtime;
    FakeMusicLog music; // outlives the frame's player

    void SetUp() override
    {
        ResetDataLayerForTesting();
        // The store probe makes the book refuse writes through it.
        SetDatabaseVfsForTesting(FaultyVfs::name());
        ASSERT_TRUE(copyProgramFolder(QStringLiteral(PROGRAM_FOLDER), programFolder.path()));
        ASSERT_TRUE(QFile::exists(programFolder.filePath(QStringLiteral("CKSample.mdb"))));
        if (GetParam().unfreeze) {
            ASSERT_TRUE(OpenDatabase(1));
            ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Person SET State = 0 WHERE Person_Name = '%1'")
                                       .arg(QString::fromUtf8(GetParam().name))));
            CloseDatabase();
        }
    }
    void TearDown() override { ResetDataLayerForTesting(); }

    // The logon dialog's step: the sample database, the user by name, no password.
    static DialogScript::Step logOnAs(const QString& name)
    {
        return [name](COwnDialog& dialog) {
            auto* logon = dynamic_cast<CUserLogon*>(&dialog);
            ASSERT_NE(logon, nullptr) << "the first dialog is " << dialog.metaObject()->className();
            if (!logon->demoBox()->isChecked())
                logon->demoBox()->click();
            for (int i = 0; i < logon->userField()->GetCount(); ++i) {
                QString text;
                if (logon->userField()->GetLBText(i, text) && text == name)
                    logon->userField()->SetCurSel(i);
            }
            logon->Logon();
        };
    }
};

TEST_P(ProgramWalkTest, EveryViewAndCommandOpensOnTheSampleDatabase)
{
    const WalkUser user = GetParam();
    CCotekeepApp app(QStringLiteral("walk-test"), runtime.path());
    app.SetModuleSetup(&RegisterProgramModules);
    {
        PlainMessageRecorder dataErrors;
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.next(logOnAs(QString::fromUtf8(user.name)));
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(dialogs.ran().value(0), QStringLiteral("CUserLogon"));
        EXPECT_TRUE(dataErrors.texts().isEmpty()) << dataErrors.texts().join(QLatin1Char('\n')).toStdString();
    }
    CMainFrame& frame = *app.MainFrame();
    ASSERT_TRUE(frame.IsSampleDatabase());
    ASSERT_EQ(frame.UserName(), QString::fromUtf8(user.name));
    frame.Music().Player().SetBackend(std::make_unique<FakeMusicBackend>(&music));
    frame.showNormal();
    frame.resize(1100, 720);
    ProgramWalk::Settle();
    ASSERT_EQ(frame.GetCurrentPanelID(), PanelCommands::Home);

    ProgramWalk walk(frame, QStringLiteral("walk/") + QLatin1String(user.folder));
    walk.SetInstanceSocket(InstanceChannel::SocketPath(QStringLiteral("walk-test"), runtime.path()));
    AddWalkProbes(walk);
    walk.Run({PanelCommands::Exit});
    walk.WriteLog();
    ASSERT_FALSE(walk.Steps().isEmpty());

    const UserRights rights = frame.Rights();
    const int level = frame.UserLevel();
    QSet<PanelKind> opened;
    QSet<int> shown;
    QSet<int> photographed;
    QSet<QString> systemDialogs;
    for (const WalkStep& step : walk.Steps()) {
        for (const QString& dialog : step.dialogs)
            systemDialogs.insert(dialog);
        SCOPED_TRACE(step.describe().toStdString());
        EXPECT_TRUE(step.dataErrors.isEmpty()) << step.dataErrors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(step.settled);
        EXPECT_TRUE(step.exportFaults.isEmpty()) << step.exportFaults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(step.probeFaults.isEmpty()) << step.probeFaults.join(QLatin1Char('\n')).toStdString();
        // Qt's own dialogs speak the program's language.
        EXPECT_TRUE(step.englishTexts.isEmpty()) << step.englishTexts.join(QStringLiteral(" | ")).toStdString();
        opened.insert(PanelForCommand(step.viewAfter));
        shown.insert(step.viewAfter);
        if (!step.screenshot.isEmpty())
            photographed.insert(step.viewAfter);
        const PanelKind kind = PanelForCommand(step.command);
        if (kind != PanelKind::None && frame.Modules().HasPanel(kind)) {
            if (IsCommandAllowed(rights, level, step.command)) {
                // The view it names opens, with the sample's data in its list.
                EXPECT_TRUE(step.enabled);
                EXPECT_EQ(PanelForCommand(step.viewAfter), kind);
                if (step.listRows >= 0 && !kEmptyByNature.contains(step.viewAfter)) {
                    EXPECT_GT(step.listRows, 0) << "the view is empty on the sample";
                }
            } else {
                // What the rights forbid is greyed and stays closed even when sent (other views
                // of its panel may be allowed and stay open).
                EXPECT_FALSE(step.enabled);
                EXPECT_NE(step.viewAfter, step.command);
            }
        }
        // The home page's figures link to the tables, once their panel is there and the user may see them.
        if (step.origin.startsWith(QStringLiteral("home link")) && frame.Modules().HasPanel(PanelKind::Query)
            && IsCommandAllowed(rights, level, 32930)) {
            EXPECT_EQ(PanelForCommand(step.viewAfter), PanelKind::Query);
        }
        if (!step.enabled || kind != PanelKind::None)
            continue;
        if (kOutsideCommands.contains(step.command)) {
            EXPECT_FALSE(step.launches.isEmpty()) << "nothing outside the program was started";
        } else {
            EXPECT_TRUE(step.launches.isEmpty());
        }
        // An entry that promises a dialog shows one (or a box saying why not).
        if (step.origin.startsWith(QStringLiteral("menu")) && entryText(step.origin).endsWith(QStringLiteral("..."))) {
            EXPECT_TRUE(step.answered()) << "no dialog";
        }
    }
    EXPECT_EQ(photographed, shown) << "a view without its PNG";
    // The walk met (and photographed) Qt's file and print dialogs.
    EXPECT_TRUE(systemDialogs.contains(QStringLiteral("QFileDialog")));
    EXPECT_TRUE(systemDialogs.contains(QStringLiteral("COwnPrintDialog")));
    // Every registered panel the user may open was reached from the frame; the others never opened.
    for (PanelKind kind : {PanelKind::Home, PanelKind::Ledger, PanelKind::Graph, PanelKind::Query, PanelKind::Budget,
                           PanelKind::Calendar, PanelKind::Diary, PanelKind::Event, PanelKind::Person, PanelKind::System,
                           PanelKind::Goods, PanelKind::NoteBook}) {
        if (!frame.Modules().HasPanel(kind))
            continue;
        int command = 0;
        for (int c = PanelCommands::FirstPanelCommand; c <= PanelCommands::LastPanelCommand && !command; ++c)
            if (PanelForCommand(c) == kind)
                command = c;
        const int right = RightForCommand(command);
        const bool allowed = right < 0 || rights.has(static_cast<UserRights::Right>(right));
        EXPECT_EQ(opened.contains(kind), allowed) << "panel of view " << command;
    }

    // Back through the whole history and forward again land on the views the lists promise.
    QList<HistoryStep> back;
    QList<HistoryStep> forward;
    const int last = frame.GetCurrentPanelID();
    const qsizetype steps = frame.HistoryDropDown(0).size();
    EXPECT_GT(steps, 0);
    walk.WalkHistory(&back, &forward);
    EXPECT_EQ(back.size(), steps);
    EXPECT_EQ(forward.size(), back.size());
    for (const QList<HistoryStep>* steps : {&back, &forward})
        for (const HistoryStep& step : *steps) {
            EXPECT_EQ(step.reached, step.expected);
            EXPECT_TRUE(step.dataErrors.isEmpty()) << step.dataErrors.join(QLatin1Char('\n')).toStdString();
        }
    for (int i = 0; i + 1 < back.size(); ++i)
        EXPECT_EQ(forward.value(back.size() - 2 - i).reached, back.at(i).reached) << "step " << i;
    EXPECT_EQ(frame.GetCurrentPanelID(), last);

    // The exit closes the frame.
    {
        MessageBoxScript boxes;
        boxes.answerAlways(IDNO);
        DialogScript dialogs;
        QAction* exit = MainMenuBuilder::FindCommand(frame.menuBar(), PanelCommands::Exit);
        ASSERT_NE(exit, nullptr);
        exit->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!frame.isVisible(), 10000);
    }
    app.ExitInstance(0);
}

INSTANTIATE_TEST_SUITE_P(SampleUsers, ProgramWalkTest,
                         ::testing::Values(WalkUser{"administrator", "张明", false},
                                           WalkUser{"ordinary", "李芳", false},
                                           WalkUser{"restricted", "张小宝", true}),
                         [](const ::testing::TestParamInfo<WalkUser>& info) {
                             return std::string(info.param.folder);
                         });
} // namespace
