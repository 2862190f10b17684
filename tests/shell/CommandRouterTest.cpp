/*
 * Sends command numbers through a CommandRouter standing between a fake frame and a fake panel,
 * and checks who got them. The fakes write down the numbers they receive, and the returned
 * CommandRoute names the one that settled the command. For numbers from 32800 to 33999 the panel
 * may first veto, then the panel gets the command, and the frame gets what the panel did not
 * handle. Update queries take the same path without the veto. Commands in that range that end at
 * the frame also pull the focus back to the panel's main content.
 */
#include "shell/CommandRouter.h"

#include <gtest/gtest.h>

#include <QList>

namespace {
struct FakeFrame : CommandTarget
{
    QList<int> handled;
    QList<int> queried;
    bool OnCommand(int id) override
    {
        // The one number the frame declines, needed to reach the Unhandled route.
        if (id == 99999)
            return false;
        handled << id;
        return true;
    }
    bool OnUpdateCommand(int id, CommandState& state) override
    {
        queried << id;
        // Disabling the state marks the answer as the frame's, since the fake panel sets checked
        // instead.
        state.enabled = false;
        return true;
    }
};

struct FakePanel : RoutedPanel
{
    // The tests fill refuse and own to steer the panel; asked and handled record what reached it.
    QList<int> refuse;
    QList<int> own;
    QList<int> asked;
    QList<int> handled;
    bool hasMain = true;
    bool focusInside = false;
    int focusPulls = 0;

    bool CanExecuteCommand(int id) override
    {
        asked << id;
        return !refuse.contains(id);
    }
    bool OnCommand(int id) override
    {
        if (!own.contains(id))
            return false;
        handled << id;
        return true;
    }
    bool OnUpdateCommand(int id, CommandState& state) override
    {
        if (!own.contains(id))
            return false;
        state.checked = true;
        return true;
    }
    bool HasMainContent() const override { return hasMain; }
    bool MainContentHoldsFocus() const override { return focusInside; }
    void FocusMainContent() override
    {
        ++focusPulls;
        // The focus now counts as inside, so a following command finds nothing to do until a test
        // clears the flag.
        focusInside = true;
    }
};

struct RouterTest : ::testing::Test
{
    FakeFrame frame;
    FakePanel panel;
    // Declared after frame because members are built in that order and the router takes the frame
    // by reference.
    CommandRouter router{frame};
    RouterTest() { router.setPanel(&panel); }
};
} // namespace

TEST_F(RouterTest, PanelRefusesItsRangeAndNothingElseRuns)
{
    // 32799 is listed although it lies below the range: that it still reaches the frame shows the
    // veto was not asked for.
    panel.refuse = {32900, 33999, 32799};
    EXPECT_EQ(router.execute(32900), CommandRoute::Refused);
    EXPECT_EQ(router.execute(33999), CommandRoute::Refused);
    EXPECT_TRUE(frame.handled.isEmpty());
    EXPECT_TRUE(panel.handled.isEmpty());
    // Outside 32800 to 33999 the panel is not asked at all.
    EXPECT_EQ(router.execute(32799), CommandRoute::Frame);
    EXPECT_EQ(router.execute(34000), CommandRoute::Frame);
    EXPECT_EQ(panel.asked, (QList<int>{32900, 33999}));
}

TEST_F(RouterTest, PanelHandlesBeforeTheFrame)
{
    // 776 is outside the veto range and the panel still handles it, so the range limits the
    // question, not the handling.
    panel.own = {776, 32887};
    EXPECT_EQ(router.execute(32887), CommandRoute::Panel);
    EXPECT_EQ(router.execute(776), CommandRoute::Panel);
    EXPECT_EQ(router.execute(32850), CommandRoute::Frame);
    EXPECT_EQ(panel.handled, (QList<int>{32887, 776}));
    EXPECT_EQ(frame.handled, (QList<int>{32850}));
}

TEST_F(RouterTest, WithoutPanelCommandsGoStraightToTheFrame)
{
    router.setPanel(nullptr);
    EXPECT_EQ(router.execute(32900), CommandRoute::Frame);
    EXPECT_EQ(router.execute(99999), CommandRoute::Unhandled);
    CommandState state;
    EXPECT_EQ(router.update(32900, state), CommandRoute::Frame);
}

TEST_F(RouterTest, UpdateQueriesAreNeverVetoedAndFollowTheSameRoad)
{
    panel.refuse = {32900};
    panel.own = {32901};
    CommandState state;
    EXPECT_EQ(router.update(32900, state), CommandRoute::Frame);
    EXPECT_FALSE(state.enabled); // the frame's answer
    EXPECT_TRUE(panel.asked.isEmpty());
    // A fresh state, because the frame has already disabled the first one.
    CommandState own;
    EXPECT_EQ(router.update(32901, own), CommandRoute::Panel);
    EXPECT_TRUE(own.enabled);
    EXPECT_TRUE(own.checked);
    EXPECT_EQ(frame.queried, (QList<int>{32900}));
}

TEST_F(RouterTest, FocusReturnsToTheMainWindowAfterTheFramesPanelCommands)
{
    router.execute(32850); // handled by the frame, in range
    EXPECT_EQ(panel.focusPulls, 1);
    panel.focusInside = false;
    CommandState state;
    router.update(32850, state); // update queries pull it back too
    EXPECT_EQ(panel.focusPulls, 2);
    router.execute(32850); // already there: nothing to do
    EXPECT_EQ(panel.focusPulls, 2);
    panel.focusInside = false;
    router.execute(32705); // outside the range
    EXPECT_EQ(panel.focusPulls, 2);
    panel.own = {32887};
    router.execute(32887); // the panel handled it: no pull
    EXPECT_EQ(panel.focusPulls, 2);
    // focusInside is still false from above, so the missing main content is the only reason left
    // for no pull.
    panel.hasMain = false;
    router.execute(32850);
    EXPECT_EQ(panel.focusPulls, 2);
}
