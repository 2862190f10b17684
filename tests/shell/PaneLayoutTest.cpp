/*
 * Checks the geometry of the side pane: where LayoutPane puts the items of a tree, which item a
 * point hits, what a release on an item does and how far the pane scrolls. The layout writes
 * rectangles and current marks into the tree's items and returns a list of the visible ones, which
 * HitTestPane then searches. A fake text measure with fixed sizes allows the expected coordinates
 * to be worked out by hand.
 */
#include "shell/PaneLayout.h"

#include <gtest/gtest.h>

namespace {
// Every character 7 pixels wide, one line of 16 pixels (no wrapping needed in these cases).
PaneMetrics fakeMetrics()
{
    PaneMetrics m;
    m.textHeight = 16;
    m.averageWidth = 7;
    // The rectangle starts at the top left of the offered area, so the expected text positions
    // show the layout's own offsets. Four characters are 28 pixels wide.
    m.measure = [](const QString& text, const QRect& area, bool) {
        return QRect(area.topLeft(), QSize(int(text.size()) * 7, 16));
    };
    return m;
}

struct Pane
{
    // The pointers below refer to items inside this tree and are usable only as long as it lives.
    PaneTree tree;
    PaneItem* group;
    PaneItem* link;
    PaneItem* nested;
    PaneItem* child;
    Pane()
    {
        group = tree.AddItem(nullptr, 1, QStringLiteral("收支"), 0);
        link = tree.AddItem(group, 1, QStringLiteral("流水账"), 32900, 700);
        nested = tree.AddItem(group, 2, QStringLiteral("更多"), 0);
        child = tree.AddItem(nested, 1, QStringLiteral("明细"), 32930);
    }
};
} // namespace

TEST(PaneLayoutTest, ItemsStackWithHeadingGapsAndIcons)
{
    Pane p;
    // The scroll offset is 0 and the current command is 32900, the link's own command, which is
    // why the link gets the current mark.
    const auto layout = LayoutPane(p.tree, QRect(0, 0, 200, 600), 0, 32900, fakeMetrics());
    ASSERT_EQ(layout.items.size(), 3u); // the nested item is collapsed
    // heading: 15 + 16 + 8 = 39
    EXPECT_EQ(layout.items[0].textBounds.top(), 39);
    // link: 39 + 16 + 8 = 63, text moved right for the icon
    EXPECT_EQ(layout.items[1].textBounds.topLeft(), QPoint(25 + 18, 63));
    EXPECT_EQ(p.link->rect.left(), 25);
    EXPECT_TRUE(p.link->current);
    EXPECT_TRUE(layout.items[2].expandBox);
    // The item's rectangle begins 12 pixels before the text margin of 25 to take in the expand
    // box.
    EXPECT_EQ(p.nested->rect.left(), 25 - 12);
    // The nested item starts at 63 + 16 + 8 = 87, and its 16 pixel line ends the content at 103.
    EXPECT_EQ(layout.contentHeight, 87 + 16);
}

TEST(PaneLayoutTest, HitTestingFollowsExpansionAndRules)
{
    Pane p;
    auto layout = LayoutPane(p.tree, QRect(0, 0, 200, 600), 0, 0, fakeMetrics());
    EXPECT_EQ(HitTestPane(layout, p.group->rect.center(), 0), nullptr); // headings are never hit
    EXPECT_EQ(HitTestPane(layout, p.link->rect.center(), 0), p.link);
    EXPECT_EQ(HitTestPane(layout, p.nested->rect.center(), 0), p.nested); // nested with children
    // This point lies below the last visible item. The child has no area while its parent is
    // collapsed.
    const QPoint childSpot(40, p.nested->rect.bottom() + 20);
    EXPECT_EQ(HitTestPane(layout, childSpot, 0), nullptr);

    PaneTree::SetItemExpanded(p.nested, true);
    // Expanding only changes the tree. A new layout is needed before the child appears in the list
    // and gets a rectangle.
    layout = LayoutPane(p.tree, QRect(0, 0, 200, 600), 0, 0, fakeMetrics());
    ASSERT_EQ(layout.items.size(), 4u);
    EXPECT_EQ(layout.items[3].textBounds.left(), 25 + 14); // indented by two average widths
    EXPECT_EQ(HitTestPane(layout, p.child->rect.center(), 0), p.child);
    // Disabling needs no new layout, because the hit test looks at the item itself.
    p.child->enabled = false;
    EXPECT_EQ(HitTestPane(layout, p.child->rect.center(), 0), nullptr);
}

