/*
 * Checks a history of opened views in which a move has two phases. Choosing a step back, a step
 * ahead, a drop-down entry or a link only sets a pending target, and current() changes when
 * commit() follows. A pending target can also be cancelled, which leaves the steps as they were.
 * The local helper opens views by command number, and a result of 0 from the target methods means
 * that there is no such step.
 */
#include "shell/NavigationHistory.h"

#include <gtest/gtest.h>

namespace {
// Opens a view the way the frame does: the panel writes its state, then the step is committed.
void open(NavigationHistory& h, int command)
{
    // A pending target gets the command before the commit. Without one, only the write after the
    // commit records it.
    if (HistoryEntry* target = h.pendingTarget())
        target->command = command;
    // The commit must come before current() is written, otherwise the new command would overwrite
    // the step being left.
    h.commit();
    h.current().command = command;
    h.current().title = QString::number(command);
}

using Dir = NavigationHistory::Direction;
} // namespace

TEST(NavigationHistoryTest, FirstViewEnablesNothingSecondEnablesBack)
{
    NavigationHistory h;
    open(h, 32850);
    EXPECT_FALSE(h.canGoBack());
    EXPECT_FALSE(h.canGoForward());
    open(h, 32900);
    EXPECT_TRUE(h.canGoBack());
    EXPECT_FALSE(h.canGoForward());
}

TEST(NavigationHistoryTest, TwentyOneViewsLeaveNineteenStepsBack)
{
    NavigationHistory h;
    // The commands run from 33000 to 33020. Nineteen steps back from 33020 end at 33001, so twenty
    // views are kept.
    for (int i = 0; i < 21; ++i)
        open(h, 33000 + i);
    int backs = 0;
    // stepBack moves at once and needs no commit, unlike targetStep.
    while (h.stepBack())
        ++backs;
    EXPECT_EQ(backs, 19);
    EXPECT_EQ(h.current().command, 33001); // the first view fell out of the ring
}

TEST(NavigationHistoryTest, BackSendsTheStepAndCommitMakesItCurrent)
{
    NavigationHistory h;
    open(h, 32850);
    open(h, 32900);
    open(h, 33000);
    // The result is the command to send for opening the older view.
    EXPECT_EQ(h.targetStep(Dir::Back), 32900);
    EXPECT_EQ(h.current().command, 33000); // unchanged until the view opens
    h.commit();
    EXPECT_EQ(h.current().command, 32900);
    EXPECT_TRUE(h.canGoForward());
    EXPECT_EQ(h.targetStep(Dir::Forward), 33000);
    h.commit();
    EXPECT_FALSE(h.canGoForward());
    // The newest step is current, so there is nothing ahead: the call gives 0 and leaves no target
    // pending.
    EXPECT_EQ(h.targetStep(Dir::Forward), 0);
    EXPECT_FALSE(h.hasPendingTarget());
}

TEST(NavigationHistoryTest, NewViewAfterGoingBackDropsTheStepsAhead)
{
    NavigationHistory h;
    for (int c : {32850, 32900, 32930, 33000})
        open(h, c);
    h.targetStep(Dir::Back);
    h.commit();
    h.targetStep(Dir::Back);
    h.commit();
    EXPECT_EQ(h.current().command, 32900);
    // Opening 33200 from 32900 discards 32930 and 33000. Behind it remain 32900 and 32850, hence
    // two steps.
    open(h, 33200);
    EXPECT_FALSE(h.canGoForward());
    EXPECT_EQ(h.stepsToward(Dir::Back).size(), 2);
}

TEST(NavigationHistoryTest, DropDownListsNearestFirstAndPicksByIndex)
{
    NavigationHistory h;
    for (int c : {32850, 32900, 32930, 33000})
        open(h, c);
    const auto back = h.stepsToward(Dir::Back);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[0]->command, 32930);
    EXPECT_EQ(back[2]->command, 32850);
    EXPECT_TRUE(h.stepsToward(Dir::Forward).isEmpty());

    EXPECT_EQ(h.targetDropDownEntry(Dir::Back, 5), 0); // beyond the steps: nothing changes
    EXPECT_FALSE(h.hasPendingTarget());
    // Index 0 is the nearest step, 32930, so index 1 is 32900.
    EXPECT_EQ(h.targetDropDownEntry(Dir::Back, 1), 32900);
    h.commit();
    EXPECT_EQ(h.current().command, 32900);
    EXPECT_EQ(h.targetDropDownEntry(Dir::Forward, -1), 32900); // the current step itself
}

TEST(NavigationHistoryTest, RefusedLinkLeavesNoTraceBehind)
{
    NavigationHistory h;
    open(h, 32850);
    open(h, 32900);
    h.targetStep(Dir::Back);
    h.commit(); // now at 32850 with 32900 ahead
    // Preparing the link while 32900 lies ahead is the delicate case: a commit would drop that
    // step, but a cancel has to leave it reachable.
    HistoryEntry& link = h.prepareLinkTarget();
    link.command = 32931;
    EXPECT_TRUE(h.hasPendingTarget());
    h.cancelPendingTarget();
    EXPECT_FALSE(h.hasPendingTarget());
    EXPECT_TRUE(h.canGoForward());
    EXPECT_EQ(h.targetStep(Dir::Forward), 32900); // the old step ahead, not the refused link
}

TEST(NavigationHistoryTest, LinkOpensAsANewStep)
{
    NavigationHistory h;
    open(h, 32850);
    HistoryEntry& link = h.prepareLinkTarget();
    link.command = 32931;
    link.strings = {QStringLiteral("101")};
    // Filling in the link does not touch the current step before the commit.
    EXPECT_EQ(h.current().command, 32850);
    h.commit();
    EXPECT_EQ(h.current().command, 32931);
    EXPECT_EQ(h.current().strings, QStringList{QStringLiteral("101")});
    EXPECT_TRUE(h.canGoBack());
}

TEST(NavigationHistoryTest, ResetForgetsEverything)
{
    NavigationHistory h;
    for (int c : {32850, 32900, 32930})
        open(h, c);
    h.reset();
    EXPECT_FALSE(h.canGoBack());
    EXPECT_FALSE(h.canGoForward());
    // After a reset the current step still exists but is blank, with command 0. The next open
    // fills it instead of adding a second one.
    EXPECT_EQ(h.current().command, 0);
    open(h, 32850);
    EXPECT_FALSE(h.canGoBack()); // the first step after a reset is used in place
}
