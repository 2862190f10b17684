/*
 * Checks the item tree without any window: which codes it takes, the order it keeps, and how the
 * current node follows deletion, collapsing and keys. Each test starts from the fixture's fresh
 * six-node tree with every branch open, changes it through the tree's own calls and looks nodes up
 * again by code. Order and visibility are compared as one string of codes, so a missing, extra or
 * misplaced node shows up in the same check. The current node is state held by the tree, so the
 * key and menu tests set it first.
 */
#include "bookkeeping/ItemTree.h"

#include <gtest/gtest.h>

namespace {

QString codes(const QList<ItemTreeNode*>& nodes)
{
    QStringList out;
    for (const ItemTreeNode* node : nodes)
        out << node->code;
    return out.join(QLatin1Char(' '));
}

// 101 现金; 102 银行 > 10201 活期 > 1020101 工行, 10202 定期; 103 投资
class ItemTreeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Parents must come before their children, 102 before 10201 and that before 1020101,
        // because a code whose parent is missing is refused.
        for (const auto& [code, name] : {std::pair{"101", u"现金"}, {"102", u"银行"}, {"10201", u"活期"},
                                         {"1020101", u"工行"}, {"10202", u"定期"}, {"103", u"投资"}})
            ASSERT_TRUE(tree.AddNode(QString::fromLatin1(code), QString::fromUtf16(name), QString()));
        tree.ExpandAll();
    }
    ItemTreeNode* node(const char* code) { return tree.FindNodeByCode(QString::fromLatin1(code)); }

    ItemTree tree;
};

TEST_F(ItemTreeTest, RefusedCodesChangeNothing)
{
    const QString before = codes(tree.AllNodes());
    ItemTreeNode* current = tree.GetCurrentNode();
    // 102 is already there, 10501 has no 105 above it, and 1010 and 1 do not fit the pattern of
    // three digits plus two for each level. The current node is checked too, since a successful
    // AddNode moves it.
    for (const char* code : {"1010", "1", "102", "10501", ""})
        EXPECT_FALSE(tree.AddNode(QString::fromLatin1(code), QStringLiteral("x"), QString())) << code;
    EXPECT_EQ(codes(tree.AllNodes()), before);
    EXPECT_EQ(tree.GetCurrentNode(), current);
}

TEST_F(ItemTreeTest, KeepsCodeOrder)
{
    ASSERT_TRUE(tree.AddNode(QStringLiteral("10103"), QStringLiteral("b"), QString()));
    EXPECT_EQ(tree.GetCurrentNode(), node("10103"));
    // Added after 10103 but listed before it: the place comes from the code, not from the order of
    // adding.
    ASSERT_TRUE(tree.AddNode(QStringLiteral("10101"), QStringLiteral("a"), QString()));
    ASSERT_TRUE(tree.AddNode(QStringLiteral("099"), QStringLiteral("first"), QString()));
    EXPECT_EQ(tree.GetRelatedNode(ItemTree::FirstRoot, nullptr), node("099"));
    EXPECT_EQ(codes(tree.AllNodes()), QStringLiteral("099 101 10101 10103 102 10201 1020101 10202 103"));
    EXPECT_EQ(tree.GetRelatedNode(ItemTree::LastNode, nullptr), node("103"));
}

TEST_F(ItemTreeTest, RelationsAndPaths)
{
    EXPECT_EQ(tree.GetRelatedNode(ItemTree::PrevSibling, node("10202")), node("10201"));
    EXPECT_EQ(tree.GetRelatedNode(ItemTree::NextSibling, node("10201")), node("10202"));
    // 103 comes later in the tree, but it is no sibling: 10202 is the last child of 102.
    EXPECT_EQ(tree.GetRelatedNode(ItemTree::NextSibling, node("10202")), nullptr);
    EXPECT_EQ(tree.GetRelatedNode(ItemTree::Parent, node("10201")), node("102"));
    EXPECT_EQ(tree.GetRelatedNode(ItemTree::FirstChild, node("102")), node("10201"));
    EXPECT_EQ(tree.GetRelatedNode(ItemTree::Parent, nullptr), nullptr);
    // A number that is no relation gives null, just as a missing node does.
    EXPECT_EQ(tree.GetRelatedNode(7, node("102")), nullptr);
    EXPECT_EQ(ItemTree::GetNodePath(node("1020101")), QStringLiteral("银行\\活期\\工行\\"));
    EXPECT_EQ(ItemTree::GetNodePath(nullptr), QStringLiteral("\\"));
    // Lookup needs the whole code; 1020 is only the beginning of 10201 and 10202.
    EXPECT_EQ(tree.FindNodeByCode(QStringLiteral("1020")), nullptr);
    EXPECT_EQ(tree.FindNodeByCode(QStringLiteral("10")), nullptr);
}

TEST_F(ItemTreeTest, DeletingTheCurrentBranchLeavesNoCurrentNodeAndKeysDoNothing)
{
    tree.SetCurrentNode(node("1020101"));
    EXPECT_TRUE(tree.DeleteNode(node("102")));
    // The current node was two levels below the deleted 102, so it went with the branch and must
    // not be left dangling.
    EXPECT_EQ(tree.GetCurrentNode(), nullptr);
    EXPECT_EQ(codes(tree.AllNodes()), QStringLiteral("101 103"));
    EXPECT_FALSE(tree.HandleKey(ItemTree::Key::Down, false, 5).moved);
    EXPECT_FALSE(tree.DeleteNode(nullptr));
    EXPECT_FALSE(tree.SetCurrentNode(nullptr));
}

