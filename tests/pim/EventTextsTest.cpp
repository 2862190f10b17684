// The event's list texts and the choice lists of the event dialog.
#include "pim/EventChoiceLists.h"
#include "pim/EventTexts.h"

#include "foundation/calendar/LunarCalendar.h"

#include <gtest/gtest.h>

namespace {
// Checks the wording an event gets in the list and the entries its dialog offers, mostly by
// comparing function results with literal texts and values. Records come from the helper rule, so
// a case needs only a calendar, a date and perhaps a weekday or a time. Two tables run as
// parameterised tests, with the case name becoming the test name, while the other tests compare
// selected entries by index. Nothing here opens a window or a database, and the current time or
// year is passed in as an argument.
struct DateTextCase
{
    const char* name;
    EventRecord event;
    const char* text;
};

// Zero in a date part means "every", and a negative month is the leap month of that number, so -4
// is the leap fourth. PromptTime is filled in even when time is false; only HaveTime decides
// whether the text shows 08:30:00.
EventRecord rule(bool solar, int y, int m, int d, int week = 0, bool time = false)
{
    EventRecord e;
    e.IsSolar = solar;
    e.YYear = y;
    e.MMonth = m;
    e.DDay = d;
    e.Week = week;
    e.HaveTime = time;
    e.PromptTime = CDateTime(2026, 1, 2, 8, 30, 0);
    return e;
}

class EventDateTexts : public ::testing::TestWithParam<DateTextCase>
{
};

TEST_P(EventDateTexts, ReadsAsTheListShowsIt)
{
    EXPECT_EQ(EventDateText(GetParam().event), QString::fromUtf8(GetParam().text));
}

// The rows cover which parts drop out of the text. With year 0, month 3 and weekday 1 the year
// reads as every year and the weekday takes the place of the day; with all parts 0 only "每日"
// remains. A day without year or month is just "5日", with no word for "every".
INSTANTIATE_TEST_SUITE_P(
    Table, EventDateTexts,
    ::testing::Values(DateTextCase{"SingleWithTime", rule(true, 2012, 3, 5, 0, true), "2012年3月5日08:30:00"},
                      DateTextCase{"MondaysOfMarch", rule(true, 0, 3, 0, 1), "每年3月的每星期一"},
                      DateTextCase{"EveryFriday", rule(true, 0, 0, 0, 5), "每星期五"},
                      DateTextCase{"EveryDay", rule(true, 0, 0, 0), "每日"},
                      DateTextCase{"EveryFifthOfAMonth", rule(true, 0, 0, 5), "5日"},
                      DateTextCase{"MondaysOfAYear", rule(true, 2026, 0, 0, 1), "2026年每月的每星期一"},
                      DateTextCase{"LunarSingle", rule(false, 2012, 8, 15), "二○一二年八月十五"},
                      DateTextCase{"LunarLeapMonthEveryYear", rule(false, 0, -4, 10), "每年闰四月初十"},
                      DateTextCase{"LunarEveryDayOfFirstMonth", rule(false, 0, 1, 0), "每年正月每日"}),
    [](const ::testing::TestParamInfo<DateTextCase>& info) { return std::string(info.param.name); });

// The unit is the largest one that divides the seconds without a rest. 86400 gives one day, but
// 90000 is 25 × 3600 and not a whole number of days, so it stays at 25 hours. Zero gives an empty
// text.
TEST(EventLeadText, NamesTheLargestWholeUnit)
{
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {300, "提前5分钟"}, {1800, "提前30分钟"}, {3600, "提前1小时"}, {28800, "提前8小时"},
        {86400, "提前1天"}, {432000, "提前5天"}, {2592000, "提前30天"}, {90000, "提前25小时"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(EventLeadText(seconds), QString::fromUtf8(text)) << seconds;
}

// The events have no time of day, so the date alone decides. The one on the 17th is still valid at
// 10:00 although its unused PromptTime says 08:30.
TEST(EventStateText, APastSingleEventIsExpiredAndARepeatingOneValid)
{
    const CDateTime now(2026, 12, 17, 10, 0, 0);
    EXPECT_EQ(EventStateText(rule(true, 2026, 12, 16), now), QStringLiteral("过期"));
    EXPECT_EQ(EventStateText(rule(true, 2026, 12, 17), now), QStringLiteral("有效")); // today still counts
    EXPECT_EQ(EventStateText(rule(true, 0, 2, 29), now), QStringLiteral("有效"));
    // Every day of 2025: the rule repeats, but its year is over by December 2026, so it counts as
    // expired.
    EXPECT_EQ(EventStateText(rule(true, 2025, 0, 0), now), QStringLiteral("过期"));
}

struct DayCountCase
{
    const char* name;
    bool solar;
    int year;
    int month;
    int days;
};

class DayListCounts : public ::testing::TestWithParam<DayCountCase>
{
};

TEST_P(DayListCounts, OffersTheMonthsDays)
{
    const DayCountCase& c = GetParam();
    EXPECT_EQ(EventChoices::DayListCount(c.solar, c.year, c.month), c.days);
}

// Without a year February offers 29 days, so that a leap day can be chosen, and a lunar month
// offers 30. With a year the real length counts: the leap fourth month of 2020 has 29 days. A leap
// month the year does not have gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, DayListCounts,
    ::testing::Values(DayCountCase{"EveryMonth", true, 2026, 0, 31},
                      DayCountCase{"FebruaryOfEveryYear", true, 0, 2, 29},
                      DayCountCase{"FebruaryOfACommonYear", true, 2026, 2, 28},
                      DayCountCase{"FebruaryOfALeapYear", true, 2028, 2, 29},
                      DayCountCase{"April", true, 0, 4, 30},
                      DayCountCase{"LunarEveryYear", false, 0, 4, 30},
                      DayCountCase{"LunarEveryMonth", false, 2026, 0, 30},
                      DayCountCase{"LunarLeapFourthOf2020", false, 2020, -4, 29},
                      DayCountCase{"LunarFourthOf2020", false, 2020, 4, 30},
                      DayCountCase{"LunarLeapMonthTheYearLacks", false, 2026, -4, 0}),
    [](const ::testing::TestParamInfo<DayCountCase>& info) { return std::string(info.param.name); });

TEST(EventChoiceLists, LunarMonthsOfAYearIncludeItsLeapMonthAfterItsNamesake)
{
    const QList<ChoiceEntry> months = EventChoices::Months(false, DateListKind::Repeating, 2020);
    // One "every" entry, twelve months and the leap month make 14. The leap month sits at index 5,
    // so the months after it move down by one and the twelfth is at 13.
    ASSERT_EQ(months.size(), 14);
    EXPECT_EQ(months[0], (ChoiceEntry{QStringLiteral("每月"), 0}));
    EXPECT_EQ(months[4], (ChoiceEntry{QStringLiteral("四月"), 4}));
    EXPECT_EQ(months[5], (ChoiceEntry{QStringLiteral("闰四月"), -4}));
    EXPECT_EQ(months[13], (ChoiceEntry{QStringLiteral("十二月"), 12}));
    // Every year: no leap month to offer; a single event's list has no "every" entry.
    EXPECT_EQ(EventChoices::Months(false, DateListKind::Repeating, 0).size(), 13);
    EXPECT_EQ(EventChoices::Months(true, DateListKind::Single, 2020).first(), (ChoiceEntry{QStringLiteral("1月"), 1}));
}

TEST(EventChoiceLists, OnlyRepeatingGregorianDaysOfferWeekdays)
{
    const QList<ChoiceEntry> solar = EventChoices::Days(true, DateListKind::Repeating, 0, 2);
    // Index 0 is "every day", 1 to 29 are the days and 30 to 36 the weekdays. A weekday's value is
    // 100 plus its number, 101 for Monday to 107 for Sunday, so it cannot be mistaken for a day of
    // the month.
    ASSERT_EQ(solar.size(), 1 + 29 + 7);
    EXPECT_EQ(solar[0].text, QStringLiteral("每日"));
    EXPECT_EQ(solar[29], (ChoiceEntry{QStringLiteral("29日"), 29}));
    EXPECT_EQ(solar[30], (ChoiceEntry{QStringLiteral("每星期一"), 101}));
    EXPECT_EQ(solar[36], (ChoiceEntry{QStringLiteral("每星期日"), 107}));
    const QList<ChoiceEntry> lunar = EventChoices::Days(false, DateListKind::Repeating, 0, 0);
    ASSERT_EQ(lunar.size(), 31);
    EXPECT_EQ(lunar[30], (ChoiceEntry{QStringLiteral("三十"), 30}));
    const QList<ChoiceEntry> single = EventChoices::Days(true, DateListKind::Single, 2026, 2);
    ASSERT_EQ(single.size(), 28);
    EXPECT_EQ(single[0], (ChoiceEntry{QStringLiteral("1日"), 1}));
}

TEST(EventChoiceLists, YearsRunFromTheStartYearToFourYearsAhead)
{
    const QList<ChoiceEntry> solar = EventChoices::Years(true, DateListKind::Repeating, 2024, 2026);
    // From 2024 to 2026 + 4 = 2030 is seven years, plus the "every year" entry.
    ASSERT_EQ(solar.size(), 1 + 7);
    EXPECT_EQ(solar[0], (ChoiceEntry{QStringLiteral("每年"), 0}));
    EXPECT_EQ(solar[1], (ChoiceEntry{QStringLiteral("2024年"), 2024}));
    EXPECT_EQ(solar[7].value, 2030);
    const QList<ChoiceEntry> lunar = EventChoices::Years(false, DateListKind::Single, 2026, 2026);
    EXPECT_EQ(lunar[0], (ChoiceEntry{QStringLiteral("二○二六年"), 2026}));
    // The lunar table ends with 2050.
    EXPECT_EQ(EventChoices::Years(false, DateListKind::Single, 2049, 2049).last().value, 2050);
}

TEST(EventChoiceLists, LeadTimesWithoutATimeOfDayAreWholeDays)
{
    const QList<ChoiceEntry> withTime = EventChoices::LeadTimes(true);
    ASSERT_EQ(withTime.size(), 15);
    EXPECT_EQ(withTime[0], (ChoiceEntry{QStringLiteral("提前5分钟"), 300}));
    EXPECT_EQ(withTime[7], (ChoiceEntry{QStringLiteral("提前8小时"), 28800}));
    const QList<ChoiceEntry> days = EventChoices::LeadTimes(false);
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days[0], (ChoiceEntry{QStringLiteral("提前1天"), 86400}));
    EXPECT_EQ(days[6], (ChoiceEntry{QStringLiteral("提前30天"), 2592000}));
    // The defaults are 30 minutes with a time of day and 5 × 86400 seconds, five days, without
    // one.
    EXPECT_EQ(EventChoices::DefaultLeadTime(true), 1800);
    EXPECT_EQ(EventChoices::DefaultLeadTime(false), 432000);
}
} // namespace
