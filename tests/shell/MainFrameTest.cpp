/*
 * Tests the frame that hosts one panel at a time: how commands pick a panel, how back and forward
 * work, how the windows are laid out and what closing does. A command goes through ExecuteCommand;
 * it either stays with the current panel or replaces it, and the step enters the history. The
 * panels are TestPanel objects that record what they were asked and how they were opened. Clicks
 * in the pane and deletion of old panels are delayed by the event queue, so drainEvents stands
 * between such an action and its check.
 */
#include "shell/CMainFrameBase.h"

#include "TestPanel.h"
#include "controls/bars/CCaptionWnd.h"
#include "controls/bars/CDToolBar.h"
#include "foundation/settings/SettingKeys.h"
#include "support/Screenshot.h"
#include "support/TestFolders.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {
// Knows a single item: "10101" has type 2, and only type 2 with detail leads to a command, 32931.
// Everything else gives 0, which means there is nothing to open.
struct FakeBooks : BookkeepingServices
{
    int GetItemType(const QString& code) const override { return code == "10101" ? 2 : 0; }
    int GetReportCommandOfItemType(int type, bool detail) const override
    {
        return type == 2 && detail ? 32931 : 0;
    }
    int GetAccountCommandKind(int) const override { return 0; }
    void ClearUserCaches() const override {}
};

// Deferred deletions are sent explicitly, as processEvents() does not reliably carry them out
// outside a running event loop. The last pass handles what the deletions posted in turn.
void drainEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Follows Qt's rules for the two button arguments: a move names no button, a press has its button
// held, and a release names the button but no longer holds it. sendEvent delivers at once, so the
// widget has reacted on return.
void mouse(QWidget* w, QEvent::Type type, const QPoint& p)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Moves before pressing, the order a real mouse gives, so that the widget knows the position
// before the button goes down.
void click(QWidget* w, const QPoint& p)
{
    mouse(w, QEvent::MouseMove, p);
    mouse(w, QEvent::MouseButtonPress, p);
    mouse(w, QEvent::MouseButtonRelease, p);
}

// The frame owns the panels; home and system point to the one made last. They dangle once the
// frame has replaced that panel, so a test may use them only while it is the current one.
struct MainFrameTest : ProgramTest
{
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(9, 0))};
    CMainFrameBase frame;
    TestPanel* home = nullptr;
    TestPanel* system = nullptr;
    // Makes the home factory return null, to play a panel that cannot be created.
    bool homeFails = false;

    MainFrameTest()
    {
        frame.Modules().RegisterPanel(PanelKind::Home, [this]() -> std::unique_ptr<CCkCtrlWnd> {
            if (homeFails)
                return nullptr;
            auto p = std::make_unique<TestPanel>(QStringLiteral("首页"));
            home = p.get();
            return p;
        });
        frame.Modules().RegisterPanel(PanelKind::System, [this] {
            auto p = std::make_unique<TestPanel>(QStringLiteral("系统"), true);
            system = p.get();
            return p;
        });
        frame.resize(900, 600);
        frame.show();
        // Start with an empty history, so that the step counts in the tests come from their own
        // commands.
        frame.ResetHistory();
    }
    ~MainFrameTest() override { frame.close(); }

    // The cast holds because every panel registered in these tests is a TestPanel.
    TestPanel* current() const { return static_cast<TestPanel*>(frame.CurrentPanel()); }
};
} // namespace

