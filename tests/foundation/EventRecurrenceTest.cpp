/*
 * Checks GetNextEventOccurrence, which finds the next date that fits a rule and the moment to
 * remind of it. The helpers build an EventRule from year, month, day and weekday, where 0 leaves a
 * part open, and next() runs one search and packs its results into an Outcome. Solar rules run
 * from a table of expected dates, and rules that can never match must return false with the
 * occurrence untouched. The remaining tests add times of day, lead times and lunar dates, whose
 * results are mostly turned back into lunar form before comparing.
 */
#include "foundation/calendar/EventRecurrence.h"
#include "foundation/calendar/LunarCalendar.h"

#include <gtest/gtest.h>

namespace {
struct Outcome
{
    bool found = false;
    CDateTime remind;
    CDateTime occurrence;
};

Outcome next(const CDateTime& from, const EventRule& rule)
{
    Outcome out;
    // Both outputs start at 1 January 1900, so a test can tell an output the search left alone
    // from one it wrote.
    out.remind = out.occurrence = CDateTime(1900, 1, 1);
    out.found = GetNextEventOccurrence(from, rule, out.remind, out.occurrence);
    return out;
}

// The weekday runs from 1 for Monday to 7 for Sunday; 0 means the rule has none.
EventRule solar(int y, int m, int d, int week = 0)
{
    EventRule rule;
    rule.yYear = y;
    rule.mMonth = m;
    rule.dDay = d;
    rule.week = week;
    return rule;
}

// A negative month means the leap month of that number, so -4 is the leap fourth month.
EventRule lunar(int y, int m, int d)
{
    EventRule rule = solar(y, m, d);
    rule.isSolar = false;
    return rule;
}
} // namespace

TEST(EventRecurrenceTest, SolarRules)
{
    struct Case
    {
        const char* what;
        CDateTime from;
        EventRule rule;
        CDateTime expected;
    };
    // Without a time of day the start is cut to its date, so 3 March at 10:00 still finds 3 March.
    // The 31st asked on 1 April gives 31 May because April has 30 days, and 29 February asked in
    // 2013 waits until 2016.
    const Case cases[] = {
        {"every 3 March, asked the day after", CDateTime(2012, 3, 4), solar(0, 3, 3), CDateTime(2013, 3, 3)},
        {"every 3 March, asked that morning", CDateTime(2012, 3, 3, 10), solar(0, 3, 3), CDateTime(2012, 3, 3)},
        {"weekly Monday from a Saturday", CDateTime(2012, 3, 3, 9), solar(0, 0, 0, 1), CDateTime(2012, 3, 5)},
        {"weekly Monday from the month's last Saturday", CDateTime(2012, 3, 31), solar(0, 0, 0, 1),
         CDateTime(2012, 4, 2)},
        {"weekly Sunday in a fixed month, asked after it", CDateTime(2012, 5, 1), solar(0, 4, 0, 7),
         CDateTime(2013, 4, 7)},
        {"the 31st of every month skips short months", CDateTime(2012, 4, 1), solar(0, 0, 31), CDateTime(2012, 5, 31)},
        {"every day", CDateTime(2012, 12, 31, 23, 59, 59), solar(0, 0, 0), CDateTime(2012, 12, 31)},
        {"29 February every year", CDateTime(2013, 1, 1), solar(0, 2, 29), CDateTime(2016, 2, 29)},
        {"a fixed date ahead", CDateTime(2012, 1, 1), solar(2014, 6, 1), CDateTime(2014, 6, 1)},
        {"a fixed month from its middle", CDateTime(2012, 3, 20), solar(0, 3, 0), CDateTime(2012, 3, 20)},
    };
    for (const Case& c : cases) {
        const Outcome out = next(c.from, c.rule);
        EXPECT_TRUE(out.found) << c.what;
        EXPECT_EQ(out.occurrence.ToIsoDateTime(), c.expected.ToIsoDateTime()) << c.what;
    }
}

TEST(EventRecurrenceTest, NeverOccurringRulesEndWithFalse)
{
    struct Case
    {
        const char* what;
        EventRule rule;
    };
    // The search starts at 4 March 2012 for each of these, so March 2011 and January 2012 are
    // already behind it. The others name a day, month, weekday or lunar year that does not exist.
    const Case cases[] = {
        {"a fixed year before the start", solar(2011, 3, 3)},
        {"a fixed month already past in a fixed year", solar(2012, 1, 5)},
        {"30 February", solar(0, 2, 30)},
        {"month 13", solar(0, 13, 1)},
        {"weekday 8", solar(0, 0, 0, 8)},
        {"a lunar date past the table", lunar(2051, 1, 1)},
        {"lunar 30th of a month that never has 30 days in a fixed year", lunar(2012, 2, 30)},
    };
    for (const Case& c : cases) {
        const Outcome out = next(CDateTime(2012, 3, 4), c.rule);
        EXPECT_FALSE(out.found) << c.what;
        EXPECT_EQ(out.occurrence, CDateTime(1900, 1, 1)) << c.what;
    }
    EventRule rule = solar(0, 3, 3);
    EXPECT_FALSE(next(CDateTime::Invalid(), rule).found);
    // With haveTime set, an invalid promptTime makes an otherwise good rule fail.
    rule.haveTime = true;
    rule.promptTime = CDateTime::Invalid();
    EXPECT_FALSE(next(CDateTime(2012, 3, 4), rule).found);
}

