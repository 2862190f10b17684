/*
 * Drives the music commands with a fake backend, so that playing, ends of files and failures
 * happen on demand and without sound. The fixture hands the backend to the player, keeps a plain
 * pointer for triggering events, and reads the results from a log of opened and played files. A
 * test starts a session with a folder, sends commands, and lets endOfMedia() or failure() process
 * the events that make the player move on. Message boxes, folder choosers and dialogs are answered
 * by scripts that must be set up before the command that shows them.
 */
#include "FakeMusicBackend.h"
#include "controls/lists/CListWnd.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/settings/SettingKeys.h"
#include "shell/CMainFrameBase.h"
#include "shell/CMusicList.h"
#include "shell/MusicCommands.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The person whose settings and music folder are used. The row in Person has to exist for a chosen
// folder to be stored, as the test that deletes it shows.
constexpr int User = 1;

class MusicCommandsTest : public DatabaseTest
{
protected:
    FakeMusicLog log; // outlives the player
    CMainFrameBase frame;
    // Declared after the frame because it is built on it, and so it is also destroyed before it.
    MusicCommands music{frame};
    // Not owned: the player holds the backend, and this pointer is good as long as the player
    // keeps it.
    FakeMusicBackend* backend = nullptr;
    QString folder;

    // Prepares a folder with three sound files and one text file, which must never turn up among
    // the songs. No session is started here, as the tests need different folders and settings at
    // that moment.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        auto owned = std::make_unique<FakeMusicBackend>(&log);
        // Taken before the move, after which the unique_ptr is empty.
        backend = owned.get();
        music.Player().SetBackend(std::move(owned));
        folder = programFolder.filePath(QStringLiteral("Songs"));
        for (const char* name : {"a.wav", "b.mp3", "c.wav", "notes.txt"})
            programFolder.touch(QStringLiteral("Songs/") + name);
    }

    // The end of the playing file, and what the player does once the report has arrived.
    void endOfMedia()
    {
        backend->EndOfMedia();
        // The report of the backend reaches the player through the event loop; without this the
        // next file would not have started when the test looks.
        QCoreApplication::processEvents();
    }
    // The counterpart of endOfMedia() for a file that breaks off while it is playing.
    void failure()
    {
        backend->Fail();
        QCoreApplication::processEvents();
    }
    QString storedFolder()
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Work_Music FROM Person WHERE Person_No = %1").arg(User));
        return rs.IsEOF() ? QStringLiteral("<none>") : rs.GetString("Work_Music");
    }
};

// Follows the menu through closed, playing, paused and stopped. 32749 is enabled except while
// playing, 32755 and 32758 only while playing, and 32760 and 32762 throughout.
TEST_F(MusicCommandsTest, EnablesAndChecksTheMenuByThePlayerAndTheOrder)
{
    music.StartSession(User, folder);
    struct Row { const char* when; QList<int> enabled; QList<int> disabled; };
    // Also demands that the command is recognised, so a disabled result cannot come from an id
    // that nobody handled.
    const auto query = [this](int id) {
        CommandState state;
        EXPECT_TRUE(music.OnUpdateCommand(id, state)) << id;
        return state;
    };
    const auto check = [&](const Row& row) {
        for (int id : row.enabled)
            EXPECT_TRUE(query(id).enabled) << row.when << " " << id;
        for (int id : row.disabled)
            EXPECT_FALSE(query(id).enabled) << row.when << " " << id;
    };
    check({"closed", {32749, 32760, 32762}, {32755, 32758}});
    music.OnCommand(MusicCommands::Play);
    check({"playing", {32755, 32758, 32760, 32762}, {32749}});
    music.OnCommand(MusicCommands::Pause);
    check({"paused", {32749, 32760, 32762}, {32755, 32758}});
    music.OnCommand(MusicCommands::Stop);
    check({"stopped", {32749, 32760, 32762}, {32755, 32758}});

    // Nothing has been chosen yet, so this is the default: in order.
    EXPECT_TRUE(query(32763).checked);
    EXPECT_FALSE(query(32764).checked);
    music.OnCommand(MusicCommands::AtRandom);
    // The order is stored as soon as it is chosen and does not wait for the end of the session.
    EXPECT_EQ(ReadSetting(SettingKeys::MusicPlaySequence, User), 1u);
    EXPECT_FALSE(query(32763).checked);
    EXPECT_TRUE(query(32764).checked);
    music.OnCommand(MusicCommands::InOrder);
    EXPECT_EQ(ReadSetting(SettingKeys::MusicPlaySequence, User), 0u);
    CommandState other;
    // An id outside the music commands is refused, which leaves it to others to handle.
    EXPECT_FALSE(music.OnUpdateCommand(32761, other));
}