TEST_F(MainFrameTest, SwitchesPanelsByCommandAndGoesBackAndForward)
{
    frame.ExecuteCommand(32850);
    ASSERT_EQ(current(), home);
    EXPECT_FALSE(frame.QueryCommandState(32757).enabled);
    EXPECT_FALSE(frame.QueryCommandState(32759).enabled);
    // A selected row stands for the state of a view. Row 3 here and row 1 below must come back
    // when history returns to their views.
    home->list->setCurrentRow(3);

    frame.ExecuteCommand(33200);
    drainEvents();
    ASSERT_EQ(current(), system);
    // Only the new panel is left once the deferred deletion has run; without drainEvents the old
    // one could still be counted.
    EXPECT_EQ(TestPanel::alive, 1); // the home panel is gone
    EXPECT_TRUE(frame.QueryCommandState(32757).enabled);
    system->list->setCurrentRow(1);
    TestPanel* systemPanel = system;
    frame.ExecuteCommand(33201);
    EXPECT_EQ(current(), systemPanel); // kept within its own commands
    EXPECT_EQ(frame.GetCurrentPanelID(), 33201);

    frame.ExecuteCommand(32757); // back to 33200, same panel
    EXPECT_EQ(current(), systemPanel);
    EXPECT_TRUE(systemPanel->opens.last().nav);
    EXPECT_EQ(systemPanel->list->currentRow(), 1);
    EXPECT_TRUE(frame.QueryCommandState(32759).enabled);

    frame.ExecuteCommand(32757); // back to the home view: a new home panel
    drainEvents();
    ASSERT_EQ(current(), home);
    EXPECT_EQ(home->opens.constFirst().command, 32850);
    EXPECT_TRUE(home->opens.constFirst().nav);
    EXPECT_EQ(home->list->currentRow(), 3);
    EXPECT_FALSE(frame.QueryCommandState(32757).enabled);

    // Twice forward runs from 32850 over 33200 to 33201, the end of the history, so forward is
    // disabled again.
    frame.ExecuteCommand(32759);
    frame.ExecuteCommand(32759);
    drainEvents();
    EXPECT_EQ(frame.GetCurrentPanelID(), 33201);
    EXPECT_FALSE(frame.QueryCommandState(32759).enabled);
    EXPECT_FALSE(frame.IsHistoryNavigation());
}

TEST_F(MainFrameTest, ARefusedSwitchLeavesNoPendingTargetBehind)
{
    frame.ExecuteCommand(32850);
    frame.ExecuteCommand(33200);
    drainEvents();
    system->refuse = true;
    // The current panel is asked first and given the target command. Its refusal must also cancel
    // the history step that was under way.
    frame.ExecuteCommand(32757);
    EXPECT_EQ(system->asked.last(), 32850);
    EXPECT_EQ(frame.GetCurrentPanelID(), 33200);
    EXPECT_FALSE(frame.IsHistoryNavigation());
    system->refuse = false;
    frame.ExecuteCommand(33202);
    EXPECT_FALSE(system->opens.last().nav); // a new view, not a stale history step
    // The two steps back are 33200 and 32850. A forward entry would mean that the refused step had
    // moved the position.
    EXPECT_EQ(frame.HistoryDropDown(0).size(), 2);
    EXPECT_TRUE(frame.HistoryDropDown(1).isEmpty());
}

TEST_F(MainFrameTest, APanelThatCannotBeMadeLeavesTheNextSwitchFree)
{
    frame.ExecuteCommand(33200);
    homeFails = true;
    frame.ExecuteCommand(32850);
    drainEvents();
    // The old panel is already gone when the factory fails, so the frame stands empty with command
    // 0, and the next switch must work from there.
    EXPECT_EQ(frame.CurrentPanel(), nullptr);
    EXPECT_EQ(frame.GetCurrentPanelID(), 0);
    homeFails = false;
    frame.ExecuteCommand(32850);
    ASSERT_EQ(current(), home);
    frame.ExecuteCommand(33150); // no module serves it yet: the panel stays
    EXPECT_EQ(current(), home);
}

TEST_F(MainFrameTest, DropDownListsTheStepsAndAPickReopensOne)
{
    for (int c : {32850, 33200, 33201, 33202})
        frame.ExecuteCommand(c);
    drainEvents();
    // The nearest step comes first: entry 0 is 33201, entry 2 is 32850, and the current view 33202
    // is not listed.
    const auto back = frame.HistoryDropDown(0);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[0].title, QStringLiteral("系统 33201"));
    EXPECT_EQ(back[0].iconId, 732);
    EXPECT_EQ(back[2].command, 32850);
    // The pick only names the command and marks the step; ExecuteCommand carries it out. Going to
    // 33200 leaves 33201 and 33202 ahead, hence the two forward entries below.
    const int command = frame.PickHistoryDropDown(0, 1);
    EXPECT_EQ(command, 33200);
    frame.ExecuteCommand(command);
    EXPECT_EQ(frame.GetCurrentPanelID(), 33200);
    EXPECT_EQ(frame.HistoryDropDown(1).size(), 2);
    // Only 32850 lies behind now, so entry 5 does not exist. The answer is 0 and no step may be
    // left pending.
    EXPECT_EQ(frame.PickHistoryDropDown(0, 5), 0);
    EXPECT_FALSE(frame.IsHistoryNavigation());
}

