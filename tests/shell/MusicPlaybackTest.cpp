// The player on the real sound output: the end of one file starts the next.
#include "controls/dialogs/MessageBoxScript.h"
#include "foundation/db/Database.h"
#include "foundation/settings/SettingKeys.h"
#include "shell/CMainFrame.h"
#include "shell/MusicCommands.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// A short 16-bit mono tone as a WAV file.
QByteArray toneWav(int milliseconds, double frequency)
{
    const int rate = 8000;
    const int samples = rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const qint16 value = qint16(3000 * std::sin(2 * M_PI * frequency * i / rate));
        data.append(reinterpret_cast<const char*>(&value), 2);
    }
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) { v = qToLittleEndian(v); wav.append(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&wav](quint16 v) { v = qToLittleEndian(v); wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav.append("RIFF");
    u32(36 + quint32(data.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(data.size()));
    return wav + data;
}

class MusicPlaybackTest : public DatabaseTest
{
};

TEST_F(MusicPlaybackTest, EndOfTheFirstFileStartsTheSecond)
{
    programFolder.touch(QStringLiteral("Music/a.wav"), toneWav(300, 440));
    programFolder.touch(QStringLiteral("Music/b.wav"), toneWav(300, 660));
    CMainFrameBase frame;
    MusicCommands music(frame);
    music.StartSession(1, programFolder.filePath(QStringLiteral("Music")));
    music.OnCommand(MusicCommands::Play);
    EXPECT_EQ(music.Player().State(), MusicState::Playing);
    EXPECT_TRUE(music.CurrentTrack().endsWith(QStringLiteral("/a.wav")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return music.CurrentTrack().endsWith(QStringLiteral("/b.wav")); }, 20000));
    EXPECT_EQ(music.Player().State(), MusicState::Playing);
    music.EndSession();
    EXPECT_EQ(music.Player().State(), MusicState::Closed);
}

TEST_F(MusicPlaybackTest, SampleUserHearsTheTunesOfTheProgramFolder)
{
    // The sample database names the program folder's Music/ folder, where the build puts its tunes.
    programFolder.touch(QStringLiteral("Music/01-Morning.wav"), toneWav(200, 523));
    ASSERT_TRUE(CreateTestDatabase(1));
    ASSERT_TRUE(OpenDatabase(1));
    CMainFrame frame;
    frame.SetDemoDatabase(true);
    frame.SetRequestedUser(2);
    frame.StartUserSession();
    MessageBoxScript boxes;
    frame.ExecuteCommand(MusicCommands::Play);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(frame.Music().Player().State(), MusicState::Playing);
    EXPECT_EQ(frame.Music().CurrentTrack(), programFolder.filePath(QStringLiteral("Music/01-Morning.wav")));
    // A single tune starts again once it has ended.
    QSignalSpy again(&frame.Music().Player(), &CMusicPlayer::finished);
    EXPECT_TRUE(again.wait(20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.Music().Player().State() == MusicState::Playing; }, 5000));
    frame.EndUserSession();
    // Kept for 李芳 of the sample database, not for person 2 of the user database.
    EXPECT_EQ(ReadSetting(SettingKeys::PlayMusic, 2), 0u);
    const SettingsDatabaseScope sample(1);
    EXPECT_EQ(ReadSetting(SettingKeys::PlayMusic, 2), 1u);
}
} // namespace
