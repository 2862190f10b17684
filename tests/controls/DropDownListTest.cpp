/*
 * Checks the selection logic of a drop-down list without opening a window. A head item filled
 * through the tool bar code is handed to the list, mouse and key calls then move the highlight,
 * and pick() turns the highlight into a position, a command and whether an owner is to be
 * notified. Until the mouse has chosen an entry there is no pick, and the keys do nothing.
 */
#include "controls/bars/DropDownList.h"

#include "controls/bars/ToolBarButtons.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {
// A history list as the notify window fills it: three entries, the head being the first.
DropDownList historyList(QObject* notify)
{
    ToolBarButtons bar;
    bar.AddDropDownItem(0, 0, "首页", 732, 32850);
    bar.AddDropDownItem(0, 0, "日记", 732, 32860);
    bar.AddDropDownItem(0, 0, "日历", 732, 32870);
    // The head is copied because the bar is local to this function.
    ToolBarItem head = *bar.scratchHead();
    head.notify = notify;
    head.listWidth = true;
    head.width = 100;
    ListOwnEntry(head);
    DropDownList list;
    list.setItems(head);
    list.setItemHeight(24);
    return list;
}
} // namespace

TEST(DropDownList, PickPositionsCountTheHeadAsZero)
{
    QObject notify;
    DropDownList list = historyList(&notify);
    ASSERT_EQ(list.items().size(), 3);
    EXPECT_TRUE(list.hasIcons());
    // 100 + 8 wide and 3 * 24 + 8 high: the 8 is a 4-pixel margin on both sides.
    EXPECT_EQ(list.windowSize(), QSize(108, 8 + 72));

    EXPECT_FALSE(list.pick().has_value());
    const struct
    {
        int y;
        int position;
        // Position is (y - 4) / 24: y 27 still gives 0, y 28 gives 1, and y 75 is the last pixel
        // row of entry 2.
        unsigned command;
    } cases[] = {{4, 0, 32850}, {27, 0, 32850}, {28, 1, 32860}, {60, 2, 32870}, {75, 2, 32870}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        list.mouseMove({50, c.y});
        const auto pick = list.pick();
        ASSERT_TRUE(pick.has_value());
        EXPECT_EQ(pick->position, c.position);
        EXPECT_EQ(pick->command, c.command);
        EXPECT_TRUE(pick->notify);
    }
}

TEST(DropDownList, OutsideTheItemsTheHighlightStays)
{
    QObject notify;
    DropDownList list = historyList(&notify);
    list.mouseMove({50, 30});
    EXPECT_FALSE(list.mouseMove({50, 2}));   // top margin
    EXPECT_FALSE(list.mouseMove({50, 80}));  // bottom margin
    EXPECT_FALSE(list.mouseMove({109, 30})); // right of the band
    EXPECT_EQ(list.current(), 1);
    EXPECT_TRUE(list.mouseMove({108, 10}));  // the band reaches across both margins
    EXPECT_EQ(list.current(), 0);
}

TEST(DropDownList, KeysStopAtBothEndsAndNeedAHighlight)
{
    QObject notify;
    DropDownList list = historyList(&notify);
    EXPECT_FALSE(list.moveDown());
    EXPECT_FALSE(list.moveUp());
    // The mouse supplies the highlight on entry 0 that the keys need; from there they stop at the
    // ends without wrapping.
    list.mouseMove({50, 10});
    EXPECT_FALSE(list.moveUp());
    EXPECT_TRUE(list.moveDown());
    EXPECT_TRUE(list.moveDown());
    EXPECT_FALSE(list.moveDown());
    EXPECT_EQ(list.pick()->position, 2);
}

TEST(DropDownList, WithoutNotifyTheHeadTellsNobody)
{
    ToolBarItem head;
    head.width = 40;
    ToolBarItem entry;
    entry.command = 5;
    head.items = {entry};
    DropDownList list;
    list.setItems(head);
    EXPECT_FALSE(list.hasIcons());
    list.mouseMove({10, 10});
    // The pick itself still exists; only its notify mark is off.
    EXPECT_FALSE(list.pick()->notify);
}