// One start and three ends make four plays: a, b, c and then a again. The text file in the folder
// is passed over.
TEST_F(MusicCommandsTest, EndOfAFilePlaysTheNextInFolderOrderAndWraps)
{
    music.StartSession(User, folder);
    music.OnCommand(MusicCommands::Play);
    for (int i = 0; i < 3; ++i)
        endOfMedia();
    EXPECT_EQ(log.played, QStringList({"a.wav", "b.mp3", "c.wav", "a.wav"}));
}

// Two generators with the same seed give the same numbers: the player draws from one, and the test
// predicts the songs from the other.
TEST_F(MusicCommandsTest, RandomOrderDrawsFromTheGenerator)
{
    QRandomGenerator draws(20261217);
    QRandomGenerator same(20261217);
    // Set before the first play, so that the very first song already comes from the seeded
    // generator.
    music.SetRandomGenerator(&draws);
    music.StartSession(User, folder);
    music.SetMusicPlaySequence(1);
    music.OnCommand(MusicCommands::Play);
    for (int i = 0; i < 7; ++i)
        endOfMedia();
    const QStringList files{"a.wav", "b.mp3", "c.wav"};
    QStringList expected;
    // Eight draws for one start and seven ends. Exactly one bounded(3) per song is expected, and a
    // song may follow itself; a further draw anywhere would shift the rest of the list.
    for (int i = 0; i < 8; ++i)
        expected << files.at(same.bounded(3));
    EXPECT_EQ(log.played, expected);
}

// Mixes the ways in which a file can fail: a does not open, b opens but does not play, and c
// breaks off later. Together they use up one round of the three files, after which the player
// closes instead of going round for ever.
TEST_F(MusicCommandsTest, FilesThatWillNotPlayGiveWayForOneRoundAtMost)
{
    music.StartSession(User, folder);
    log.unopenable = {QStringLiteral("a.wav")};
    log.unplayable = {QStringLiteral("b.mp3")};
    EXPECT_TRUE(music.PlayNextTrack(false));
    EXPECT_EQ(log.played, QStringList({"c.wav"}));
    EXPECT_EQ(music.Player().State(), MusicState::Playing);

    // c fails while playing: with a and b it makes a round of files that would not play.
    failure();
    EXPECT_EQ(music.Player().State(), MusicState::Closed);
    // Still the three openings of the first search: the failure of c did not start another round.
    EXPECT_EQ(log.calls.filter(QStringLiteral("open ")).size(), 3);
    EXPECT_EQ(music.CurrentTrack(), QDir(folder).filePath(QStringLiteral("c.wav")));

    // Nothing in the folder plays: three tries, closed, and no message (there are files).
    MessageBoxScript boxes;
    // Clears the log so that the openings of the second round are counted by themselves.
    log.calls.clear();
    log.unopenable << QStringLiteral("c.wav");
    EXPECT_FALSE(music.PlayNextTrack(false));
    EXPECT_EQ(log.calls.filter(QStringLiteral("open ")).size(), 3);
    EXPECT_EQ(music.Player().State(), MusicState::Closed);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Here each file starts and then breaks off. A start alone does not reset the count of failures: a
// and b give way to the next file, and the third failure closes the player.
TEST_F(MusicCommandsTest, FilesFailingWhilePlayingAreFollowedForOneRound)
{
    music.StartSession(User, folder);
    music.OnCommand(MusicCommands::Play);
    failure();
    failure();
    EXPECT_EQ(music.Player().State(), MusicState::Playing);
    failure();
    EXPECT_EQ(music.Player().State(), MusicState::Closed);
    EXPECT_EQ(log.played, QStringList({"a.wav", "b.mp3", "c.wav"}));
}

TEST_F(MusicCommandsTest, MissingFolderIsInvalidAndItsParentIsNeverPlayed)
{
    // A playable file right above the missing folder; it would be played if the search fell back
    // to the parent.
    programFolder.touch(QStringLiteral("parent.wav"));
    music.StartSession(User, programFolder.filePath(QStringLiteral("Gone")));
    MessageBoxScript boxes;
    boxes.answer(IDNO);
    music.OnCommand(MusicCommands::Play);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("背景音乐目录无效，是否要重新设置？"));

    boxes.answer(IDOK);
    // Asked directly, the missing folder counts as one without sound files. The question about
    // setting a new folder belongs to the Play command.
    EXPECT_FALSE(music.PlayNextTrack(false));
    EXPECT_EQ(boxes.last().text, QStringLiteral("此目录下没有可以播放的音乐文件。"));
    EXPECT_TRUE(log.played.isEmpty());
}

