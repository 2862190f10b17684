/*
 * Tests the order and outcome of switching between panel views, with a host that logs its steps
 * and a real navigation history. SwitchPanel asks the host what is shown and allowed, then has it
 * save, destroy, create and open as needed. A target set in the history beforehand makes the next
 * open a move within the history; without one it is a fresh view. Several tests check that an open
 * which does not succeed drops that target, so that it cannot steer a later command.
 */
#include "shell/NavigationHistory.h"
#include "shell/PanelSwitch.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
// A frame without windows: records the steps, and plays a panel that writes its view into
// the history as the real panels do.
struct FakeHost : PanelSwitchHost
{
    // The same object that SwitchPanel works on, so a step written here is seen by the switch and
    // by the test.
    NavigationHistory& history;
    int current = 0;
    bool panel = false;
    bool failCreate = false;
    bool openNothing = false;
    QList<int> forbidden;
    QStringList log;
    int panelsMade = 0;
    bool lastNav = false;

    explicit FakeHost(NavigationHistory& h) : history(h) {}

    int CurrentPanelCommand() const override { return current; }
    bool replaced = false; // the panel shows another view of its own in the command's place
    bool IsViewShown(int c) const override { return current == c && !replaced; }
    void SetCurrentPanelCommand(int c) override { current = c; }
    bool MayOpenView(int c) const override { return !forbidden.contains(c); }
    bool HasPanel() const override { return panel; }
    void SavePanelState() override
    {
        log << QStringLiteral("save");
        // Writes the command being left into the current step, so saving has to come before the
        // history moves; later it would overwrite the step being entered.
        if (panel)
            history.current().command = current;
    }
    void DestroyCurrentPanel() override
    {
        // Logged only when a panel exists, so the first open shows no destroy although the method
        // may be called.
        if (panel)
            log << QStringLiteral("destroy");
        panel = false;
    }
    bool CreatePanel(PanelKind) override
    {
        log << QStringLiteral("create");
        if (failCreate)
            return false;
        panel = true;
        ++panelsMade;
        return true;
    }
    bool OpenView(int c, bool nav) override
    {
        log << QStringLiteral("open %1").arg(c);
        lastNav = nav;
        return !openNothing;
    }
    void UpdateHistoryButtons() override {}
    void FinishSwitch() override { log << QStringLiteral("finish"); }
};

struct SwitchTest : ::testing::Test
{
    NavigationHistory history;
    // Must stay below history: members are built in order of declaration, and the host takes a
    // reference to it.
    FakeHost host{history};
    SwitchOutcome open(int command) { return SwitchPanel(host, history, command); }
};
} // namespace

TEST_F(SwitchTest, StepsRunInOrderAndAPanelIsKeptWithinItsCommands)
{
    EXPECT_EQ(open(33200), SwitchOutcome::Opened);
    EXPECT_EQ(host.log, (QStringList{"save", "create", "open 33200", "finish"}));
    host.log.clear();
    EXPECT_EQ(open(33201), SwitchOutcome::Opened);
    // 33201 belongs to the panel that already shows 33200, so it is neither destroyed nor created
    // again. 32850 belongs to another and replaces it.
    EXPECT_EQ(host.log, (QStringList{"save", "open 33201", "finish"}));
    host.log.clear();
    EXPECT_EQ(open(32850), SwitchOutcome::Opened);
    EXPECT_EQ(host.log, (QStringList{"save", "destroy", "create", "open 32850", "finish"}));
    EXPECT_EQ(host.panelsMade, 2);
}

TEST_F(SwitchTest, TheSameViewAgainDoesNothingExceptTheDiarysTodayAndSearch)
{
    open(32900);
    host.log.clear();
    EXPECT_EQ(open(32900), SwitchOutcome::AlreadyShown);
    EXPECT_TRUE(host.log.isEmpty());
    open(33051);
    EXPECT_EQ(open(33051), SwitchOutcome::Opened);
    open(33054);
    EXPECT_EQ(open(33054), SwitchOutcome::Opened);
}

TEST_F(SwitchTest, TheSameCommandOpensItsViewAgainWhereThePanelShowsAnotherInItsPlace)
{
    open(32962);
    // The current command still matches, but IsViewShown now says no, so the repeat is carried out
    // on the existing panel and adds a history step.
    host.replaced = true;
    host.log.clear();
    EXPECT_EQ(open(32962), SwitchOutcome::Opened);
    EXPECT_EQ(host.log, (QStringList{"save", "open 32962", "finish"}));
    EXPECT_TRUE(history.canGoBack());
}

TEST_F(SwitchTest, HomeToHomeThroughTheHistoryRecreatesThePanel)
{
    open(32850);
    open(32900);
    // Only marks the step to go to; the history moves when the command is opened, which then
    // reports navigation to the view.
    history.targetStep(NavigationHistory::Direction::Back);
    host.log.clear();
    EXPECT_EQ(open(32850), SwitchOutcome::Opened);
    EXPECT_TRUE(host.lastNav);
    EXPECT_EQ(history.current().command, 32850);
    history.targetStep(NavigationHistory::Direction::Back); // none: still the first step
    EXPECT_FALSE(history.hasPendingTarget());
    // the home panel reopened by its own step is made anew
    history.targetDropDownEntry(NavigationHistory::Direction::Back, -1);
    host.log.clear();
    open(32850);
    // 32850 is already shown, and a plain repeat would leave the log empty; with a target in the
    // history the panel is made anew.
    EXPECT_TRUE(host.log.contains("destroy"));
}

TEST_F(SwitchTest, FailedCreateLeavesNoCommandAndNoPendingTarget)
{
    open(32850);
    open(32900);
    history.targetStep(NavigationHistory::Direction::Back);
    host.failCreate = true;
    EXPECT_EQ(open(32850), SwitchOutcome::CreateFailed);
    // The old panel is gone by now. Keeping its command, or the failed one, would make a later
    // request for it look already shown.
    EXPECT_EQ(host.current, 0);
    EXPECT_FALSE(history.hasPendingTarget());
    EXPECT_EQ(history.current().command, 32900); // the history did not move
    // The same command again is not swallowed, and is a fresh view.
    host.failCreate = false;
    EXPECT_EQ(open(32850), SwitchOutcome::Opened);
    EXPECT_FALSE(host.lastNav);
}

TEST_F(SwitchTest, AViewThatOpensNothingLeavesNoPendingTarget)
{
    open(32850);
    open(32900);
    history.targetStep(NavigationHistory::Direction::Back);
    host.openNothing = true;
    EXPECT_EQ(open(32850), SwitchOutcome::NothingToDo);
    EXPECT_FALSE(history.hasPendingTarget());
    EXPECT_TRUE(history.canGoBack());
    host.openNothing = false;
    open(33000);
    EXPECT_FALSE(host.lastNav);
    // 33000 has just the steps of 32850 and 32900 behind it, so the open that showed nothing added
    // none.
    EXPECT_EQ(history.stepsToward(NavigationHistory::Direction::Back).size(), 2);
}

TEST_F(SwitchTest, AForbiddenViewKeepsThePanelAndDropsTheTarget)
{
    open(32850);
    host.forbidden = {33050};
    host.log.clear();
    history.prepareLinkTarget().command = 33050;
    EXPECT_EQ(open(33050), SwitchOutcome::Unavailable);
    // Permission is checked before the first step, so a refused view does not even save, and the
    // panel in place stays as it was.
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_EQ(host.current, 32850);
    EXPECT_FALSE(history.hasPendingTarget());
    EXPECT_FALSE(history.canGoForward()); // the link's prepared step is undone
}
