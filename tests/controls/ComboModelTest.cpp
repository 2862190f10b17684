/*
 * Checks the list behind a combo box: its rows, the highlighted row, the chosen row and the
 * filter. Highlighting (SetHot, MoveHot) and choosing (Commit, SetCurSel) are separate steps, and
 * most cases turn on how the two differ. Row numbers refer to the full list even while a filter
 * hides some rows, and -1 stands for no row.
 */
#include "controls/fields/ComboModel.h"

#include <gtest/gtest.h>

namespace {
ComboModel threeRows()
{
    ComboModel model;
    model.AddItem(QStringLiteral("现金"), 101);
    model.AddItem(QStringLiteral("银行存款"), 102);
    model.AddItem(QStringLiteral("信用卡"), 103);
    return model;
}
} // namespace

TEST(ComboModelTest, AddsAndInsertsRowsAndRefusesANullText)
{
    ComboModel model;
    // A null text is refused with -1 and adds nothing; otherwise the result is the new row's
    // index.
    EXPECT_EQ(model.AddString(QString()), -1);
    EXPECT_EQ(model.AddItem(QString(), 7), -1);
    EXPECT_EQ(model.GetCount(), 0);

    EXPECT_EQ(model.AddString(QStringLiteral("甲")), 0);
    EXPECT_EQ(model.AddString(QStringLiteral("乙"), QStringLiteral("二")), 1);
    // Positions out of range are moved to the nearest end: 99 appends at 2, and -5 inserts at 0.
    // The order is then 零, 甲, 乙, 丁.
    EXPECT_EQ(model.InsertString(99, QStringLiteral("丁"), QString()), 2);
    EXPECT_EQ(model.InsertString(-5, QStringLiteral("零"), QString()), 0);
    ASSERT_EQ(model.GetCount(), 4);
    QString text;
    ASSERT_TRUE(model.GetLBText(0, text));
    EXPECT_EQ(text, QStringLiteral("零"));
    EXPECT_FALSE(model.GetLBText(4, text));
    EXPECT_EQ(model.Item(2)->text2, QStringLiteral("二"));
    EXPECT_TRUE(model.Item(1)->text2.isEmpty());
    EXPECT_EQ(model.Item(1)->data, 0u);
    EXPECT_EQ(model.Item(1)->rowColour, kNoRowColour);

    // The preset 42 shows that a failed read leaves the caller's variable untouched.
    quint32 data = 42;
    EXPECT_FALSE(model.GetItemData(9, &data));
    EXPECT_EQ(data, 42u);
    EXPECT_FALSE(model.SetItemData(-1, 5));
}

TEST(ComboModelTest, SetCurSelCommitsOnlyWhenTheHighlightedRowChanges)
{
    ComboModel model = threeRows();
    // With three rows, 3 is one past the end. -1 is ignored as well, so SetCurSel cannot be used
    // to clear the choice.
    EXPECT_EQ(model.SetCurSel(3), ComboModel::Selection::Ignored);
    EXPECT_EQ(model.SetCurSel(-1), ComboModel::Selection::Ignored);
    EXPECT_EQ(model.Chosen(), -1);

    EXPECT_EQ(model.SetCurSel(1), ComboModel::Selection::Committed);
    EXPECT_EQ(model.Chosen(), 1);
    EXPECT_EQ(model.CurrentText(), QStringLiteral("银行存款"));
    // The row is already highlighted, so this counts as an update and not as a new commit.
    EXPECT_EQ(model.SetCurSel(1), ComboModel::Selection::Updated);

    // Highlighted by the keys but not committed: setting it updates without a notification.
    model.SetHot(2);
    EXPECT_EQ(model.Chosen(), 1);
    // The result depends on the highlighted row, not the chosen one: the choice moves from 1 to 2,
    // yet the call reports Updated.
    EXPECT_EQ(model.SetCurSel(2), ComboModel::Selection::Updated);
    EXPECT_EQ(model.Chosen(), 2);
}