TEST(PaneLayoutTest, ReleaseOnTheExpandBoxOnlyToggles)
{
    Pane p;
    const int scroll = 20;
    // A nested link with children: its text opens the view, its box only expands.
    p.tree.AddItem(p.group, 2, p.nested->text, 32901);
    // Position 2 was already taken, so the AddItem call above updated the nested item in place and
    // its child stays. The type is set by hand, since such an update does not have to change it.
    p.nested->type = PaneItem::CommandLink;
    LayoutPane(p.tree, QRect(0, 0, 200, 600), scroll, 0, fakeMetrics());
    // Item rectangles are in content coordinates, so the scroll offset is subtracted to get the
    // point in the window. PaneReleaseAction receives the same offset to undo this.
    const auto at = [scroll](const PaneItem* item, int dx) {
        return QPoint(item->rect.left() + dx, item->rect.center().y() - scroll);
    };
    const struct
    {
        const char* name;
        const PaneItem* item;
        QPoint point;
        bool toggle;
        bool act;
    } cases[] = {
        {"nested box", p.nested, at(p.nested, 4), true, false},
        {"nested text", p.nested, at(p.nested, 20), false, true},
        {"heading", p.group, at(p.group, 4), true, true}, // a heading toggles wherever it is hit
        {"link left edge", p.link, at(p.link, 4), false, true},
        // The box where it would be without the scroll offset is not the box.
        {"box ignoring the scroll", p.nested, QPoint(p.nested->rect.left() + 4, p.nested->rect.center().y()), false,
         true},
    };
    for (const auto& c : cases) {
        const PaneRelease release = PaneReleaseAction(p.tree, *c.item, c.point, scroll);
        EXPECT_EQ(release.toggle, c.toggle) << c.name;
        EXPECT_EQ(release.act, c.act) << c.name;
    }
}

TEST(PaneLayoutTest, ItemsBelowTheAreaAreMeasuredNotDrawnAndScrollClamps)
{
    PaneTree tree;
    PaneItem* group = tree.AddItem(nullptr, 1, QStringLiteral("组"), 0);
    // The heading ends at 39 + 16 = 55 and each item adds 8 + 16 = 24, which gives 55 + 30 * 24 =
    // 775 pixels of content for a client of 300.
    for (int i = 1; i <= 30; ++i)
        tree.AddItem(group, i, QStringLiteral("项目%1").arg(i), 33000 + i);
    const QRect client(0, 0, 200, 300);
    const auto layout = LayoutPane(tree, client, 0, 0, fakeMetrics());
    EXPECT_FALSE(layout.items.back().drawn);
    EXPECT_TRUE(layout.items.front().drawn);
    EXPECT_GT(layout.contentHeight, 300);
    const auto buttons = PaneScrollButtons(0, 300, layout.contentHeight);
    EXPECT_TRUE(buttons.shown);
    EXPECT_FALSE(buttons.upEnabled);
    EXPECT_TRUE(buttons.downEnabled);
    EXPECT_EQ(ClampPaneScroll(-20, 300, layout.contentHeight), 0);
    // The lowest position leaves 20 pixels of space under the content: 775 - 300 + 20 = 495.
    EXPECT_EQ(ClampPaneScroll(100000, 300, layout.contentHeight), layout.contentHeight - 300 + 20);
    EXPECT_FALSE(PaneScrollButtons(0, 300, 200).shown);
}

TEST(PaneLayoutTest, ChosenCategoryKeepsItsMarkAcrossLayouts)
{
    PaneTree tree;
    FillCategoryNav(tree, 4, {{QStringLiteral("食品"), 3}}, 0, 0x400 + 149);
    PaneItem* group = tree.FindItem(nullptr, 4);
    tree.SetCurrentItemById(group, 1);
    // Command 33250 is current during this layout, yet the mark chosen by position has to stay on
    // the category and not move to the entry after it.
    LayoutPane(tree, QRect(0, 0, 200, 600), 0, 33250, fakeMetrics());
    EXPECT_TRUE(group->children[0]->current);
    EXPECT_FALSE(group->children[1]->current);
}
