/*
 * Pins down the calendar arithmetic: day numbers that count from 1 January of year 1, weekdays,
 * month keys, and moves to the edges of a period. Known single values fix the origin of the count,
 * and a walk over long runs of days then checks both directions of the conversion against a
 * running counter and against QDate. Invalid input has a fixed answer throughout: 0 for counts and
 * numbers, and an invalid date stays invalid.
 */
#include "foundation/calendar/CalendarMath.h"

#include <gtest/gtest.h>

TEST(CalendarMathTest, LeapYearsAndValidDates)
{
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2012));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsValidDate(2011, 2, 29));
    EXPECT_TRUE(IsValidDate(2012, 2, 29));
    EXPECT_FALSE(IsValidDate(2012, 4, 31));
    EXPECT_FALSE(IsValidDate(2012, 13, 1));
    EXPECT_FALSE(IsValidDate(0, 1, 1));
    EXPECT_FALSE(IsValidDate(2012, 1, 0));
    EXPECT_EQ(GetDaysInMonth(2012, 2), 29);
    EXPECT_EQ(GetDaysInMonth(2011, 2), 28);
    EXPECT_EQ(GetDaysInMonth(2012, 13), 0);
    EXPECT_EQ(GetDaysInMonth(2012, 0), 0);
}

TEST(CalendarMathTest, DayNumbersAndWeekdays)
{
    EXPECT_EQ(GetDayNumber(1, 1, 1), 1);
    EXPECT_EQ(GetDayOfWeek(1, 1, 1), 1);
    // Sunday is 0 and Monday 1, which equals the day number modulo 7: 2012-01-01 is day 734503 = 7
    // * 104929.
    EXPECT_EQ(GetDayOfWeek(2012, 1, 1), 0);
    // 1899 full years give 1899 * 365 + 474 - 18 + 4 = 693595 days, and 31 January adds 31.
    EXPECT_EQ(GetDayNumber(1900, 1, 31), 693626);
    EXPECT_EQ(GetDayNumber(2012, 1, 23), 734525);
    EXPECT_EQ(GetDayNumber(2012, 0, 1), 0);
    EXPECT_EQ(GetDayNumber(2012, 13, 1), 0);

    // Starting at -1 shows that a day number below 1 clears all three outputs and does not leave
    // them as they were.
    int y = -1, m = -1, d = -1;
    DayNumberToDate(0, y, m, d);
    EXPECT_EQ(std::tie(y, m, d), std::make_tuple(0, 0, 0));
    DayNumberToDate(-5, y, m, d);
    EXPECT_EQ(std::tie(y, m, d), std::make_tuple(0, 0, 0));
}

TEST(CalendarMathTest, DayNumberRoundTripsForEveryDate)
{
    // Every day of years around each kind of leap rule, and every day from 1899 to 2052.
    const int ranges[][2] = {{1, 5}, {96, 104}, {396, 404}, {1599, 1601}, {1899, 2052}, {9998, 9999}};
    for (const auto& range : ranges) {
        // The counter is set once per range and runs on across month and year ends, so a wrong
        // month or year length shows up on the next day. The assertions stop at the first bad day,
        // since each later one would fail too.
        int expected = GetYearStartDayNumber(range[0]);
        for (int year = range[0]; year <= range[1]; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= GetDaysInMonth(year, month); ++day) {
                    ASSERT_EQ(GetDayNumber(year, month, day), expected) << year << '-' << month << '-' << day;
                    int y = 0, m = 0, d = 0;
                    DayNumberToDate(expected, y, m, d);
                    ASSERT_EQ(std::tie(y, m, d), std::tie(year, month, day)) << expected;
                    // QDate numbers Sunday 7, and the remainder turns it into the 0 used here.
                    ASSERT_EQ(GetDayOfWeek(year, month, day), QDate(year, month, day).dayOfWeek() % 7);
                    ++expected;
                }
            }
        }
    }
}