TEST(EventRecurrenceTest, TimesOfDayAndReminders)
{
    EventRule rule = solar(0, 3, 3);
    rule.haveTime = true;
    // Just the clock time of promptTime counts; its date, 30 December 1899, does not show up in
    // the results.
    rule.promptTime = CDateTime(1899, 12, 30, 9, 0, 0);
    // With a time the moment is not cut: 10:00 is past today's 9:00.
    Outcome out = next(CDateTime(2012, 3, 3, 10), rule);
    EXPECT_EQ(out.occurrence, CDateTime(2013, 3, 3, 9, 0, 0));
    out = next(CDateTime(2012, 3, 3, 8), rule);
    EXPECT_EQ(out.occurrence, CDateTime(2012, 3, 3, 9, 0, 0));

    // aheadOf is in seconds: 1800 before 9:00 gives 8:30.
    rule.aheadOf = 1800;
    out = next(CDateTime(2012, 3, 3, 8), rule);
    EXPECT_EQ(out.remind, CDateTime(2012, 3, 3, 8, 30, 0));
    rule.aheadOf = 7200; // more than the hour left: remind at once
    out = next(CDateTime(2012, 3, 3, 8), rule);
    // Two hours before 9:00 would be 7:00, earlier than the moment asked about, so the reminder is
    // raised to 8:00 while the occurrence stays at 9:00.
    EXPECT_EQ(out.remind, CDateTime(2012, 3, 3, 8, 0, 0));
    EXPECT_EQ(out.occurrence, CDateTime(2012, 3, 3, 9, 0, 0));
}

TEST(EventRecurrenceTest, LunarRules)
{
    // Lunar 1/1 of 2013 is 2013-02-10; asked in 2012 after lunar new year.
    Outcome out = next(CDateTime(2012, 3, 1), lunar(0, 1, 1));
    ASSERT_TRUE(out.found);
    EXPECT_EQ(out.occurrence, CDateTime(2013, 2, 10));

    // A lead time of three days before a lunar date is counted in real days.
    EventRule rule = lunar(0, 8, 15);
    rule.aheadOf = 3 * 86400;
    out = next(CDateTime(2012, 9, 1), rule);
    EXPECT_EQ(out.occurrence, CDateTime(2012, 9, 30));
    EXPECT_EQ(out.remind, CDateTime(2012, 9, 27));

    // Every month's 15th also falls in the leap fourth month of 2012.
    out = next(CDateTime(2012, 5, 1), lunar(0, 0, 15));
    ASSERT_TRUE(out.found);
    EXPECT_EQ(SolarToLunarDate(out.occurrence), (LunarDate{2012, 4, 15}));
    // The search includes its starting day, so it has to move on by one day or it would return the
    // same date again.
    out = next(out.occurrence.AddDays(1), lunar(0, 0, 15));
    EXPECT_EQ(SolarToLunarDate(out.occurrence), (LunarDate{2012, -4, 15}));

    // A fixed fourth month asked in the leap fourth month waits for the next year's.
    out = next(CDateTime(2012, 6, 1), lunar(0, 4, 10));
    EXPECT_EQ(SolarToLunarDate(out.occurrence), (LunarDate{2013, 4, 10}));
    // The leap month by itself.
    out = next(CDateTime(2012, 1, 1), lunar(0, -4, 10));
    EXPECT_EQ(SolarToLunarDate(out.occurrence), (LunarDate{2012, -4, 10}));

    // Lunar 2/30 only in years whose second month has 30 days.
    out = next(CDateTime(2012, 1, 1), lunar(0, 2, 30));
    ASSERT_TRUE(out.found);
    const auto date = SolarToLunarDate(out.occurrence);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->month, 2);
    EXPECT_EQ(date->day, 30);
    EXPECT_EQ(GetLunarMonthDays(date->year, 2), 30);

    // The lunar table bounds the search at both ends: 1850 lies before it, and after December 2050
    // the next lunar new year would belong to lunar 2051.
    EXPECT_FALSE(next(CDateTime(1850, 1, 1), lunar(0, 1, 1)).found);
    EXPECT_FALSE(next(CDateTime(2050, 12, 1), lunar(0, 1, 1)).found);
}
