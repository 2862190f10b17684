// The month grid of the perpetual calendar and the wrapping of festival texts.
#include "pim/CalendarLayout.h"

#include <gtest/gtest.h>

TEST(CalendarLayout, PlacesDaysInWeeksFromSunday)
{
    const CalendarLayout february(QRect(0, 0, 700, 800), 2012, 2);
    EXPECT_EQ(february.DayColumn(1), 3); // a Wednesday
    EXPECT_EQ(february.DayRow(1), 2);
    EXPECT_EQ(february.WeekRows(), 5);
    const CalendarLayout december(QRect(0, 0, 700, 800), 2012, 12); // starts on a Saturday
    EXPECT_EQ(december.DayColumn(1), 6);
    EXPECT_EQ(december.WeekRows(), 6);
    EXPECT_EQ(december.DayRow(31), 7);
    EXPECT_TRUE(december.DayCell(32).isEmpty());
}

TEST(CalendarLayout, InsetsAndSharesTheRemainder)
{
    const CalendarLayout layout(QRect(0, 0, 703, 809), 2012, 2);
    // Inset 35 and 40: 633 x 729 inside, cells 90 x 91 with 3 and 1 pixels over.
    EXPECT_EQ(layout.DrawingRect(), QRect(35, 40, 633, 729));
    EXPECT_EQ(layout.CellWidth(), 90);
    EXPECT_EQ(layout.CellHeight(), 91);
    EXPECT_EQ(layout.Cell(0, 0).topLeft(), QPoint(36, 40));
    EXPECT_EQ(layout.DayCell(1), QRect(36 + 3 * 90, 40 + 2 * 91, 90, 91));
}

TEST(CalendarLayout, FontHeightsFollowTheHeight)
{
    const struct
    {
        int client, height, title, number, dayText, festival;
    } cases[] = {
        {222, 200, 13, 9, 12, 12},    // small: the floors
        {476, 430, 28, 19, 14, 12},   // day numbers below 20: day texts three quarters of them
        {666, 600, 40, 27, 18, 12},   // from 20: two thirds
        {1110, 1000, 66, 45, 30, 14}, // the festival font stays within 12 to 14
    };
    for (const auto& c : cases) {
        const CalendarLayout layout(QRect(0, 0, 500, c.client), 2012, 2);
        ASSERT_EQ(layout.DrawingRect().height(), c.height) << c.height;
        EXPECT_EQ(layout.TitleFontHeight(), c.title) << c.height;
        EXPECT_EQ(layout.NumberFontHeight(), c.number) << c.height;
        EXPECT_EQ(layout.DayTextFontHeight(), c.dayText) << c.height;
        EXPECT_EQ(layout.FestivalFontHeight(), c.festival) << c.height;
    }
}

TEST(CalendarLayout, TipRectIsAtMostSixtySquareAroundTheCentre)
{
    EXPECT_EQ(CalendarLayout::TipRect(QRect(0, 0, 100, 80)), QRect(20, 10, 60, 60));
    EXPECT_EQ(CalendarLayout::TipRect(QRect(10, 10, 40, 30)), QRect(10, 10, 40, 30));
}

TEST(FitFestivalText, BreaksBetweenWordsAndEndsWithAnEllipsisWhereTheCellIsFull)
{
    const auto units = [](const QString& text) { return int(text.size()) * 12; };
    const QString text = QStringLiteral("国庆节，小明(32岁)");
    EXPECT_EQ(FitFestivalText(text, QSize(60, 60), 15, units), (QStringList{QStringLiteral("国庆节，"), QStringLiteral("小明"), QStringLiteral("(32岁)")}));
    EXPECT_EQ(FitFestivalText(text, QSize(60, 30), 15, units), (QStringList{QStringLiteral("国庆节，"), QStringLiteral("小明…")}));
    EXPECT_EQ(FitFestivalText(QStringLiteral("春节"), QSize(24, 10), 15, units), QStringList{QStringLiteral("春节")});
    // A character of two units (a name with an emoji) is never split between lines.
    for (const QString& line : FitFestivalText(QStringLiteral("小\U0001F382明的生日"), QSize(24, 90), 15, units)) {
        ASSERT_FALSE(line.isEmpty());
        EXPECT_FALSE(line.back().isHighSurrogate()) << line.toStdString();
        EXPECT_FALSE(line.front().isLowSurrogate()) << line.toStdString();
    }
}
