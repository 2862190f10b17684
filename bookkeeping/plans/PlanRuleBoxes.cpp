/*
 * Fills the year, month and day boxes of a plan rule and converts between their values and the
 * stored rule. Weekdays share the day box with the days, so DayEntries, RuleOf and DayValueOf must
 * agree on the offset WeekdayBase that keeps the two apart.
 */
#include "bookkeeping/PlanRuleBoxes.h"

#include "foundation/text/StringTable.h"

#include <QDate>

namespace {
// Text 114 ("每星期一") to 120 ("每星期日").
constexpr int WeekdayTextBase = 113;
}

namespace PlanRuleBoxes {

QList<RuleEntry> YearEntries(int currentYear, int keptYear)
{
    QList<RuleEntry> entries = {{QStringLiteral("每年"), 0}};
    const int last = currentYear + YearsAhead;
    // For the current year 2024 the list ends at 2033: a kept 2001 goes before 2004, a kept 2040
    // after 2033, and a kept 2010 is already listed.
    const bool keep = keptYear > 0 && (keptYear < FirstYear || keptYear > last);
    if (keep && keptYear < FirstYear)
        entries.append({QStringLiteral("%1年").arg(keptYear), keptYear});
    for (int year = FirstYear; year <= last; ++year)
        entries.append({QStringLiteral("%1年").arg(year), year});
    if (keep && keptYear > last)
        entries.append({QStringLiteral("%1年").arg(keptYear), keptYear});
    return entries;
}

QList<RuleEntry> MonthEntries()
{
    QList<RuleEntry> entries = {{QStringLiteral("每月"), 0}};
    for (int month = 1; month <= 12; ++month)
        entries.append({QStringLiteral("%1月").arg(month), month});
    return entries;
}

int DayCount(int year, int month)
{
    if (month == 0)
        return 31;
    if (month == 2)
        return year == 0 || QDate::isLeapYear(year) ? 29 : 28;
    // February was handled above, so the year used here does not affect the result.
    return QDate(2001, month, 1).daysInMonth();
}

QList<RuleEntry> DayEntries(int dayCount)
{
    QList<RuleEntry> entries = {{QStringLiteral("每日"), 0}};
    for (int day = 1; day <= dayCount; ++day)
        entries.append({QStringLiteral("%1日").arg(day), day});
    for (int week = 1; week <= 7; ++week)
        entries.append({LoadStringText(WeekdayTextBase + week), WeekdayBase + week});
    return entries;
}

PlanRule RuleOf(int yearValue, int monthValue, int dayValue)
{
    PlanRule rule;
    rule.YYear = yearValue;
    rule.MMonth = monthValue;
    // A value of 103 becomes Week 3 with DDay 0, and 15 becomes DDay 15 with Week 0.
    if (dayValue > WeekdayBase)
        rule.Week = dayValue - WeekdayBase;
    else
        rule.DDay = dayValue;
    return rule;
}

int DayValueOf(int day, int week)
{
    return week >= 1 && week <= 7 ? WeekdayBase + week : day;
}

int KeptDayPosition(int oldValue, const QList<RuleEntry>& entries, int todayDay)
{
    const int value = oldValue < 0 ? todayDay : oldValue;
    if (const int at = PositionOf(entries, value); at >= 0)
        return at;
    // A day the shorter month lacks: its last day (entries hold "每日" and the days first).
    int lastDay = 0;
    // Position and day are equal here because "每日" has position 0. For an old value of 31 and a
    // list of 30 days the loop stops at 30, as the next entry is a weekday with value 101.
    while (lastDay + 1 < entries.size() && entries[lastDay + 1].value == lastDay + 1)
        ++lastDay;
    return lastDay;
}

int PositionOf(const QList<RuleEntry>& entries, int value)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].value == value)
            return i;
    }
    return -1;
}

} // namespace PlanRuleBoxes
