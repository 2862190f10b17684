#pragma once
// The entries of the plan dialog's three rule boxes (year, month, day) and how a choice in them
// becomes the rule's YYear, MMonth, DDay and Week.
#include <QList>
#include <QString>

struct RuleEntry
{
    QString text;
    int value = 0; // year, month or day; 0 for "every"; a weekday entry: WeekdayBase + 1..7
    bool operator==(const RuleEntry&) const = default;
};

struct PlanRule
{
    int YYear = 0;
    int MMonth = 0;
    int DDay = 0;
    int Week = 0;
    bool operator==(const PlanRule&) const = default;
};

namespace PlanRuleBoxes {
inline constexpr int FirstYear = 2004;
inline constexpr int YearsAhead = 9;
inline constexpr int WeekdayBase = 100;

// "每年", then "2004年" up to the current year + 9; a stored year outside that range is listed
// too, in order, so that it is kept (0: none).
QList<RuleEntry> YearEntries(int currentYear, int keptYear);
// "每月", then "1月" to "12月".
QList<RuleEntry> MonthEntries();
// The days the day box offers: 31 for every month and the months of 31 days, 30 for the others
// but February, which has 29 for every year and a leap year, else 28.
int DayCount(int year, int month);
// "每日", "1日" up to "<dayCount>日", then "每星期一" to "每星期日".
QList<RuleEntry> DayEntries(int dayCount);
// The rule from the values of the chosen entries.
PlanRule RuleOf(int yearValue, int monthValue, int dayValue);
// The day box's value for a stored DDay and Week.
int DayValueOf(int day, int week);
// The position the day box takes after it was filled again: the entry chosen before (its
// value, -1 for none yet: today's day), a day beyond the month's length becoming its last day.
int KeptDayPosition(int oldValue, const QList<RuleEntry>& entries, int todayDay);
// The position of the entry with the value; -1 when there is none.
int PositionOf(const QList<RuleEntry>& entries, int value);
} // namespace PlanRuleBoxes
