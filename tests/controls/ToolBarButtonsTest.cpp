/*
 * Checks the tool bar's button list: the order and widths of the buttons, which one lies under a
 * point, and how drop-down entries gather under them. Widths come from a fake text measure and an
 * icon size passed to layout, and hit testing relies on those widths. A second, separate list is
 * built by AddDropDownItem and read through scratchHead. The last tests cover ListOwnEntry, which
 * puts a copy of a button at the front of its own drop-down list.
 */
#include "controls/bars/ToolBarButtons.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {
// Six pixels for each UTF-16 unit, so that widths can be added up by hand without a real font.
int width6(const QString& text)
{
    return 6 * int(text.size());
}

// Starts each test with four buttons already laid out, added out of id order on purpose.
class ToolBarButtonsTest : public ::testing::Test
{
protected:
    static constexpr int Height = 36;
    static constexpr int Icon = 24;

    ToolBarButtonsTest()
    {
        bar.AddButton(0, ToolBarButtonKind, 0, 0, 101, 57664, "后退"); // 12 + 4 + 24 = 40, +12 arrow
        bar.AddButton(2, ToolBarButtonKind, 0, 0, 102, 32850, "首页");  // 40
        bar.AddButton(1, ToolBarSeparatorKind, 0, 0, 0, 0);           // 4
        bar.AddButton(3, ToolBarButtonKind, 0, 0, 0, 32851, "无图标");  // 18 + 4 = 22
        // The notify object is what gives button 0 its arrow, as it has no entries. It is set
        // before layout so that the 12 extra pixels are counted.
        bar.SetButtonNotify(0, &notify);
        bar.layout(width6, Icon);
    }
    ToolBarButtons bar;
    QObject notify;
};
} // namespace

TEST_F(ToolBarButtonsTest, ButtonsStayInIdOrderWithTheirWidths)
{
    ASSERT_EQ(bar.buttons().size(), 4);
    const int expected[][2] = {{0, 52}, {1, 4}, {2, 40}, {3, 22}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(int(bar.buttons()[i].id), expected[i][0]);
        EXPECT_EQ(bar.buttons()[i].width, expected[i][1]);
    }
    // The first button starts at 10, and each next one starts where the last ends: 10 + 52 = 62,
    // 62 + 4 = 66, 66 + 40 = 106.
    EXPECT_EQ(bar.left(0), 10);
    EXPECT_EQ(bar.left(1), 62);
    EXPECT_EQ(bar.left(2), 66);
    EXPECT_EQ(bar.left(3), 106);
    EXPECT_TRUE(bar.buttons()[1].command == 0 && bar.buttons()[1].text.isEmpty());
}

