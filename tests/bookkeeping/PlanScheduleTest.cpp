/*
 * Checks which days a recurring plan owes between its last run and now, and from which day its
 * next run starts. The parameterized part compares DueFrom with a plain day-by-day match of the
 * same rule over a hundred days. The single tests then fix the edges: midnight, a rule whose year
 * has run out, a missing last date and a last date with a time of day.
 */
#include "bookkeeping/PlanSchedule.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Zero in a field means any value. The field order matters, because the cases below fill the
// struct by position, as in {0, 0, 15, 0} for the 15th of a month.
struct Rule
{
    int year = 0;
    int month = 0;
    int day = 0;
    int week = 0;
};

// The rule matched day by day with QDate, apart from the recurrence search.
QList<QDate> matchingDays(const Rule& rule, QDate from, QDate through)
{
    QList<QDate> days;
    for (QDate d = from; d <= through; d = d.addDays(1)) {
        const bool yearOk = rule.year == 0 || d.year() == rule.year;
        const bool monthOk = rule.month == 0 || d.month() == rule.month;
        // A weekday (1 is Monday, 7 is Sunday) takes the place of the day of the month: {2024, 2,
        // 0, 1} matches 5, 12, 19 and 26 February 2024.
        const bool dayOk = rule.week != 0 ? d.dayOfWeek() == rule.week : rule.day == 0 || d.day() == rule.day;
        if (yearOk && monthOk && dayOk)
            days.append(d);
    }
    return days;
}

QList<QDate> toDates(const QList<CDateTime>& dates)
{
    QList<QDate> result;
    for (const CDateTime& d : dates)
        result.append(d.ToQDate());
    return result;
}

struct CatchUpCase
{
    const char* name;
    Rule rule;
};

class PlanCatchUpTest : public ::testing::TestWithParam<CatchUpCase>
{
};

// A hundred days away (from 10 January 2024, over the leap day) and back at 09:30.
TEST_P(PlanCatchUpTest, HundredDaysAwayDueDatesAreTheRulesDays)
{
    const Rule& rule = GetParam().rule;
    const QDate last(2024, 1, 10);
    // 10 January plus 100 days is 19 April 2024, because February has 29 days that year.
    const QDate today = last.addDays(100);
    const PlanSchedule schedule(rule.year, rule.month, rule.day, rule.week);
    const PlanSchedule::Due due =
        schedule.DueFrom(CDateTime::FromQDate(last), CDateTime::FromQDate(today).AddSeconds(9 * 3600 + 1800));

    // Both ends count, so the daily rule gives 101 dates. A month without the wanted day is
    // skipped, not shortened: the rule for the 31st gives 31 January and 31 March.
    EXPECT_EQ(toDates(due.dates), matchingDays(rule, last, today));
    // The next run starts on the next day of the rule; a rule without one stays after its last.
    const QList<QDate> after = matchingDays(rule, today.addDays(1), today.addYears(2));
    // Two years of look-ahead reach the next match of the open-ended rules. The Mondays of
    // February 2024 have none left, so their next date is 27 February, the day after the last
    // match.
    EXPECT_EQ(due.next.ToQDate(), after.isEmpty() ? due.dates.last().ToQDate().addDays(1) : after.first());
}

// The names become part of the test names, where gtest accepts letters, digits and underscores but
// no spaces. The empty braces of the first case leave the four fields at zero, which is every day.
INSTANTIATE_TEST_SUITE_P(Rules, PlanCatchUpTest,
                         ::testing::Values(CatchUpCase{"Daily", {}}, CatchUpCase{"WeeklyOnMonday", {0, 0, 0, 1}},
                                           CatchUpCase{"WeeklyOnSunday", {0, 0, 0, 7}},
                                           CatchUpCase{"MonthlyOn15th", {0, 0, 15, 0}},
                                           CatchUpCase{"MonthlyOn31st", {0, 0, 31, 0}},
                                           CatchUpCase{"MonthlyOn29thOverLeapFebruary", {0, 0, 29, 0}},
                                           CatchUpCase{"EveryDayOfMarch", {0, 3, 0, 0}},
                                           CatchUpCase{"MondaysOfFebruary2024", {2024, 2, 0, 1}}),
                         [](const ::testing::TestParamInfo<CatchUpCase>& info) { return std::string(info.param.name); });

