/*
 * Checks the month model behind a date picker: a chosen date, a highlighted day, stepping by month
 * and year, and the mapping between days and cells. SetDate moves the chosen day and the highlight
 * together, while MoveHot and SetHot touch the highlight alone. HitTest and DayCell work on the
 * grid computed by Layout, so the grid test calls Layout before them.
 */
#include "controls/dates/DayPickerModel.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

TEST(DayPickerModelTest, StartsOnTodayWithNothingHighlighted)
{
    // The clock must be fixed before the model is built, because a new model starts on the current
    // day.
    FixedClock clock(QDateTime(QDate(2012, 5, 17), QTime(9, 0)));
    DayPickerModel model;
    EXPECT_EQ(model.Year(), 2012);
    EXPECT_EQ(model.Month(), 5);
    EXPECT_EQ(model.Day(), 17);
    EXPECT_EQ(model.HotDay(), 0);
    EXPECT_EQ(model.DaysInMonth(), 31);
    EXPECT_EQ(model.FirstWeekday(), 2); // 1 May 2012 was a Tuesday
}

TEST(DayPickerModelTest, SetDateLimitsTheDayAndIgnoresBadInput)
{
    DayPickerModel model;
    EXPECT_TRUE(model.SetDate(2011, 2, 31));
    EXPECT_EQ(model.Day(), 28);
    EXPECT_EQ(model.HotDay(), 28);
    EXPECT_TRUE(model.SetDate(2012, 4, 0));
    EXPECT_EQ(model.Day(), 1);
    EXPECT_FALSE(model.SetDate(1899, 4, 1));
    EXPECT_FALSE(model.SetDate(2201, 4, 1));
    EXPECT_FALSE(model.SetDate(2012, 13, 1));
    // Day 31 is cut to the month's length and day 0 raised to 1, but 32 fits no month and is
    // refused.
    EXPECT_FALSE(model.SetDate(2012, 4, 32));
    EXPECT_EQ(model.Year(), 2012);
    EXPECT_EQ(model.Month(), 4);
}

TEST(DayPickerModelTest, NavigationKeepsTheDayAndStopsAtItsLimits)
{
    DayPickerModel model;
    model.SetDate(2012, 1, 31);
    model.NextMonth();
    EXPECT_EQ(model.Month(), 2);
    EXPECT_EQ(model.Day(), 29);
    model.SetDate(2011, 12, 31);
    model.NextMonth();
    EXPECT_EQ(model.Year(), 2012);
    EXPECT_EQ(model.Month(), 1);
    model.PreviousMonth();
    EXPECT_EQ(model.Year(), 2011);
    EXPECT_EQ(model.Month(), 12);

    // Beyond 2050 the year does not go on, but the months still step.
    model.SetDate(2100, 6, 1);
    model.NextYear();
    EXPECT_EQ(model.Year(), 2100);
    model.NextMonth();
    EXPECT_EQ(model.Month(), 7);
    model.SetDate(2050, 12, 1);
    model.NextMonth();
    EXPECT_EQ(model.Month(), 12);
    model.NextYear();
    EXPECT_EQ(model.Year(), 2050);

    model.SetDate(1901, 1, 10);
    model.PreviousMonth();
    EXPECT_EQ(model.Year(), 1901);
    EXPECT_EQ(model.Month(), 1);
    // The lower limits differ: PreviousMonth stops at January 1901, PreviousYear already at 1902.
    model.SetDate(1902, 3, 10);
    model.PreviousYear();
    EXPECT_EQ(model.Year(), 1902);
    model.SetDate(1903, 3, 10);
    model.PreviousYear();
    EXPECT_EQ(model.Year(), 1902);
}

TEST(DayPickerModelTest, ArrowKeysStayInsideTheMonth)
{
    DayPickerModel model;
    model.SetDate(2012, 5, 31);
    model.MoveHot(+1);
    EXPECT_EQ(model.HotDay(), 31);
    model.SetDate(2012, 5, 27);
    // 27 + 7 = 34 is cut to 31, so the step back starts from 31 and gives 24, not 27.
    model.MoveHot(+7);
    EXPECT_EQ(model.HotDay(), 31);
    model.MoveHot(-7);
    EXPECT_EQ(model.HotDay(), 24);
    model.SetDate(2012, 5, 3);
    model.MoveHot(-7);
    EXPECT_EQ(model.HotDay(), 1);
    EXPECT_EQ(model.Day(), 3); // keys only highlight
    // MoveHot clamps to the month, whereas SetHot refuses a day outside it.
    EXPECT_FALSE(model.SetHot(0));
    EXPECT_FALSE(model.SetHot(32));
    EXPECT_TRUE(model.SetHot(12));
    EXPECT_EQ(model.HotDay(), 12);
}

TEST(DayPickerModelTest, HitTestFindsTheDayUnderEveryCellCentre)
{
    DayPickerModel model;
    model.SetDate(2012, 5, 17);
    model.Layout(QRect(0, 0, 220, 150));
    const PickerGrid& g = model.Grid();
    // With 5 pixels of margin on each side, 210 / 7 gives 30 and 140 / 8 gives 17; half of the
    // remaining 4 moves the top from 5 to 7.
    EXPECT_EQ(g.cellWidth, 30);
    EXPECT_EQ(g.cellHeight, 17);
    EXPECT_EQ(g.left, 5);
    EXPECT_EQ(g.top, 7); // 140 % 8 shared out
    for (int d = 1; d <= model.DaysInMonth(); ++d)
        EXPECT_EQ(model.HitTest(model.DayCell(d).center()), d) << d;
    // 1 May 2012 is a Tuesday: third column of the third row.
    EXPECT_EQ(model.DayCell(1), QRect(65, 41, 30, 17));
    EXPECT_EQ(model.HitTest(QPoint(20, 45)), 0);  // Sunday before the first
    EXPECT_EQ(model.HitTest(QPoint(40, 10)), 0);  // title row
    // Row 6 holds 27 May in this column, so it is the edge pixel itself that is excluded.
    EXPECT_EQ(model.HitTest(QPoint(5, 120)), 0);  // on the left edge
    EXPECT_EQ(model.HitTest(QPoint(215, 120)), 0); // right of the grid
    EXPECT_EQ(model.HitTest(QPoint(200, 140)), 0); // after the last day
}
