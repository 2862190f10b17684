/*
 * Keeps the festival dialog's choices as list indexes and converts them to and from a FestivalRow.
 * The lists depend on each other: the calendar and month decide how many days there are, so
 * MonthEntries should run before DayEntries, and both also correct the index they serve.
 */
#include "FestaInputModel.h"

#include "foundation/calendar/CalendarMath.h"
#include "foundation/calendar/LunarCalendar.h"
#include "foundation/calendar/LunarNames.h"

#include <algorithm>

QStringList FestaInputModel::NthEntries()
{
    return {QStringLiteral("第一个"), QStringLiteral("第二个"), QStringLiteral("第三个"),
            QStringLiteral("第四个"), QStringLiteral("第五个"), QStringLiteral("最后一个")};
}

QStringList FestaInputModel::WeekdayEntries()
{
    return {QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"), QStringLiteral("星期四"),
            QStringLiteral("星期五"), QStringLiteral("星期六"), QStringLiteral("星期日")};
}

// Going back to the Gregorian calendar leaves fixedDay set.
void FestaInputModel::SetCalendar(int value)
{
    calendar = value;
    if (calendar == 1)
        fixedDay = true;
}

QStringList FestaInputModel::MonthEntries()
{
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months.append(calendar == 0 ? QStringLiteral("%1月").arg(m) : GetLunarMonthName(m));
    if (monthIndex < 0 || monthIndex > 11)
        monthIndex = 0;
    return months;
}

int FestaInputModel::DayCount() const
{
    const int month = std::clamp(monthIndex, 0, 11) + 1;
    // A festival recurs without a year, so its February offers 29 days.
    const int givenYear = type == 0 ? 0 : year;
    if (calendar == 0) {
        if (month == 2)
            return givenYear > 0 && !IsLeapYear(givenYear) ? 28 : 29;
        // February is settled above, so any year would serve here.
        return GetDaysInMonth(2000, month);
    }
    const int lunarDays = givenYear > 0 ? GetLunarMonthDays(givenYear, month) : 0;
    // Without a usable month length, 30 days are offered, the longest a lunar month can be.
    return lunarDays > 0 ? lunarDays : 30;
}

QStringList FestaInputModel::DayEntries()
{
    QStringList days;
    const int count = DayCount();
    for (int d = 1; d <= count; ++d)
        days.append(calendar == 0 ? QStringLiteral("%1日").arg(d) : GetLunarDayName(d));
    // Index 30 (the 31st) becomes 29 in a month of 30 days, and -1 becomes the first day.
    dayIndex = std::clamp(dayIndex, 0, count - 1);
    return days;
}

FestivalRow FestaInputModel::Row() const
{
    FestivalRow row;
    row.name = name;
    row.type = type;
    row.isSolar = calendar == 0;
    row.year = year;
    row.month = monthIndex + 1;
    if (fixedDay) {
        row.day = dayIndex + 1;
        row.week = 0;
    } else {
        row.day = 0;
        // The second Sunday has indexes 1 and 6 and gives 27; the last Thursday has 5 and 3 and
        // gives 64.
        row.week = (nthIndex + 1) * 10 + weekdayIndex + 1;
    }
    return row;
}

void FestaInputModel::SetRow(const FestivalRow& row)
{
    name = row.name;
    type = row.type;
    calendar = row.isSolar ? 0 : 1;
    year = row.year;
    monthIndex = row.month - 1;
    fixedDay = row.day > 0;
    if (fixedDay)
        dayIndex = row.day - 1;
    // The reverse of Row: 64 gives 5 and 3. A fixed-day row has week 0, which the clamps turn into
    // the first entries.
    nthIndex = std::clamp(row.week / 10 - 1, 0, 5);
    weekdayIndex = std::clamp(row.week % 10 - 1, 0, 6);
}

int FestaInputModel::Check(int festaId, const NameTaken& nameTaken) const
{
    // An empty name is refused before the table is asked.
    if (name.isEmpty())
        return 659;
    if (nameTaken(name, festaId))
        return 660;
    return 0;
}