TEST_F(ToolBarButtonsTest, HitTestFindsButtonsArrowsAndGaps)
{
    struct Case
    {
        const char* name;
        int x, y;
        int id; // -1 nothing
        bool arrow;
    };
    // Button 0 begins at 10, but that column itself doesn't count; it answers from 11 to 61, the
    // last 14 pixels as its arrow. With a height of 36 the rows 3 to 34 belong to the buttons.
    // Separators take up room but are no target.
    const Case cases[] = {
        {"left edge is outside", 10, 10, -1, false},
        {"just inside", 11, 10, 0, false},
        {"last pixel before the arrow", 47, 10, 0, false},
        {"first arrow pixel", 48, 10, 0, true},
        {"last arrow pixel", 61, 10, 0, true},
        {"separator", 64, 10, -1, false},
        {"plain button", 80, 10, 2, false},
        {"plain button's far end has no arrow", 105, 10, 2, false},
        {"above the buttons", 80, 2, -1, false},
        {"top row", 80, 3, 2, false},
        {"bottom row", 80, 34, 2, false},
        {"below the buttons", 80, 35, -1, false},
        {"past the last button", 200, 10, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = bar.hitTest(c.x, c.y, Height);
        if (c.id < 0) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(int(hit->id), c.id);
        EXPECT_EQ(hit->onArrow, c.arrow);
        EXPECT_EQ(hit->left, bar.left(hit->id));
    }
}

TEST_F(ToolBarButtonsTest, SecondAddWithAnIdBecomesADropDownEntry)
{
    // False means that no new button was made. The layout isn't marked dirty either, so the caller
    // has to run it again before the arrow shows in the width.
    EXPECT_FALSE(bar.AddButton(2, ToolBarButtonKind, 0, 0, 103, 33001, "计算器"));
    EXPECT_FALSE(bar.layoutDirty());
    const ToolBarItem* home = bar.button(2);
    ASSERT_EQ(home->items.size(), 1);
    EXPECT_EQ(home->items[0].kind, int(ToolBarButtonKind));
    EXPECT_EQ(home->items[0].command, 33001u);
    EXPECT_TRUE(home->hasArrow());
    bar.layout(width6, Icon);
    EXPECT_EQ(bar.button(2)->width, 52);
    // The entry alone needs 18 + 4 + 24 = 46, but it is given the width of its button, 40 + 12 =
    // 52.
    EXPECT_EQ(bar.button(2)->items[0].width, 52);
}

TEST_F(ToolBarButtonsTest, UnknownIdsChangeNothing)
{
    bar.EnableButton(9, false);
    bar.SetButtonNotify(9, &notify);
    for (const ToolBarItem& b : bar.buttons())
        EXPECT_TRUE(b.enabled);
    bar.EnableButton(3, false);
    EXPECT_FALSE(bar.button(3)->enabled);
}

TEST_F(ToolBarButtonsTest, RemoveAllEmptiesBothLists)
{
    bar.AddDropDownItem(0, 0, "一", 0, 1);
    bar.RemoveAllButtons();
    EXPECT_TRUE(bar.buttons().isEmpty());
    EXPECT_EQ(bar.scratchHead(), nullptr);
    EXPECT_TRUE(bar.layoutDirty());
    // This point lay on button 0 before the removal.
    EXPECT_FALSE(bar.hitTest(20, 10, Height).has_value());
}

TEST(ToolBarItemWidth, ListWidthCoversTheWidestEntry)
{
    ToolBarItem head;
    head.text = "短";
    head.iconId = 5;
    ToolBarItem entry;
    entry.text = "一个很长的条目";
    head.items = {entry};
    EXPECT_EQ(ToolBarButtons::CalcItemWidth(head, width6, 16), 6 + 4 + 16);
    head.listWidth = true;
    // The longest entry has seven characters, 7 * 6 = 42, plus 4 and no icon. That beats the 26 of
    // the head.
    EXPECT_EQ(ToolBarButtons::CalcItemWidth(head, width6, 16), 42 + 4);
    head.text.clear();
    head.items.clear();
    head.iconId = 0;
    EXPECT_EQ(ToolBarButtons::CalcItemWidth(head, width6, 16), 4);
}

TEST(ToolBarScratch, FirstCallMakesTheHeadLaterOnesItsEntries)
{
    ToolBarButtons bar;
    EXPECT_EQ(bar.scratchHead(), nullptr);
    bar.AddDropDownItem(0, 0, "一", 732, 32850);
    // Shares its command with the head and still becomes an entry: equal commands aren't merged
    // here.
    bar.AddDropDownItem(0, 0, "二", 732, 32850);
    bar.AddDropDownItem(0, 0, "三", 732, 32851);
    ToolBarItem* head = bar.scratchHead();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->text, "一");
    ASSERT_EQ(head->items.size(), 2);
    EXPECT_EQ(head->items[1].text, "三");
}

TEST(ToolBarOwnEntry, ListFilledOnDemandAlwaysLeadsWithTheHead)
{
    ToolBarItem head;
    head.command = 32850;
    head.listWidth = true;
    ToolBarItem same;
    same.command = 32850; // the next history step shows the same view
    head.items = {same};
    // The first entry already has the head's command, yet the copy is added. For a list of this
    // kind a matching command doesn't show that the head is there, and the second call must still
    // know that it was done.
    EXPECT_TRUE(ListOwnEntry(head));
    EXPECT_EQ(head.items.size(), 2);
    EXPECT_FALSE(ListOwnEntry(head));
    EXPECT_EQ(head.items.size(), 2);
}

TEST(ToolBarOwnEntry, FixedListGetsItOnceUnlessItLeadsWithIt)
{
    ToolBarItem head;
    head.text = "日历";
    head.command = 32900;
    ToolBarItem calculator;
    calculator.command = 33001;
    head.items = {calculator};
    EXPECT_TRUE(ListOwnEntry(head));
    ASSERT_EQ(head.items.size(), 2);
    EXPECT_EQ(head.items[0].text, "日历");
    EXPECT_EQ(head.items[0].command, 32900u);
    // The copy carries no entries of its own, so the list doesn't nest inside itself.
    EXPECT_TRUE(head.items[0].items.isEmpty());
    EXPECT_FALSE(ListOwnEntry(head));
    EXPECT_EQ(head.items.size(), 2);

    ToolBarItem leads;
    leads.command = 7;
    ToolBarItem first;
    first.command = 7;
    leads.items = {first};
    // A fixed list that already opens with the head's command is left as it is.
    EXPECT_FALSE(ListOwnEntry(leads));
    EXPECT_EQ(leads.items.size(), 1);
}
