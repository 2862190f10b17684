/*
 * Builds the entries of the event dialog's date and lead time lists, each a text with the value
 * behind it. Year, month and day depend on each other: the months need the chosen year for a lunar
 * leap month, and the days need both, so a change of year or month calls for new lists after it.
 * The value 0 means "every" and is also accepted as the year or month of the next list.
 */
#include "EventChoiceLists.h"

#include "foundation/calendar/CalendarMath.h"
#include "foundation/calendar/LunarCalendar.h"
#include "foundation/calendar/LunarNames.h"
#include "foundation/calendar/LunarTables.h"
#include "foundation/text/StringTable.h"

#include <algorithm>

namespace EventChoices {

QList<ChoiceEntry> Years(bool solar, DateListKind kind, int startYear, int currentYear)
{
    QList<ChoiceEntry> years;
    if (kind == DateListKind::Repeating)
        years.append({QStringLiteral("每年"), 0});
    int last = currentYear + YearsAhead;
    int first = startYear;
    if (!solar) {
        // Lunar years are cut to the table at both ends. If the start lies after the end, the loop
        // adds no year.
        first = std::max(first, LunarTables::kFirstYear);
        last = std::min(last, LunarTables::kLastYear);
    }
    for (int y = first; y <= last; ++y)
        years.append({solar ? QStringLiteral("%1年").arg(y) : GetYearText(y, 1), y});
    return years;
}

QList<ChoiceEntry> Months(bool solar, DateListKind kind, int year)
{
    QList<ChoiceEntry> months;
    if (kind == DateListKind::Repeating)
        months.append({QStringLiteral("每月"), 0});
    // A leap month belongs to one particular year, so "every year" has none. In a lunar year with
    // leap month 4 the values run 1, 2, 3, 4, -4, 5 and so on up to 12.
    const int leap = solar || year == 0 ? 0 : GetLunarLeapMonth(year);
    for (int m = 1; m <= 12; ++m) {
        months.append({solar ? QStringLiteral("%1月").arg(m) : GetLunarMonthName(m), m});
        if (m == leap)
            months.append({GetLunarMonthName(-m), -m});
    }
    return months;
}

int DayListCount(bool solar, int year, int month)
{
    if (!solar)
        return year == 0 || month == 0 ? 30 : GetLunarMonthDays(year, month);
    if (month == 0)
        return 31;
    // February is set to 29 so that a yearly event can fall on a leap day. For the other months
    // the year makes no difference, and 2001 merely serves as an argument.
    if (year == 0)
        return month == 2 ? 29 : GetDaysInMonth(2001, month);
    return GetDaysInMonth(year, month);
}

QList<ChoiceEntry> Days(bool solar, DateListKind kind, int year, int month)
{
    QList<ChoiceEntry> days;
    const bool repeating = kind == DateListKind::Repeating;
    if (repeating)
        days.append({QStringLiteral("每日"), 0});
    const int count = DayListCount(solar, year, month);
    for (int d = 1; d <= count; ++d)
        days.append({solar ? QStringLiteral("%1日").arg(d) : GetLunarDayName(d), d});
    if (solar && repeating) {
        // Weekdays share the list with the days of the month, so their values start above any day
        // number: w = 1 gives 101 and w = 7 gives 107.
        for (int w = 1; w <= 7; ++w)
            days.append({WeekdayText(w), FirstWeekdayValue - 1 + w});
    }
    return days;
}

QString WeekdayText(int week)
{
    // The string table keeps them as 114 to 120.
    return week >= 1 && week <= 7 ? LoadStringText(113 + week) : QString();
}

QList<ChoiceEntry> LeadTimes(bool haveTime)
{
    QList<ChoiceEntry> leads;
    if (haveTime) {
        for (int minutes : {5, 10, 15, 30})
            leads.append({QStringLiteral("提前%1分钟").arg(minutes), minutes * 60});
        for (int hours : {1, 2, 4, 8})
            leads.append({QStringLiteral("提前%1小时").arg(hours), hours * 3600});
    }
    for (int days : {1, 2, 3, 5, 10, 15, 30})
        leads.append({QStringLiteral("提前%1天").arg(days), days * 86400});
    return leads;
}

int DefaultLeadTime(bool haveTime)
{
    // Both values must be among those LeadTimes offers for the same flag: 1800 is its 30 minutes,
    // 432000 its 5 days.
    return haveTime ? 1800 : 432000;
}

} // namespace EventChoices