// Follows the whole way from one Play command: the question, the folder chooser, the storing in
// Person, the signal and the first song.
TEST_F(MusicCommandsTest, WithoutAFolderTheChosenOneIsStoredAndPlayed)
{
    music.StartSession(User, QString());
    QSignalSpy changed(&music, &MusicCommands::musicFolderChanged);
    MessageBoxScript boxes;
    boxes.answer(IDYES);
    SystemDialogScript dialogs;
    dialogs.chooseFolder(folder);
    music.OnCommand(MusicCommands::Play);
    EXPECT_EQ(boxes.last().text, QStringLiteral("还未设置背景音乐目录，是否要设置？"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("请选择有音乐的文件夹"));
    EXPECT_EQ(log.played, QStringList({"a.wav"}));
    // The path is stored in the form that QDir::cleanPath gives it, so comparisons have to use
    // that form too.
    EXPECT_EQ(storedFolder(), QDir::cleanPath(folder));
    EXPECT_EQ(changed.count(), 1);
}

// A chosen folder counts only once it is in the database. The cases cover an update that raises an
// error and one that runs but finds no row to change.
TEST_F(MusicCommandsTest, AFolderThatIsNotStoredIsNeitherTakenNorPlayed)
{
    music.StartSession(User, QString());
    QSignalSpy changed(&music, &MusicCommands::musicFolderChanged);
    PlainMessageRecorder dataErrors;
    struct Case
    {
        const char* name;
        QStringList sql; // what keeps the folder from being stored
    };
    // The cases share one database and depend on their order: the second drops the trigger that
    // the first created, and then removes the person.
    for (const Case& c :
         {Case{"refused", {QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Person "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")}},
          Case{"user gone", {QStringLiteral("DROP TRIGGER refuse"),
                             QStringLiteral("DELETE FROM Person WHERE Person_No = %1").arg(User)}}}) {
        SCOPED_TRACE(c.name);
        for (const QString& statement : c.sql)
            ASSERT_TRUE(ExecuteSql(statement));
        MessageBoxScript boxes;
        boxes.answer(IDYES);
        // The second answer is for the message that the setting was not saved; the first accepts
        // the question about choosing a folder.
        boxes.answer(IDOK);
        SystemDialogScript dialogs;
        dialogs.chooseFolder(folder);
        music.OnCommand(MusicCommands::Play);
        EXPECT_EQ(boxes.last().text, QStringLiteral("设置没有保存。"));
        EXPECT_TRUE(log.played.isEmpty());
        // The spy lives outside the loop, so this covers the cases run so far.
        EXPECT_EQ(changed.count(), 0);
    }
    // Still without a folder: the next play asks for one again.
    MessageBoxScript boxes;
    boxes.answer(IDNO);
    music.OnCommand(MusicCommands::Play);
    EXPECT_EQ(boxes.last().text, QStringLiteral("还未设置背景音乐目录，是否要设置？"));
}

TEST_F(MusicCommandsTest, FolderWithoutSoundFilesSaysSoOnlyWhenAsked)
{
    const QString empty = programFolder.filePath(QStringLiteral("Quiet"));
    programFolder.touch(QStringLiteral("Quiet/readme.txt"));
    // Makes the session start try to play. Without it the silence at logon would prove nothing.
    WriteSetting(SettingKeys::PlayMusic, 1, User);
    MessageBoxScript boxes;
    music.StartSession(User, empty); // at logon: silence
    EXPECT_TRUE(boxes.shown().isEmpty());
    music.OnCommand(MusicCommands::Play);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("此目录下没有可以播放的音乐文件。"));
}

// Goes through the moments at which a missing output can show: logon, Play, going on after a
// pause, and the end of a file. Each adds one message, so the count rises from 1 to 4, and each
// leaves the player closed.
TEST_F(MusicCommandsTest, WithoutASoundOutputNothingSaysPlayingAndTheUserIsTold)
{
    const QString told = QStringLiteral("没有可以使用的声音输出设备，不能播放背景音乐。");
    log.noOutput = true;
    WriteSetting(SettingKeys::PlayMusic, 1, User);
    MessageBoxScript boxes;
    music.StartSession(User, folder); // left playing: at logon too
    EXPECT_EQ(music.Player().State(), MusicState::Closed);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, told);
    music.OnCommand(MusicCommands::Play);
    EXPECT_EQ(music.Player().State(), MusicState::Closed);
    CommandState play;
    EXPECT_TRUE(music.OnUpdateCommand(MusicCommands::Play, play));
    // Play stays available, so the user can try again once there is an output.
    EXPECT_TRUE(play.enabled);
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(log.played.isEmpty());
    // The output is checked before any file is touched, so not even the first song is opened.
    EXPECT_FALSE(log.calls.contains(QStringLiteral("open a.wav")));
    music.EndSession();
    // The closed player is saved as not playing, which keeps the next session start in this test
    // silent.
    EXPECT_EQ(ReadSetting(SettingKeys::PlayMusic, User), 0u);

    // The output goes away while a file is paused: going on closes the player and says so.
    log.noOutput = false;
    music.StartSession(User, folder);
    music.OnCommand(MusicCommands::Play);
    music.OnCommand(MusicCommands::Pause);
    ASSERT_EQ(music.Player().State(), MusicState::Paused);
    log.noOutput = true;
    music.OnCommand(MusicCommands::Play);
    EXPECT_EQ(music.Player().State(), MusicState::Closed);
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.last().text, told);
    // So does the end of a file while the output is gone.
    log.noOutput = false;
    music.OnCommand(MusicCommands::Play);
    log.noOutput = true;
    endOfMedia();
    EXPECT_EQ(music.Player().State(), MusicState::Closed);
    EXPECT_EQ(boxes.shown().size(), 4);
    music.EndSession();
}