TEST_F(MainFrameTest, PaneLinksAndThePanelsOwnCommandsTakeTheRoute)
{
    frame.ExecuteCommand(32850);
    // The home panel handles 776 itself, so the view stays and only its counter moves.
    frame.ExecuteCommand(776);
    EXPECT_EQ(home->ownCommands, 1);
    home->grab(); // lays the pane out
    const PaneItem* link = home->FindItemByText(nullptr, QStringLiteral("数据库"), true);
    ASSERT_NE(link, nullptr);
    click(home, link->rect.center());
    EXPECT_EQ(frame.GetCurrentPanelID(), 32850); // posted, not yet run
    drainEvents();
    EXPECT_EQ(frame.GetCurrentPanelID(), 33201);
}

TEST_F(MainFrameTest, LayoutPlacesToolbarsPaneCaptionAndSplitWindows)
{
    frame.ExecuteCommand(33200);
    const QRect client = frame.ClientArea()->rect();
    const int bars = CDToolBar::Height * 2;
    EXPECT_EQ(frame.MainToolbar()->geometry(), QRect(0, 0, client.width(), CDToolBar::Height));
    EXPECT_EQ(frame.ModuleToolbar()->geometry(), QRect(0, CDToolBar::Height, client.width(), CDToolBar::Height));
    const int top = bars + 3;
    EXPECT_EQ(system->geometry(), QRect(0, top, 200, client.height() - top));
    // The pane is 200 wide and a gap of 3 follows. For a client 900 wide, 697 remain: the main
    // content gets 697 * 40 / 100 = 278, and the second starts at 203 + 278 + 3 = 484.
    const int x = 203;
    const int width = client.width() - x;
    EXPECT_EQ(frame.CaptionBar()->geometry(), QRect(x, top, width, 30));
    EXPECT_TRUE(frame.CaptionBar()->isVisible());
    // Content begins below the caption: 30 for the bar and 3 for the gap.
    EXPECT_EQ(system->MainContent()->geometry(), QRect(x, top + 33, width * 40 / 100, client.height() - top - 33));
    EXPECT_EQ(system->SecondContent()->geometry().left(), x + width * 40 / 100 + 3);

    // Painting lays out the pane's buttons, so their rectangles can be used only after it.
    system->grab();
    const QRect collapse = system->paneButtons().button(PaneButtons::Collapse).rect;
    click(system, collapse.center());
    EXPECT_TRUE(frame.IsNavigationHidden());
    EXPECT_EQ(system->width(), 8);
    // The collapsed pane is 8 wide, and the gap of 3 puts the content at 11.
    EXPECT_EQ(system->MainContent()->x(), 11);

    // A panel without a caption bar gets the whole height; the bar is hidden, not destroyed.
    system->wantsCaption = false;
    // Changing the flag moves nothing by itself; the layout has to be asked for.
    frame.LayoutPanels();
    EXPECT_FALSE(frame.CaptionBar()->isVisible());
    EXPECT_EQ(system->MainContent()->y(), top);
}

TEST_F(MainFrameTest, CaptionBarShowsThePanelsCaptionAndItsLinkRunsTheCommand)
{
    frame.ExecuteCommand(33200);
    drainEvents();
    EXPECT_EQ(frame.CaptionBar()->caption().title, QStringLiteral("系统"));
    EXPECT_EQ(frame.CaptionBar()->caption().subtitle, QStringLiteral("视图 33200"));
    frame.ExecuteCommand(33202);
    EXPECT_EQ(frame.CaptionBar()->caption().subtitle, QStringLiteral("视图 33202"));
    // The signal is sent directly, so this covers the way from the bar to the command and not the
    // hit test on the link.
    emit frame.CaptionBar()->buttonClicked(32850);
    drainEvents();
    EXPECT_EQ(frame.GetCurrentPanelID(), 32850);
}