TEST(PlanSchedule, MonthlyFromMidFebruaryRunInMayBooksFourMonths)
{
    const PlanSchedule schedule(0, 0, 15, 0);
    const PlanSchedule::Due due = schedule.DueFrom(CDateTime(2012, 2, 15), CDateTime(2012, 5, 20, 8, 0, 0));
    EXPECT_EQ(toDates(due.dates),
              (QList<QDate>{{2012, 2, 15}, {2012, 3, 15}, {2012, 4, 15}, {2012, 5, 15}}));
    EXPECT_EQ(due.next, CDateTime(2012, 6, 15));
}

TEST(PlanSchedule, TodayIsDueJustAfterMidnightButNotAtIt)
{
    // The day counts once the clock is past its first instant. At exactly 00:00:00 nothing is
    // booked and next stays on 15 May, so a later run that day still finds it.
    const PlanSchedule schedule(0, 0, 15, 0);
    const PlanSchedule::Due afterMidnight = schedule.DueFrom(CDateTime(2012, 5, 1), CDateTime(2012, 5, 15, 0, 0, 1));
    EXPECT_EQ(toDates(afterMidnight.dates), QList<QDate>{QDate(2012, 5, 15)});
    EXPECT_EQ(afterMidnight.next, CDateTime(2012, 6, 15));

    const PlanSchedule::Due atMidnight = schedule.DueFrom(CDateTime(2012, 5, 1), CDateTime(2012, 5, 15));
    EXPECT_TRUE(atMidnight.dates.isEmpty());
    EXPECT_EQ(atMidnight.next, CDateTime(2012, 5, 15));
}

TEST(PlanSchedule, FixedYearRunOutEndsTheDayAfterItsLastOccurrence)
{
    const PlanSchedule schedule(2011, 12, 20, 0);
    const PlanSchedule::Due due = schedule.DueFrom(CDateTime(2011, 11, 1), CDateTime(2012, 3, 1, 12, 0, 0));
    EXPECT_EQ(toDates(due.dates), QList<QDate>{QDate(2011, 12, 20)});
    // Starting after the last occurrence keeps a later run from booking 20 December a second time.
    EXPECT_EQ(due.next, CDateTime(2011, 12, 21));

    // The next run finds nothing and keeps that day.
    const PlanSchedule::Due again = schedule.DueFrom(due.next, CDateTime(2013, 1, 1, 12, 0, 0));
    EXPECT_TRUE(again.dates.isEmpty());
    EXPECT_EQ(again.next, CDateTime(2011, 12, 21));
}

TEST(PlanSchedule, WithoutLastChargeupStartsToday)
{
    const PlanSchedule daily(0, 0, 0, 0);
    const PlanSchedule::Due due = daily.DueFrom(CDateTime::Invalid(), CDateTime(2012, 5, 20, 10, 0, 0));
    EXPECT_EQ(toDates(due.dates), QList<QDate>{QDate(2012, 5, 20)});
    EXPECT_EQ(due.next, CDateTime(2012, 5, 21));

    const PlanSchedule monthly(0, 0, 15, 0);
    // With no last date the search begins on the day of the run, so 15 May, five days earlier, is
    // not made up for.
    const PlanSchedule::Due none = monthly.DueFrom(CDateTime::Invalid(), CDateTime(2012, 5, 20, 10, 0, 0));
    EXPECT_TRUE(none.dates.isEmpty());
    EXPECT_EQ(none.next, CDateTime(2012, 6, 15));
}

TEST(PlanSchedule, TimeOfDayOfLastChargeupIsIgnored)
{
    const PlanSchedule schedule(0, 0, 15, 0);
    // If the 18:00 counted, midnight of 15 May would lie before the start and that day would be
    // lost.
    const PlanSchedule::Due due = schedule.DueFrom(CDateTime(2012, 5, 15, 18, 0, 0), CDateTime(2012, 5, 16, 9, 0, 0));
    EXPECT_EQ(toDates(due.dates), QList<QDate>{QDate(2012, 5, 15)});
}

} // namespace
