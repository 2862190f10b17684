/*
 * Checks how an item chart answers questions about types, names, paths, counts and ranks from a
 * flat list of entries, and how the shared cache loads such a list. The hierarchy lies in the
 * codes alone: three digits for the first level and two more for each level below, so a parent is
 * found by cutting off the last two digits. Leaves carry their own type, while a branch takes its
 * type from the leaves beneath it. The cache test swaps the source of a process-wide object and
 * has to take it out again at the end.
 */
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemChart.h"

#include <gtest/gtest.h>

namespace {

ItemEntry item(const char* code, const char16_t* name, int type, bool leaf)
{
    return ItemEntry{QString::fromLatin1(code), QString::fromUtf16(name), type, leaf};
}

// A small chart: income with a nested branch, expenses, cash and a bank branch whose
// children are all branches.
QList<ItemEntry> smallChart()
{
    // The entries stand in code order, so each branch comes directly before its own descendants.
    return {
        item("101", u"收入", 0, false),
        item("10101", u"工资", 1, true),
        item("10102", u"利息", 1, true),
        item("201", u"日常", 7, false),       // stored type of a branch never shows
        item("20101", u"饮食", 0, false),     // first child is a branch
        item("2010101", u"早餐", 3, true),    //   with an earlier, deeper leaf
        item("20102", u"交通", 2, true),      // the first leaf child wins
        item("301", u"银行", 0, false),
        item("30101", u"工商银行", 0, false), // children all branches
        item("3010101", u"活期", 4, true),
        item("30102", u"建设银行", 0, false),
        item("3010201", u"定期", 4, true),
        item("401", u"现金", 3, true),
        item("501", u"支出", 2, false),
        item("50101", u"水电", 2, true),
        item("50102", u"房租", 2, true),
        item("50103", u"书报", 2, true),
        item("50104", u"杂项", 2, true),
    };
}

} // namespace

TEST(ItemChart, BranchTakesItsFirstLeafChildOverADeeperLeaf)
{
    const ItemChart chart(smallChart());
    EXPECT_EQ(chart.GetItemType(QStringLiteral("201")), 2);
    EXPECT_EQ(chart.GetItemType(QStringLiteral("20101")), 3);
    EXPECT_EQ(chart.GetItemType(QStringLiteral("101")), 1);
}

TEST(ItemChart, BranchWithoutLeafChildrenTakesItsFirstLeafDescendant)
{
    const ItemChart chart(smallChart());
    // Both children of 301 are branches, so no direct leaf decides and the search goes deeper, to
    // 3010101 with type 4.
    EXPECT_EQ(chart.GetItemType(QStringLiteral("301")), 4);
    EXPECT_EQ(chart.GetItemType(QStringLiteral("30101")), 4);
}

TEST(ItemChart, BranchWithoutAnyFollowingLeafKeepsItsStoredType)
{
    const ItemChart chart({item("101", u"甲", 1, true), item("102", u"乙", 5, false)});
    // 102 is the last entry and has nothing beneath it. The leaf 101 before it is no descendant,
    // so the stored 5 stands.
    EXPECT_EQ(chart.GetItemType(QStringLiteral("102")), 5);
}

TEST(ItemChart, LookupsByCodeAreExact)
{
    const ItemChart chart(smallChart());
    EXPECT_EQ(chart.GetItemName(QStringLiteral("10102")), QStringLiteral("利息"));
    // 1010 is a prefix of two codes in the chart but matches no entry itself. Unknown codes get
    // harmless answers: an empty name, type 0 and not a leaf.
    EXPECT_TRUE(chart.GetItemName(QStringLiteral("1010")).isEmpty());
    EXPECT_EQ(chart.GetItemType(QStringLiteral("999")), 0);
    EXPECT_TRUE(chart.IsLeafItem(QStringLiteral("401")));
    EXPECT_FALSE(chart.IsLeafItem(QStringLiteral("301")));
    EXPECT_FALSE(chart.IsLeafItem(QStringLiteral("777")));
}

TEST(ItemChart, FullPathNamesTheAncestors)
{
    const ItemChart chart(smallChart());
    // The path holds the ancestors only, each followed by a backslash, so an item's own name can
    // be appended to it; a first-level item has none.
    EXPECT_TRUE(chart.GetItemFullPath(QStringLiteral("101")).isEmpty());
    EXPECT_EQ(chart.GetItemFullPath(QStringLiteral("10101")), QStringLiteral("收入\\"));
    EXPECT_EQ(chart.GetItemFullPath(QStringLiteral("3010201")), QStringLiteral("银行\\建设银行\\"));
    // The walk stops at the first ancestor without an entry.
    EXPECT_EQ(chart.GetItemFullPath(QStringLiteral("3019901")), QStringLiteral("银行\\"));
    EXPECT_TRUE(chart.GetItemFullPath(QStringLiteral("9990101")).isEmpty());
}

