/*
 * Checks the item tree behind the side pane: adding, updating, finding, marking and removing
 * items, and the group of categories built by FillCategoryNav. Items are addressed by parent and
 * position, and a null parent stands for the top level. Adding at a taken position updates the
 * item there, so pointers from earlier calls stay usable.
 */
#include "shell/PaneItem.h"

#include <gtest/gtest.h>

TEST(PaneTreeTest, ItemsStayInPositionOrderAndUpdateInPlace)
{
    PaneTree tree;
    PaneItem* group = tree.AddItem(nullptr, 2, QStringLiteral("视图"), 0);
    tree.AddItem(nullptr, 1, QStringLiteral("首页"), 32850);
    ASSERT_EQ(tree.topLevel().size(), 2u);
    // The item added second comes first because its position is lower. At the top level a command
    // makes a link, and command 0 makes a heading.
    EXPECT_EQ(tree.topLevel()[0]->position, 1);
    EXPECT_EQ(tree.topLevel()[0]->type, PaneItem::CommandLink);
    EXPECT_EQ(group->type, PaneItem::GroupHeading);

    PaneItem* check = tree.AddItem(group, 5, QStringLiteral("显示全部"), 0);
    ASSERT_TRUE(PaneTree::MakeCheckItem(check, 1500, true));
    // Position 5 is taken, so the same item comes back. Text and enabled flag are replaced, but
    // the check type and mark survive.
    PaneItem* again = tree.AddItem(group, 5, QStringLiteral("全部"), 0, 7, 0, false);
    EXPECT_EQ(again, check);
    EXPECT_EQ(again->type, PaneItem::CheckItem); // type and mark kept
    EXPECT_TRUE(again->checked);
    EXPECT_EQ(again->text, QStringLiteral("全部"));
    EXPECT_FALSE(again->enabled);
    EXPECT_FALSE(PaneTree::MakeCheckItem(nullptr, 1, true));
}

TEST(PaneTreeTest, FindParentCurrentAndRemove)
{
    PaneTree tree;
    PaneItem* group = tree.AddItem(nullptr, 1, QStringLiteral("类别"), 0);
    PaneItem* a = tree.AddItem(group, 1, QStringLiteral("甲"), 0);
    PaneItem* b = tree.AddItem(group, 2, QStringLiteral("乙"), 0);
    PaneItem* deep = tree.AddItem(b, 1, QStringLiteral("丙"), 33000);
    // The last argument decides whether deeper levels are searched; the item sits one level below
    // a child of the group.
    EXPECT_EQ(tree.FindItemByText(nullptr, QStringLiteral("丙"), false), nullptr);
    EXPECT_EQ(tree.FindItemByText(nullptr, QStringLiteral("丙"), true), deep);
    EXPECT_EQ(tree.GetParentItem(deep), b);
    EXPECT_EQ(tree.GetParentItem(group), nullptr);

    tree.SetCurrentItem(a);
    EXPECT_TRUE(a->current);
    // The mark is found by position, 2 being b, and it moves: a loses it.
    tree.SetCurrentItemById(group, 2);
    EXPECT_FALSE(a->current);
    EXPECT_TRUE(b->current);
    tree.SetCurrentItem(group); // a top-level item is left as it is
    EXPECT_FALSE(group->current);
    tree.ClearCurrent(nullptr, true);
    EXPECT_FALSE(b->current);

    tree.RemoveItem(group, 2);
    EXPECT_TRUE(tree.ContainsItem(a));
    // The removed item is looked up by position, since its pointer must not be used any more.
    EXPECT_EQ(tree.FindItem(group, 2), nullptr);
    EXPECT_EQ(group->children.size(), 1u);
}

TEST(PaneTreeTest, RadioAndValueItems)
{
    PaneTree tree;
    PaneItem* group = tree.AddItem(nullptr, 1, QStringLiteral("方式"), 0);
    PaneItem* r1 = tree.AddItem(group, 1, QStringLiteral("按月"), 0);
    PaneItem* r2 = tree.AddItem(group, 2, QStringLiteral("按年"), 0);
    PaneTree::MakeRadioItem(r1, 1600, 1, true);
    PaneTree::MakeRadioItem(r2, 1600, 2, false);
    // Both items carry 1600, so checking one clears the other.
    tree.CheckRadio(r2);
    EXPECT_FALSE(r1->checked);
    EXPECT_TRUE(r2->checked);

    PaneItem* v = tree.AddItem(group, 3, QStringLiteral("工资"), 0);
    PaneTree::MakeValueItem(v, 1149, 4, 0, 0x10000, QString(), QStringLiteral("101"));
    // The first value has a number but no text and reads as the number. The second has a text,
    // which is returned as it is.
    EXPECT_EQ(v->valueText(1), QStringLiteral("4"));
    EXPECT_EQ(v->valueText(2), QStringLiteral("101"));
}

TEST(PaneTreeTest, CategoryGroupIsRebuiltInNameOrder)
{
    PaneTree tree;
    // The categories come in as b, a and are sorted by name. Each keeps its own number in value1
    // (9 for a), while positions are given out anew from 1.
    FillCategoryNav(tree, 3, {{QStringLiteral("b"), 7}, {QStringLiteral("a"), 9}}, 710, 0x400 + 149);
    PaneItem* group = tree.FindItem(nullptr, 3);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text, QStringLiteral("按类别显示"));
    ASSERT_EQ(group->children.size(), 3u);
    EXPECT_EQ(group->children[0]->text, QStringLiteral("a"));
    EXPECT_EQ(group->children[0]->value1, 9);
    EXPECT_EQ(group->children[0]->position, 1);
    // After the categories comes one more entry with 255, which is current when the group has just
    // been built.
    EXPECT_EQ(group->children[2]->value1, 255);
    EXPECT_TRUE(group->children[2]->current);
    // Without categories the whole group disappears, the additional entry included.
    FillCategoryNav(tree, 3, {}, 710, 0x400 + 149);
    EXPECT_EQ(tree.FindItem(nullptr, 3), nullptr);
}