TEST(ComboModelTest, ChosenRowFollowsItsRecordThroughInsertAndDelete)
{
    ComboModel model = threeRows();
    model.SetCurSel(1);
    // Inserting above the chosen row raises its index from 1 to 2; the insert at 3 below comes
    // after it and changes nothing.
    model.InsertString(0, QStringLiteral("投资"), QString());
    EXPECT_EQ(model.Chosen(), 2);
    EXPECT_EQ(model.CurrentText(), QStringLiteral("银行存款"));
    model.InsertString(3, QStringLiteral("借出款"), QString());
    EXPECT_EQ(model.CurrentText(), QStringLiteral("银行存款"));

    // Returns the number of rows left, 5 - 1 = 4, or -1 for a row that does not exist.
    EXPECT_EQ(model.DeleteString(0), 4);
    EXPECT_EQ(model.CurrentText(), QStringLiteral("银行存款"));
    EXPECT_EQ(model.DeleteString(9), -1);
    // Removing the chosen row leaves nothing chosen rather than its neighbour.
    EXPECT_EQ(model.DeleteString(model.Chosen()), 3);
    EXPECT_EQ(model.Chosen(), -1);
    EXPECT_EQ(model.Hot(), -1);
    EXPECT_TRUE(model.CurrentText().isEmpty());

    model.SetCurSel(0);
    // Emptying the list drops the choice too, so no index is left pointing at a missing row.
    model.ResetContent();
    EXPECT_EQ(model.GetCount(), 0);
    EXPECT_EQ(model.Chosen(), -1);
}

TEST(ComboModelTest, SelectByDataFindsTheFirstRowAndLeavesMissingValuesAlone)
{
    ComboModel model = threeRows();
    // A second row with the value 102, so the search has to settle on the first, row 1.
    model.AddItem(QStringLiteral("重复"), 102);
    EXPECT_EQ(model.FindData(102), 1);
    EXPECT_EQ(model.FindData(999), -1);
    quint32 data = 0;
    model.SetCurSel(model.FindData(103));
    EXPECT_TRUE(model.GetItemData(model.Chosen(), &data));
    EXPECT_EQ(data, 103u);
}

TEST(ComboModelTest, FilterNarrowsTheShownRowsAndKeepsIndexesOfAllRows)
{
    ComboModel model = threeRows();
    model.AddString(QStringLiteral("Bank of Tea"), QStringLiteral("储蓄卡"));
    model.SetCurSel(0);
    model.SetFilter(QStringLiteral("卡"));
    // Row 2 matches in its first text and row 3 in its second, 储蓄卡: both columns are searched.
    EXPECT_EQ(model.ShownRows(), (QList<int>{2, 3}));
    EXPECT_EQ(model.Hot(), 2); // the highlighted row was filtered out
    EXPECT_EQ(model.Chosen(), 0);
    // Moves along the shown rows only, and reports false at either end instead of wrapping round.
    EXPECT_TRUE(model.MoveHot(+1));
    EXPECT_EQ(model.Hot(), 3);
    EXPECT_FALSE(model.MoveHot(+1));
    EXPECT_TRUE(model.Commit());
    EXPECT_EQ(model.Chosen(), 3);

    // Upper and lower case do not matter: this finds "Bank of Tea".
    model.SetFilter(QStringLiteral("bank"));
    EXPECT_EQ(model.ShownRows(), (QList<int>{3}));
    model.SetFilter(QStringLiteral("没有"));
    EXPECT_EQ(model.ShownCount(), 0);
    EXPECT_EQ(model.Hot(), -1);
    EXPECT_FALSE(model.Commit());
    EXPECT_EQ(model.Chosen(), 3); // nothing highlighted: the choice stays

    // A null text lifts the filter and shows the four rows again.
    model.SetFilter(QString());
    EXPECT_EQ(model.ShownCount(), 4);
    model.SetHot(0);
    EXPECT_FALSE(model.MoveHot(-1));
}

TEST(ComboModelTest, LongestTextsOfTheShownRows)
{
    ComboModel model;
    EXPECT_EQ(model.LongestShownText(), -1);
    model.AddString(QStringLiteral("ab"), QStringLiteral("xyz"));
    model.AddString(QStringLiteral("cde"));
    model.AddString(QStringLiteral("fgh"), QStringLiteral("x"));
    // The result is a row index. Rows 1 and 2 both have three characters, and the first of them
    // wins.
    EXPECT_EQ(model.LongestShownText(), 1);
    // The second column is measured on its own: its longest text, "xyz", belongs to row 0.
    EXPECT_EQ(model.LongestShownText2Length(), 3);
    model.SetFilter(QStringLiteral("h"));
    EXPECT_EQ(model.LongestShownText(), 2);
    EXPECT_EQ(model.LongestShownText2Length(), 1);
}
