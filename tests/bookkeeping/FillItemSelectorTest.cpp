/*
 * Fills one item selector from a few book items, then empties and refills it. The stages share
 * that selector, so each starts from the choice the previous one left.
 */
#include "BookDatabase.h"

#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/CSelectItemWnd.h"
#include "bookkeeping/ui/FillItemSelector.h"

namespace {

class FillItemSelectorTest : public BookDatabaseTest
{
};

TEST_F(FillItemSelectorTest, AddsTheLeafItemsOfATypeFromTheCacheAndARefillKeepsTheChoice)
{
    addItem(QStringLiteral("501"), QStringLiteral("工资"), 1);
    addItem(QStringLiteral("502"), QStringLiteral("初始收入"), 1);
    // Type 0 keeps 505 itself out of the list; 50501 below it has type 1 and is listed.
    addItem(QStringLiteral("505"), QStringLiteral("其他收入"), 0);
    addItem(QStringLiteral("50501"), QStringLiteral("奖金"), 1);
    addItem(QStringLiteral("504"), QStringLiteral("支出"), 2);
    CSelectItemWnd selector;
    FillItemSelector(&selector, 1, false);
    ASSERT_EQ(selector.GetItemCount(), 3);
    EXPECT_EQ(selector.GetItemCode(0), QStringLiteral("501"));
    // This is not code order, which would put 502 before 50501.
    EXPECT_EQ(selector.GetItemCode(1), QStringLiteral("50501"));
    EXPECT_EQ(selector.GetItemCode(2), QStringLiteral("502"));
    EXPECT_EQ(selector.Model().entries()[0].typeName, QStringLiteral("收入"));
    selector.SetCurSel(1, false);

    // The chosen item stays chosen across a refill that still lists it.
    addItem(QStringLiteral("503"), QStringLiteral("利息"), 1);
    selector.ResetContent();
    EXPECT_TRUE(selector.GetItemCode(-1).isEmpty());
    FillItemSelector(&selector, 1, true);
    EXPECT_EQ(selector.GetItemCode(0), QStringLiteral("502"));
    // Row 0 is now 502, yet 50501 is answered: with true, the choice remembered from the first
    // fill wins over the index.
    selector.SetCurSel(0, true);
    EXPECT_EQ(selector.GetItemCode(-1), QStringLiteral("50501"));

    // A type no longer offered leaves the selector answering no item.
    selector.ResetContent();
    FillItemSelector(&selector, 6, false);
    selector.SetCurSel(0, true);
    EXPECT_EQ(selector.GetItemCount(), 0);
    EXPECT_TRUE(selector.GetItemCode(-1).isEmpty());
    // A null selector leaves nothing to compare; the call passes by returning.
    FillItemSelector(nullptr, 1, false);
}

} // namespace
