/*
 * Checks CDateTime as a calendar value and as a reader of the clock. Days count from 1899-12-30,
 * and an impossible date or an out-of-range result becomes an invalid value that can still be
 * queried. The second test pins the time with FixedClock, so its expected values are exact.
 */
#include "support/TestFolders.h"
#include "foundation/calendar/DateTime.h"

TEST(DateTimeTest, PartsArithmeticAndValidity)
{
    const CDateTime zero;
    EXPECT_TRUE(zero.IsValid());
    EXPECT_EQ(zero.ToIsoDateTime(), QStringLiteral("1899-12-30 00:00:00"));
    const CDateTime t(2012, 2, 29, 23, 59, 59);
    // Numbering starts at Sunday = 1.
    EXPECT_EQ(t.GetDayOfWeek(), 4); // a Wednesday
    EXPECT_EQ(t.AddSeconds(1).ToIsoDateTime(), QStringLiteral("2012-03-01 00:00:00"));
    EXPECT_EQ(t.DatePart().ToIsoDateTime(), QStringLiteral("2012-02-29 00:00:00"));
    EXPECT_DOUBLE_EQ(CDateTime(1900, 1, 1).GetAsDays(), 2.0);
    EXPECT_EQ(CDateTime::FromDays(2.5).ToIsoDateTime(), QStringLiteral("1900-01-01 12:00:00"));
    // Before day zero the time of day still runs forward from midnight.
    EXPECT_EQ(CDateTime(1899, 12, 29, 6).ToIsoDateTime(), QStringLiteral("1899-12-29 06:00:00"));

    const CDateTime bad(2011, 2, 29);
    EXPECT_FALSE(bad.IsValid());
    EXPECT_EQ(bad.GetYear(), -1);
    EXPECT_FALSE(CDateTime(2012, 1, 1, 24, 0, 0).IsValid());
    EXPECT_FALSE(CDateTime(9999, 12, 31).AddDays(1).IsValid());
    EXPECT_EQ(CDateTime::FromIsoText(QStringLiteral("2012-03-05 10:00:01")), CDateTime(2012, 3, 5, 10, 0, 1));
    // Month and day need two digits each.
    EXPECT_FALSE(CDateTime::FromIsoText(QStringLiteral("2012-3-5")).IsValid());
    EXPECT_EQ(CDateTime(2012, 3, 5).Format(QStringLiteral("%#m月%#d日 %%")), QStringLiteral("3月5日 %"));
    EXPECT_LT(CDateTime(2012, 3, 5), CDateTime(2012, 3, 6));
    // These are one hour apart, but midnight lies between, so the result is 1; it is positive
    // although the argument is the earlier moment.
    EXPECT_EQ(CDateTime(2012, 3, 6).DaysTo(CDateTime(2012, 3, 5, 23)), 1);
}

TEST(DateTimeTest, CurrentTimeComesFromTheClock)
{
    FixedClock clock(QDateTime(QDate(2013, 5, 1), QTime(8, 30)));
    EXPECT_EQ(CDateTime::GetCurrentTime(), CDateTime(2013, 5, 1, 8, 30, 0));
    clock.advanceMonths(1);
    EXPECT_EQ(CDateTime::GetCurrentTime(), CDateTime(2013, 6, 1, 8, 30, 0));
}