// The end of a session saves whether music was on, and the next start acts on it.
TEST_F(MusicCommandsTest, SessionPlaysOnWhenLeftPlayingAndTheEndSavesTheState)
{
    music.StartSession(User, folder);
    EXPECT_TRUE(log.played.isEmpty()); // "PlayMusic" not set
    music.OnCommand(MusicCommands::Play);
    music.OnCommand(MusicCommands::Pause);
    music.EndSession();
    // A paused song counts as left playing, so the next session starts with music.
    EXPECT_EQ(ReadSetting(SettingKeys::PlayMusic, User), 1u);
    EXPECT_EQ(music.Player().State(), MusicState::Closed);

    music.StartSession(User, folder);
    EXPECT_EQ(music.Player().State(), MusicState::Playing);
    music.OnCommand(MusicCommands::Stop);
    music.EndSession();
    EXPECT_EQ(ReadSetting(SettingKeys::PlayMusic, User), 0u);
    music.EndSession(); // a second end without a session keeps the choice
    EXPECT_EQ(ReadSetting(SettingKeys::PlayMusic, User), 0u);
}

// The list offers the sound files in folder order, and the chosen one is played whatever the
// playing order is.
TEST_F(MusicCommandsTest, SongListPlaysTheChosenFile)
{
    music.StartSession(User, folder);
    music.SetMusicPlaySequence(1); // the list does not ask the order
    DialogScript script;
    QStringList rows;
    script.next([&](COwnDialog& dialog) {
        auto& list = static_cast<CMusicList&>(dialog);
        for (int row = 0; row < list.List()->GetItemCount(); ++row)
            rows << list.List()->GetItemText(row, 0);
        // Rows count from 0, so this is c.wav, a song that neither a fresh start in order nor the
        // first row would give.
        list.List()->SetCurSel(2);
        saveScreenshot(&dialog, QStringLiteral("CMusicList"));
        // The button is looked up by its object name, "1". Clicking it, rather than closing the
        // dialog from here, also tests what the button does with the selection.
        static_cast<QAbstractButton*>(dialog.findChild<QWidget*>(QStringLiteral("1")))->click();
    });
    music.OnCommand(MusicCommands::SongList);
    EXPECT_EQ(script.ran(), QStringList({"CMusicList"}));
    EXPECT_EQ(rows, QStringList({"a.wav", "b.mp3", "c.wav"}));
    EXPECT_EQ(log.played, QStringList({"c.wav"}));
    EXPECT_EQ(music.CurrentTrack(), QDir::cleanPath(folder) + "/c.wav");
}

// Asking for the list with a missing folder first raises the question and the chooser. The title
// proves that the list then opens on the new folder and not on the one the session began with.
TEST_F(MusicCommandsTest, SongListFromTheInvalidFolderQuestionShowsTheNewFolder)
{
    music.StartSession(User, programFolder.filePath(QStringLiteral("Gone")));
    MessageBoxScript boxes;
    boxes.answer(IDYES);
    SystemDialogScript dialogs;
    dialogs.chooseFolder(folder);
    DialogScript script;
    QString title;
    script.next([&](COwnDialog& dialog) {
        title = dialog.windowTitle();
        dialog.reject();
    });
    music.OnCommand(MusicCommands::SongList);
    EXPECT_EQ(title, QStringLiteral("歌曲列表 - ") + QDir::toNativeSeparators(QDir::cleanPath(folder)));
    EXPECT_TRUE(log.played.isEmpty());
}

// Uses the dialog by itself, without a session or player, as the check for a selected row is its
// own.
TEST_F(MusicCommandsTest, SongListWithoutASelectedRowSaysSoAndStaysOpen)
{
    CMusicList dialog(folder);
    DialogScript script;
    MessageBoxScript boxes;
    bool stillOpen = false;
    script.next([&](COwnDialog& shown) {
        static_cast<QAbstractButton*>(shown.findChild<QWidget*>(QStringLiteral("1")))->click();
        // Read between the click and the reject: afterwards the dialog is closed in either case,
        // and the difference could no longer be seen.
        stillOpen = shown.isVisible();
        shown.reject();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("请先选择一条记录，再进行操作。"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
}
} // namespace
