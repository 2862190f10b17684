#include "controls/lists/ListLayout.h"
#include "controls/lists/ListModel.h"

#include <gtest/gtest.h>

namespace {

// Check boxes (0-20), row numbers (20-55), then columns 60, hidden, 40 and 30 wide.
class ListLayoutTest : public ::testing::Test
{
protected:
    ListLayoutTest()
    {
        model.setColumnCount(4, true, true);
        model.setColumn(0, 60, QStringLiteral("名称"), 0, true, 0, false);
        model.setColumn(1, 50, QStringLiteral("隐藏"), 0, false, 0, false);
        model.setColumn(2, 40, QStringLiteral("金额"), 2, true, 1, false);
        model.setColumn(3, 30, QStringLiteral("备注"), 0, true, 0, false);
        for (int level : {1, 2, 3, 0})
            model.addRow(ListDefaultColor, level, -1, true);
    }

    ListModel model;
    ListLayout layout{model};
};

} // namespace

TEST_F(ListLayoutTest, ColumnsFollowCheckBoxAndRowNumberColumns)
{
    EXPECT_EQ(layout.dataStart(), 55);
    EXPECT_EQ(layout.totalColumnWidth(), 55 + 60 + 40 + 30);
    EXPECT_EQ(layout.columnLeft(0), 55);
    EXPECT_EQ(layout.columnLeft(1), -1);
    EXPECT_EQ(layout.columnLeft(2), 115);
    EXPECT_EQ(layout.columnRight(3), 185);
    EXPECT_EQ(layout.cellRect(1, 2), QRect(115, 20, 40, 20));
    EXPECT_TRUE(layout.cellRect(1, 1).isEmpty());
}

TEST_F(ListLayoutTest, BodyColumnMustStrictlyContainThePoint)
{
    EXPECT_EQ(layout.columnAt(56, 56), 0);
    EXPECT_EQ(layout.columnAt(55, 55), -1); // on the left edge
    EXPECT_EQ(layout.columnAt(115, 115), -1);
    EXPECT_EQ(layout.columnAt(116, 116), 2);
    EXPECT_EQ(layout.columnAt(200, 200), -1); // beside the last column
    // Scrolled so far that column 0 lies under the fixed check-box column.
    EXPECT_EQ(layout.columnAt(70, 10), -1);
    EXPECT_EQ(layout.columnAt(70, 30), 0);
}

TEST_F(ListLayoutTest, HeaderColumnCountsRightEdgesIn)
{
    EXPECT_EQ(layout.headerColumnAt(54), -1);
    EXPECT_EQ(layout.headerColumnAt(55), 0);
    EXPECT_EQ(layout.headerColumnAt(115), 0);
    EXPECT_EQ(layout.headerColumnAt(116), 2);
    EXPECT_EQ(layout.headerColumnAt(185), 3);
    EXPECT_EQ(layout.headerColumnAt(186), -1);
}

TEST_F(ListLayoutTest, SeparatorsAreTenPixelBandsOnRightEdges)
{
    EXPECT_EQ(layout.separatorAt(110, 0), 0);
    EXPECT_EQ(layout.separatorAt(119, 0), 0);
    EXPECT_EQ(layout.separatorAt(120, 0), -1);
    EXPECT_EQ(layout.separatorAt(150, 0), 2);
    EXPECT_EQ(layout.separatorAt(189, 0), 3);
    EXPECT_EQ(layout.separatorAt(100, 0), -1);
    // Scrolled right by 95: column 0's edge lies at view x 20, but the band stops at the check boxes.
    EXPECT_EQ(layout.separatorAt(19, 95), -1);
    EXPECT_EQ(layout.separatorAt(20, 95), 0);
}

TEST_F(ListLayoutTest, CheckColumnIsTheFirstTwentyViewPixels)
{
    EXPECT_FALSE(layout.inCheckColumn(0));
    EXPECT_TRUE(layout.inCheckColumn(1));
    EXPECT_TRUE(layout.inCheckColumn(20));
    EXPECT_FALSE(layout.inCheckColumn(21));
}

TEST_F(ListLayoutTest, RowsAtPointsSkipCollapsedRows)
{
    EXPECT_EQ(layout.rowAt(-1), -2);
    EXPECT_EQ(layout.rowAt(0), 0);
    EXPECT_EQ(layout.rowAt(45), 2);
    model.toggleExpanded(1);
    EXPECT_EQ(layout.rowAt(45), 3);
    EXPECT_EQ(layout.rowAt(65), 4); // past the rows: the row count and on
    EXPECT_EQ(layout.rowAt(85), 5);
}

TEST_F(ListLayoutTest, ExpandBoxesSitInTheFirstColumnByLevel)
{
    EXPECT_EQ(layout.expandBox(0), QRect(57, 5, 9, 9));
    EXPECT_EQ(layout.expandBox(1), QRect(69, 25, 9, 9));
    EXPECT_TRUE(layout.expandBox(2).isEmpty()); // no children
    EXPECT_TRUE(layout.expandBox(3).isEmpty()); // a plain row
    model.setColumnWidth(0, 20);
    EXPECT_EQ(layout.expandBox(1), QRect(69, 25, 6, 9)); // cut at the column's right edge
    model.setColumnVisible(0, false);
    EXPECT_TRUE(layout.expandBox(0).isEmpty());
}