TEST(CalendarMathTest, MonthKeys)
{
    // Counts from the first month to the second, (2013 - 2012) * 12 + 2 - 11 = 3; the last
    // argument drops the sign.
    EXPECT_EQ(GetMonthsBetween(201211, 201302, false), 3);
    EXPECT_EQ(GetMonthsBetween(201302, 201211, false), -3);
    EXPECT_EQ(GetMonthsBetween(201302, 201211, true), 3);
    EXPECT_EQ(GetMonthsBetweenYM(2012, 11, 2013, 2, false), 3);
    // Days play no part: 30 November to 1 February is still three months.
    EXPECT_EQ(GetMonthsBetweenDates(CDateTime(2013, 2, 1), CDateTime(2012, 11, 30), false), -3);
    EXPECT_EQ(GetMonthsBetweenDates(CDateTime(2013, 2, 1), CDateTime(2012, 11, 30), true), 3);
    EXPECT_EQ(AddMonths(2012, 11, 3), 201302);
    EXPECT_EQ(AddMonths(2012, 1, -1), 201112);
    EXPECT_EQ(AddMonths(2012, 1, -25), 200912);
    EXPECT_EQ(AddMonthsYM(201212, 1), 201301);
    EXPECT_EQ(GetDaysInYearMonth(201202), 29);
    EXPECT_EQ(GetDaysInYearMonth(201212), 31);
    EXPECT_EQ(GetDaysInYearMonth(201213), 0);

    // A date key gives the day three digits, year * 100000 + month * 1000 + day, so it cannot be
    // mixed with the two-digit form of MakeYmdKey below.
    EXPECT_EQ(MakeDateKey(2012, 3, 5), 201203005);
    int y = 0, m = 0, d = 0;
    SplitDateKey(201203005, y, m, d);
    EXPECT_EQ(std::tie(y, m, d), std::make_tuple(2012, 3, 5));
    EXPECT_EQ(MakeMonthKey(2012, 3), 201203);
    EXPECT_EQ(MakeYmdKey(2012, 3, 5), 20120305);
}

TEST(CalendarMathTest, MovesToPeriodStartsAndEnds)
{
    struct Case
    {
        void (*move)(CDateTime&);
        const char* expected;
    };
    // The end of a period is midnight at the start of its last day, so a time later on that day
    // lies after it.
    const Case cases[] = {
        {MoveToMonthStart, "2012-08-01 00:00:00"},   {MoveToMonthEnd, "2012-08-31 00:00:00"},
        {MoveToQuarterStart, "2012-07-01 00:00:00"}, {MoveToQuarterEnd, "2012-09-30 00:00:00"},
        {MoveToYearStart, "2012-01-01 00:00:00"},    {MoveToYearEnd, "2012-12-31 00:00:00"},
    };
    for (const Case& c : cases) {
        CDateTime date(2012, 8, 15, 13, 14, 15);
        c.move(date);
        EXPECT_EQ(date.ToIsoDateTime(), QLatin1String(c.expected));
        CDateTime invalid = CDateTime::Invalid();
        c.move(invalid);
        EXPECT_FALSE(invalid.IsValid());
    }
    CDateTime february(2012, 2, 10);
    MoveToQuarterEnd(february);
    EXPECT_EQ(february, CDateTime(2012, 3, 31));
}

TEST(CalendarMathTest, AddMonthsToDate)
{
    CDateTime date(2012, 1, 31, 10, 0, 0);
    // With false the day is kept but cut to the month's length, 31 to 29 February; with true the
    // result is the first of the target month.
    AddMonthsToDate(date, 1, false);
    EXPECT_EQ(date, CDateTime(2012, 2, 29));
    date = CDateTime(2012, 1, 31);
    AddMonthsToDate(date, -2, true);
    EXPECT_EQ(date, CDateTime(2011, 11, 1));
    CDateTime invalid = CDateTime::Invalid();
    AddMonthsToDate(invalid, 1, true);
    EXPECT_FALSE(invalid.IsValid());
}