TEST_F(MainFrameTest, HistoryButtonsFollowTheHistory)
{
    // Button 0 is back and button 1 is forward, the same numbers the drop-down lists use.
    auto enabled = [&](unsigned id) { return frame.MainToolbar()->buttons().button(id)->enabled; };
    frame.ExecuteCommand(32850);
    EXPECT_FALSE(enabled(0));
    EXPECT_FALSE(enabled(1));
    frame.ExecuteCommand(33200);
    EXPECT_TRUE(enabled(0));
    EXPECT_FALSE(enabled(1));
    frame.ExecuteCommand(32757);
    EXPECT_FALSE(enabled(0));
    EXPECT_TRUE(enabled(1));
    // The forward list is filled when it opens, and a pick reopens the step.
    emit frame.MainToolbar()->dropDownEntryPicked(1, 0);
    // The command follows the pick, in the same order as PickHistoryDropDown and ExecuteCommand.
    // Forward entry 0 is 33200, the step just left.
    emit frame.MainToolbar()->commandTriggered(33200);
    drainEvents();
    EXPECT_EQ(frame.GetCurrentPanelID(), 33200);
    EXPECT_FALSE(enabled(1));
}

TEST_F(MainFrameTest, HomeLinkOpensTheItemsDetailTableForThisMonth)
{
    frame.Modules().RegisterPanel(PanelKind::Query, [] { return std::make_unique<TestPanel>(QStringLiteral("明细")); });
    frame.ExecuteCommand(32850);
    // No bookkeeping services are set yet, so the item has no type and the view must not change.
    frame.OpenHomeLink(2, QStringLiteral("99999")); // no type: nothing
    EXPECT_EQ(frame.GetCurrentPanelID(), 32850);
    frame.Modules().SetBookkeepingServices(std::make_unique<FakeBooks>());
    frame.OpenHomeLink(2, QStringLiteral("10101"));
    auto* table = static_cast<TestPanel*>(frame.CurrentPanel());
    ASSERT_EQ(frame.GetCurrentPanelID(), 32931);
    // The table opens as if from history: the item and the range are handed over as restored
    // state.
    EXPECT_TRUE(table->opens.last().nav);
    EXPECT_EQ(table->opens.last().restoredStrings, (QList<QString>{"10101"}));
    // The range is year and month followed by three digits: March 2024 on the fixed clock gives
    // 202403, so it runs from 202403000 to 202403999.
    EXPECT_EQ(table->opens.last().restoredNumbers, (QList<int>{202403000, 202403999}));
    EXPECT_TRUE(frame.QueryCommandState(32757).enabled);
    frame.OpenHomeLink(3, 7);
    EXPECT_EQ(frame.GetCurrentPanelID(), 32941);
}

TEST_F(MainFrameTest, ClosingAsksThePanelAndSavesTheWindowSize)
{
    frame.ExecuteCommand(32850);
    home->refuse = true;
    EXPECT_FALSE(frame.close());
    // 57665 is the exit command; the panel is asked about closing in the same way as about a
    // switch.
    EXPECT_EQ(home->asked.last(), 57665);
    home->refuse = false;
    frame.resize(820, 610);
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(ReadSetting(SettingKeys::Width), quint32(frame.width()));
    EXPECT_EQ(ReadSetting(SettingKeys::Height), quint32(frame.height()));
    // A new frame takes the stored size in its constructor, so it can be compared without being
    // shown.
    CMainFrameBase again;
    EXPECT_EQ(again.size(), frame.size());
}

TEST_F(MainFrameTest, CategoryItemsReachThePanel)
{
    frame.ExecuteCommand(32850);
    home->FillCategoryNav(5, {{QStringLiteral("食品"), 3}, {QStringLiteral("衣物"), 1}}, 732);
    home->grab();
    const PaneItem* food = home->FindItemByText(nullptr, QStringLiteral("食品"), true);
    ASSERT_NE(food, nullptr);
    click(home, food->rect.center());
    drainEvents();
    // The panel receives the number given with the item, 3, and not its position in the list, 0.
    EXPECT_EQ(home->categories, (QList<int>{3}));
}

TEST_F(MainFrameTest, Screenshot)
{
    frame.ExecuteCommand(33200);
    system->FillCategoryNav(5, {{QStringLiteral("家庭"), 1}, {QStringLiteral("朋友"), 2}}, 732);
    frame.resize(900, 560);
    drainEvents();
    EXPECT_FALSE(saveScreenshot(&frame, QStringLiteral("main_frame_with_test_panel")).isEmpty());
}
