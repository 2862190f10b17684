/*
 * Drives the month picker's model without a window: setting and stepping the date, moving the hot
 * month by arrow keys, and mapping points to months. The hot month moves apart from the chosen
 * one, and refused input leaves the model as it was.
 */
#include "controls/dates/MonthPickerModel.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

TEST(MonthPickerModelTest, StartsOnTheCurrentMonthAndIgnoresBadInput)
{
    // The clock must be fixed before the model is built, because the model takes its first year
    // and month from it.
    FixedClock clock(QDateTime(QDate(2012, 5, 17), QTime(9, 0)));
    MonthPickerModel model;
    EXPECT_EQ(model.Year(), 2012);
    EXPECT_EQ(model.HotMonth(), 5);
    EXPECT_FALSE(model.SetDate(2051, 1));
    EXPECT_FALSE(model.SetDate(1899, 1));
    EXPECT_FALSE(model.SetDate(2012, 0));
    EXPECT_TRUE(model.SetDate(2050, 12));
    model.NextYear();
    EXPECT_EQ(model.Year(), 2050);
    model.SetDate(1902, 3);
    model.PreviousYear();
    EXPECT_EQ(model.Year(), 1901);
    model.PreviousYear();
    EXPECT_EQ(model.Year(), 1901);
    EXPECT_EQ(model.Month(), 3);
}

TEST(MonthPickerModelTest, ArrowKeysAreUsedOnlyInsideTheYear)
{
    MonthPickerModel model;
    model.SetDate(2012, 1);
    EXPECT_FALSE(model.MoveHot(-1));
    EXPECT_FALSE(model.MoveHot(-4));
    EXPECT_EQ(model.HotMonth(), 1);
    EXPECT_TRUE(model.MoveHot(+4));
    EXPECT_TRUE(model.MoveHot(+4));
    EXPECT_EQ(model.HotMonth(), 9);
    // 9 + 4 = 13 lies past December, so the move is refused rather than cut to 12.
    EXPECT_FALSE(model.MoveHot(+4));
    EXPECT_TRUE(model.MoveHot(+3));
    EXPECT_EQ(model.HotMonth(), 12);
    EXPECT_FALSE(model.MoveHot(+1));
    EXPECT_EQ(model.Month(), 1);
}

TEST(MonthPickerModelTest, HitTestFindsTheMonthUnderEveryCell)
{
    MonthPickerModel model;
    model.Layout(QRect(0, 0, 220, 150));
    const PickerGrid& g = model.Grid();
    EXPECT_EQ(g.cellWidth, 52);
    EXPECT_EQ(g.cellHeight, 35);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(model.HitTest(model.MonthCell(m).center()), m) << m;
    // Both corners are inclusive, so this cell is 50 by 31, smaller than the 52 by 35 grid step.
    EXPECT_EQ(model.MonthCell(6), QRect(QPoint(59, 77), QPoint(108, 107)));
    EXPECT_EQ(model.HitTest(QPoint(100, 20)), 0);  // title row
    EXPECT_EQ(model.HitTest(QPoint(g.left, 60)), 0); // on the left edge
    EXPECT_EQ(model.HitTest(QPoint(100, 146)), 0); // below the grid
}
