/*
 * Runs a CMusicPlayer through scripted sequences and checks where it ends up. Each table row feeds
 * one parameterised test, whose loop turns the step words into calls on the player or into events
 * raised on the fake backend. Afterwards the state, the counts of both signals and the list of
 * played files are compared with the row. The rows differ mainly in whether an event arrives while
 * the player is playing, paused or closed.
 */
#include "FakeMusicBackend.h"
#include "shell/CMusicPlayer.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
struct PlayerCase
{
    const char* name;
    // A new step word also needs a branch in the loop of the test, because a word without one does
    // nothing.
    QStringList steps; // open, openBad, openUnplayable, pause, resume, stop, end, fail
    MusicState state;
    int finished;
    int failed;
    QStringList played;
};

class MusicPlayerStateTest : public ::testing::TestWithParam<PlayerCase>
{
};

TEST_P(MusicPlayerStateTest, FollowsTheStateTable)
{
    const PlayerCase& c = GetParam();
    // The log is declared before the player, so it is destroyed after the player and the backend
    // that was given its address.
    FakeMusicLog log;
    // These lists hold bare file names although the steps open paths such as /m/bad.wav. The
    // expected entries in played are bare names too.
    log.unopenable = {QStringLiteral("bad.wav")};
    log.unplayable = {QStringLiteral("mute.wav")};
    auto owned = std::make_unique<FakeMusicBackend>(&log);
    // The pointer is taken before the move, which leaves owned empty. The test needs it to raise
    // events on a backend that now belongs to the player.
    FakeMusicBackend* backend = owned.get();
    CMusicPlayer player(std::move(owned));
    // Both spies are attached before the first step, so a signal sent from inside Open would be
    // counted as well.
    QSignalSpy finished(&player, &CMusicPlayer::finished);
    QSignalSpy failed(&player, &CMusicPlayer::failed);
    for (const QString& step : c.steps) {
        if (step == "open")
            EXPECT_TRUE(player.Open(QStringLiteral("/m/a.wav")));
        else if (step == "openBad")
            EXPECT_FALSE(player.Open(QStringLiteral("/m/bad.wav")));
        else if (step == "openUnplayable")
            EXPECT_FALSE(player.Open(QStringLiteral("/m/mute.wav")));
        else if (step == "pause")
            player.Pause();
        else if (step == "resume")
            player.Resume();
        else if (step == "stop")
            player.Stop();
        else if (step == "end")
            backend->EndOfMedia();
        else if (step == "fail")
            backend->Fail();
    }
    EXPECT_EQ(player.State(), c.state);
    EXPECT_EQ(finished.count(), c.finished);
    EXPECT_EQ(failed.count(), c.failed);
    EXPECT_EQ(log.played, c.played) << log.calls.join(", ").toStdString();
}

const QStringList a{QStringLiteral("a.wav")};
// Two entries mean that playback was started twice, which is what a resume after a pause does: it
// begins the file again.
const QStringList aa{QStringLiteral("a.wav"), QStringLiteral("a.wav")};

// An end of media while playing gives one finished signal but leaves the state at Playing, whereas
// a failure closes the player and gives one failed signal. A file that cannot be opened is
// reported only by the false result of Open, so its failed count stays 0. The names become part of
// the test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Steps, MusicPlayerStateTest,
    ::testing::Values(PlayerCase{"OpenPlays", {"open"}, MusicState::Playing, 0, 0, a},
                      PlayerCase{"PausePauses", {"open", "pause"}, MusicState::Paused, 0, 0, a},
                      PlayerCase{"PlayAfterPauseStartsTheFileOver", {"open", "pause", "resume"}, MusicState::Playing, 0,
                                 0, aa},
                      PlayerCase{"StopCloses", {"open", "stop"}, MusicState::Closed, 0, 0, a},
                      PlayerCase{"StopWhilePausedCloses", {"open", "pause", "stop"}, MusicState::Closed, 0, 0, a},
                      PlayerCase{"EndWhilePlayingIsReported", {"open", "end"}, MusicState::Playing, 1, 0, a},
                      PlayerCase{"EndWhilePausedIsIgnored", {"open", "pause", "end"}, MusicState::Paused, 0, 0, a},
                      PlayerCase{"EndAfterStopIsIgnored", {"open", "stop", "end"}, MusicState::Closed, 0, 0, a},
                      PlayerCase{"UnopenableFileLeavesItClosed", {"openBad"}, MusicState::Closed, 0, 0, {}},
                      PlayerCase{"UnopenableFileAfterAPlayingOneLeavesItClosed", {"open", "openBad"},
                                 MusicState::Closed, 0, 0, a},
                      PlayerCase{"UnplayableFileLeavesItClosed", {"openUnplayable"}, MusicState::Closed, 0, 0, {}},
                      PlayerCase{"FailureWhilePlayingClosesAndIsReported", {"open", "fail"}, MusicState::Closed, 0, 1,
                                 a},
                      PlayerCase{"FailureAfterStopIsIgnored", {"open", "stop", "fail"}, MusicState::Closed, 0, 0, a},
                      PlayerCase{"PauseAndResumeWhenClosedDoNothing", {"pause", "resume"}, MusicState::Closed, 0, 0,
                                 {}}),
    [](const ::testing::TestParamInfo<PlayerCase>& info) { return std::string(info.param.name); });
} // namespace