TEST_F(ItemTreeTest, ExpandModes)
{
    tree.ExpandNode(node("102"), ItemTree::Collapse);
    EXPECT_EQ(codes(tree.VisibleRows()), QStringLiteral("101 102 103"));
    tree.ExpandNode(node("102"), ItemTree::Expand);
    tree.ExpandNode(node("10201"), ItemTree::Collapse);
    EXPECT_EQ(codes(tree.VisibleRows()), QStringLiteral("101 102 10201 10202 103"));
    tree.ExpandNode(node("102"), ItemTree::Collapse);
    // 10201 was collapsed on its own before 102 was. ExpandDeep opens it as well, which is why
    // 1020101 shows again.
    tree.ExpandNode(node("102"), ItemTree::ExpandDeep);
    EXPECT_EQ(codes(tree.VisibleRows()), QStringLiteral("101 102 10201 1020101 10202 103"));
    tree.ExpandNode(node("101"), ItemTree::Expand); // a leaf never changes
    EXPECT_FALSE(node("101")->expanded);
}

TEST_F(ItemTreeTest, CollapsingAroundTheCurrentNodeMovesItUp)
{
    tree.SetCurrentNode(node("1020101"));
    tree.ToggleNode(node("102"));
    EXPECT_EQ(tree.GetCurrentNode(), node("102"));
    tree.ToggleNode(node("102"));
    // Opening the branch again does not take the current node back to 1020101.
    EXPECT_EQ(tree.GetCurrentNode(), node("102"));
}

TEST_F(ItemTreeTest, KeysMoveTheCurrentNode)
{
    tree.SetCurrentNode(node("10201"));
    // Visible rows are 101, 102, 10201, 1020101, 10202, 103. The last argument is the number of
    // rows in a page; align is 1 after a move down and -1 after a move up.
    ItemTree::Move move = tree.HandleKey(ItemTree::Key::Down, false, 3);
    EXPECT_EQ(tree.GetCurrentNode(), node("1020101"));
    EXPECT_EQ(move.align, 1);
    move = tree.HandleKey(ItemTree::Key::Down, true, 3); // Shift swaps the keys
    EXPECT_EQ(tree.GetCurrentNode(), node("10201"));
    EXPECT_EQ(move.align, -1);
    tree.HandleKey(ItemTree::Key::Up, true, 3);
    EXPECT_EQ(tree.GetCurrentNode(), node("1020101"));
    // Ten rows down from 1020101 would pass the end, so the move stops at the last row.
    tree.HandleKey(ItemTree::Key::PageDown, false, 10);
    EXPECT_EQ(tree.GetCurrentNode(), node("103"));
    EXPECT_FALSE(tree.HandleKey(ItemTree::Key::Down, false, 3).moved);
    // Two rows up from 103, past 10202, is 1020101.
    tree.HandleKey(ItemTree::Key::PageUp, false, 2);
    EXPECT_EQ(tree.GetCurrentNode(), node("1020101"));

    tree.SetCurrentNode(node("10201"));
    tree.HandleKey(ItemTree::Key::Left, false, 3); // collapses
    EXPECT_FALSE(node("10201")->expanded);
    EXPECT_EQ(tree.GetCurrentNode(), node("10201"));
    tree.HandleKey(ItemTree::Key::Left, false, 3); // to the parent
    EXPECT_EQ(tree.GetCurrentNode(), node("102"));
    tree.SetCurrentNode(node("10201"));
    tree.HandleKey(ItemTree::Key::Right, false, 3); // expands
    EXPECT_TRUE(node("10201")->expanded);
    tree.HandleKey(ItemTree::Key::Right, false, 3); // to the first child
    EXPECT_EQ(tree.GetCurrentNode(), node("1020101"));
    EXPECT_EQ(tree.HandleKey(ItemTree::Key::Right, false, 3).moved, false);
}

struct MenuCase
{
    const char* code;
    bool codeView;
    bool addSibling;
    bool remove;
};

TEST_F(ItemTreeTest, MenuEnabling)
{
    // Without the code view a root such as 101 can get no sibling and cannot be removed. Removal
    // also needs a leaf, so 102 and 10201 refuse it while 10202 and 1020101 allow it.
    const MenuCase cases[] = {
        {"101", false, false, false}, {"101", true, true, true},     {"102", true, true, false},
        {"10202", false, true, true}, {"10201", false, true, false}, {"1020101", false, true, true},
    };
    for (const MenuCase& c : cases) {
        tree.SetCurrentNode(node(c.code));
        const ItemTree::MenuState state = tree.GetMenuState(c.codeView);
        EXPECT_EQ(state.addSibling, c.addSibling) << c.code << " " << c.codeView;
        EXPECT_EQ(state.remove, c.remove) << c.code << " " << c.codeView;
    }
}

TEST_F(ItemTreeTest, SetNodeTextsKeepsWhatIsNotGiven)
{
    const QString name = QStringLiteral("储蓄");
    // A null text pointer means "leave this text as it is"; only the name is given here, so the
    // code stays.
    EXPECT_TRUE(tree.SetNodeTexts(node("10201"), nullptr, &name, nullptr));
    EXPECT_EQ(node("10201")->name, name);
    EXPECT_EQ(node("10201")->code, QStringLiteral("10201"));
    EXPECT_FALSE(tree.SetNodeTexts(nullptr, nullptr, &name, nullptr));
}

} // namespace
