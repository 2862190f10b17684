// The music and help commands in the real frame: session start and end, menus and keys.
#include "FakeMusicBackend.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/db/Database.h"
#include "foundation/settings/SettingKeys.h"
#include "shell/CMainFrame.h"
#include "shell/DesktopLauncher.h"
#include "shell/MainMenuBuilder.h"
#include "shell/MusicCommands.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class HelpAndMusicFrameTest : public DatabaseTest
{
protected:
    FakeMusicLog log; // outlives the frame's player
    // Members are destroyed in reverse order, so the frame and the player inside it go before log,
    // to which the backend holds a pointer.
    CMainFrame frame;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Swapped in before a session starts, so that the songs a test plays end up in log.
        frame.Music().Player().SetBackend(std::make_unique<FakeMusicBackend>(&log));
        programFolder.touch(QStringLiteral("Music/one.wav"));
        programFolder.touch(QStringLiteral("Music/two.mp3"));
        // A folder written relative to the program folder, as the sample database has it.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Person SET Work_Music = 'Music' WHERE Person_No = 1")));
        programFolder.touch(QStringLiteral("Config/DailyNotes.xml"),
                            "<tips><note name=\"帖\"><p>一</p></note></tips>");
        frame.resize(900, 640);
        frame.show();
    }

    // A missing command ends this function before the null pointer is used, but not the calling
    // test, which runs on with the failure recorded.
    void trigger(int command)
    {
        QAction* action = MainMenuBuilder::FindCommand(frame.menuBar(), command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }
};

TEST_F(HelpAndMusicFrameTest, SessionPlaysOnShowsTheTipAndTheEndSavesTheMusic)
{
    WriteSetting(SettingKeys::PlayMusic, 1, 1);
    // The script has to exist before the session starts, because the daily note opens inside
    // StartUserSession and needs its answer there.
    DialogScript dialogs;
    dialogs.answer(IDOK);
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    EXPECT_EQ(dialogs.ran(), QStringList({"CDailyNote"}));
    // Two songs lie in the folder, but the session start plays just the first.
    EXPECT_EQ(log.played, QStringList({"one.wav"}));
    EXPECT_FALSE(frame.QueryCommandState(MusicCommands::Play).enabled);
    EXPECT_TRUE(frame.QueryCommandState(MusicCommands::Pause).enabled);
    EXPECT_TRUE(frame.QueryCommandState(MusicCommands::InOrder).checked);

    trigger(MusicCommands::Pause);
    EXPECT_EQ(frame.Music().Player().State(), MusicState::Paused);
    EXPECT_TRUE(frame.QueryCommandState(MusicCommands::Play).enabled);
    frame.EndUserSession();
    // The session ended with the music paused, not stopped, and the setting still reads 1.
    EXPECT_EQ(ReadSetting(SettingKeys::PlayMusic, 1), 1u);
    EXPECT_EQ(frame.Music().Player().State(), MusicState::Closed);
}

TEST_F(HelpAndMusicFrameTest, HelpMenuEntriesAndF1GoThroughTheLauncher)
{
    // No DialogScript answers dialogs in this test, so the daily note is turned off before the
    // session starts.
    WriteSetting(SettingKeys::HideDailyNote, 1, 1);
    frame.activateWindow();
    // Qt matches shortcuts against the active window, so the F1 key below depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    // The page must exist before the help command runs; otherwise a message box takes the place of
    // a launcher request.
    programFolder.touch(QStringLiteral("Help/Html/Introduce.htm"), "<html></html>");
    LauncherScript launcher;
    MessageBoxScript boxes;
    trigger(32701);
    trigger(32702);
    trigger(32703);
    QTest::keyClick(&frame, Qt::Key_F1);
    // Ends the test here if a request is lacking, before the indexes below could run past the
    // list.
    ASSERT_EQ(launcher.requests().size(), 4);
    EXPECT_EQ(launcher.requests()[0].url.toString(), QStringLiteral("https://bramblecote.example.org/"));
    EXPECT_EQ(launcher.requests()[1].url.toString(), QStringLiteral("https://bramblecote.example.org/Support.htm"));
    const QUrl help = QUrl::fromLocalFile(QDir::cleanPath(programFolder.path()) + "/Help/Html/Introduce.htm");
    EXPECT_EQ(launcher.requests()[2].url, help);
    EXPECT_EQ(launcher.requests()[3].url, help);
    EXPECT_TRUE(boxes.shown().isEmpty());
    frame.EndUserSession();
}
} // namespace