TEST(ItemChart, CountsAndStepsThroughTheItemsOfAType)
{
    const ItemChart chart(smallChart());
    // The five leaves are 20102 and 50101 to 50104. Branches count by the type they derive, so 201
    // joins in the next check despite its stored 7.
    EXPECT_EQ(chart.CountItemsOfType(2, true), 5);
    EXPECT_EQ(chart.CountItemsOfType(2, false), 7); // 201 and 501 are expense branches
    EXPECT_EQ(chart.GetItemOfTypeAt(2, 0, true), QStringLiteral("20102"));
    EXPECT_EQ(chart.GetItemOfTypeAt(2, 0, false), QStringLiteral("201"));
    // Positions start at 0: 4 is the last of the five leaves, and 5 yields an empty code.
    EXPECT_EQ(chart.GetItemOfTypeAt(2, 4, true), QStringLiteral("50104"));
    EXPECT_TRUE(chart.GetItemOfTypeAt(2, 5, true).isEmpty());

    const ItemChart fourExpenses({item("501", u"a", 2, true), item("502", u"b", 2, true),
                                  item("503", u"c", 2, true), item("504", u"d", 2, true)});
    EXPECT_TRUE(fourExpenses.GetItemOfTypeAt(2, 5, true).isEmpty());
    EXPECT_EQ(fourExpenses.GetItemOfTypeAt(2, 3, true), QStringLiteral("504"));
}

TEST(ItemChart, PositionHoldsTheTypeCountAndTheRank)
{
    const ItemChart chart(smallChart());
    // The upper 16 bits hold the count and the lower 16 the rank, which starts at 1. Among the
    // leaves 50102 is third, after 20102 and 50101; with branches, 201 and 501 also come before it
    // and make it fifth of seven.
    EXPECT_EQ(chart.GetItemPosition(QStringLiteral("50102"), true), (5u << 16) | 3u);
    EXPECT_EQ(chart.GetItemIndexOfType(QStringLiteral("50102"), true), 3);
    EXPECT_EQ(chart.GetItemPosition(QStringLiteral("50102"), false), (7u << 16) | 5u);
    // A code without an entry counts among the entries of type 0: there are none here.
    EXPECT_EQ(chart.GetItemPosition(QStringLiteral("888"), true), 0u);
    const ItemChart untyped({item("101", u"a", 0, true), item("102", u"b", 0, true)});
    // 1015 sorts between 101 and 102, so one of the two entries of type 0 lies before it, which
    // gives rank 1.
    EXPECT_EQ(untyped.GetItemPosition(QStringLiteral("1015"), true), (2u << 16) | 1u);
    EXPECT_FALSE(untyped.AllLeafItemsHaveType());
}

TEST(ItemChart, AllLeavesTyped)
{
    // An empty chart passes, as it has no leaf that could lack a type.
    EXPECT_TRUE(ItemChart().AllLeafItemsHaveType());
    EXPECT_TRUE(ItemChart(smallChart()).AllLeafItemsHaveType());
    // An untyped branch does not count.
    EXPECT_TRUE(ItemChart({item("101", u"a", 0, false), item("10101", u"b", 1, true)}).AllLeafItemsHaveType());
}

TEST(ItemCode, LevelsAndParents)
{
    EXPECT_EQ(ItemCode::LevelOf(QStringLiteral("101")), 1);
    // 17 digits are 3 for the first level and 7 pairs, hence level 8. Fewer than 3 digits make no
    // level at all.
    EXPECT_EQ(ItemCode::LevelOf(QStringLiteral("10101010101010101")), 8);
    EXPECT_EQ(ItemCode::LevelOf(QStringLiteral("10")), 0);
    EXPECT_EQ(ItemCode::ParentOf(QStringLiteral("1010102")), QStringLiteral("10101"));
    EXPECT_TRUE(ItemCode::ParentOf(QStringLiteral("101")).isEmpty());
}

namespace {

// Writes the number of the load into the item's name, so a looked-up name tells which load it came
// from. The counter belongs to the test and has to outlive the source.
class CountingSource : public ItemSource
{
public:
    explicit CountingSource(int* loads) : m_loads(loads) {}
    QList<ItemEntry> LoadItems() override
    {
        ++*m_loads;
        return {ItemEntry{QStringLiteral("101"), QStringLiteral("第%1次").arg(*m_loads), 1, true}};
    }

private:
    int* m_loads;
};

} // namespace

TEST(ItemCache, LoadsOnceUntilInvalidatedOrCleared)
{
    int loads = 0;
    ItemCache::instance().setSource(std::make_unique<CountingSource>(&loads));
    EXPECT_EQ(GetItemName(QStringLiteral("101")), QStringLiteral("第1次"));
    EXPECT_EQ(GetItemType(QStringLiteral("101")), 1);
    EXPECT_EQ(loads, 1);
    InvalidateItemCache();
    // Invalidating does not load by itself; the list is fetched again at the next lookup.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GetItemName(QStringLiteral("101")), QStringLiteral("第2次"));
    ClearItemCache();
    QList<ItemEntry> list;
    GetItemList(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Item_Name, QStringLiteral("第3次"));
    EXPECT_EQ(loads, 3);
    // The cache outlives this test, while the counter the source points to is a local variable
    // here, so the source is removed before returning.
    ItemCache::instance().setSource(nullptr);
}
