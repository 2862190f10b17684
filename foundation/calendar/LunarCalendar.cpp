/*
 * Converts between Gregorian and lunar dates from one table record per lunar year: the day number
 * of its new year, its leap month and a bit for each month's length. A month number, negative for
 * a leap month, is first mapped to its position in the year, since lengths are stored by position.
 * LunarToSolar adds up the lengths before that position, and SolarToLunar walks the same lengths
 * to find the month. GetCalendarDayText builds on these to choose the text of a day.
 */
#include "LunarCalendar.h"

#include "CalendarMath.h"
#include "LunarNames.h"
#include "LunarTables.h"
#include "SolarTerms.h"

#include <algorithm>

using namespace LunarTables;

namespace {
const LunarYearRecord* recordOf(int lunarYear)
{
    if (lunarYear < kFirstYear || lunarYear > kLastYear)
        return nullptr;
    return &kLunarYears[lunarYear - kFirstYear];
}

int positionCount(const LunarYearRecord& record)
{
    return record.leapMonth == kNoLeapMonth ? 12 : 13;
}

int positionLength(const LunarYearRecord& record, int position)
{
    // Bit 0 belongs to position 1: with low bits 101, positions 1 and 3 have 30 days and position
    // 2 has 29.
    return (record.monthBits >> (position - 1) & 1) ? 30 : 29;
}

// Position 1 to 13 of a month in its year; 0 when the year has no such month.
int positionOf(const LunarYearRecord& record, int month)
{
    const int leap = record.leapMonth;
    if (month < 0)
        return -month == leap ? leap + 1 : 0;
    if (month < 1 || month > 12)
        return 0;
    // With leap month 4, month 4 stays at 4, -4 is at 5 and month 5 moves to 6. In a year without
    // a leap month the months keep their own numbers only if kNoLeapMonth is at least 12.
    return month <= leap ? month : month + 1;
}

int monthAtPosition(const LunarYearRecord& record, int position)
{
    const int leap = record.leapMonth;
    if (position <= leap)
        return position;
    return position == leap + 1 ? -leap : position - 1;
}
} // namespace

int GetLunarMonthDays(int lunarYear, int month)
{
    const LunarYearRecord* record = recordOf(lunarYear);
    if (!record)
        return 0;
    const int position = positionOf(*record, month);
    return position == 0 ? 0 : positionLength(*record, position);
}

int GetLunarLeapMonth(int lunarYear)
{
    const LunarYearRecord* record = recordOf(lunarYear);
    if (!record)
        return -1;
    return record->leapMonth == kNoLeapMonth ? 0 : record->leapMonth;
}

bool LunarToSolar(int lunarYear, int month, int day, int& y, int& m, int& d)
{
    const LunarYearRecord* record = recordOf(lunarYear);
    if (!record || day < 1 || day > 30)
        return false;
    const int position = positionOf(*record, month);
    if (position == 0)
        return false;
    int dayNumber = static_cast<int>(record->newYearDay);
    for (int p = 1; p < position; ++p)
        dayNumber += positionLength(*record, p);
    dayNumber += std::min(day, positionLength(*record, position)) - 1;
    DayNumberToDate(dayNumber, y, m, d);
    return true;
}

bool SolarToLunar(int y, int m, int d, int& lunarYear, int& month, int& day)
{
    if (!IsValidDate(y, m, d) || y < kFirstYear)
        return false;
    const int dayNumber = GetDayNumber(y, m, d);
    // A date before the new year of its own Gregorian year belongs to an earlier record, found by
    // stepping back. The cap lets the first weeks after kLastYear still reach the last lunar year.
    int index = std::min(y, kLastYear) - kFirstYear;
    while (index >= 0 && dayNumber < static_cast<int>(kLunarYears[index].newYearDay))
        --index;
    if (index < 0)
        return false;
    const LunarYearRecord& record = kLunarYears[index];
    const int offset = dayNumber - static_cast<int>(record.newYearDay);
    int total = 0;
    for (int position = 1; position <= positionCount(record); ++position) {
        const int length = positionLength(record, position);
        // With lengths 30 and 29, offset 35 is past the first month and below 59, so it is day 35
        // - 30 + 1 = 6 of the second.
        if (offset < total + length) {
            lunarYear = kFirstYear + index;
            month = monthAtPosition(record, position);
            day = offset - total + 1;
            return true;
        }
        total += length;
    }
    return false; // after the last day of the table's last year
}

bool IsValidLunarDate(const LunarDate& date)
{
    return date.day >= 1 && date.day <= GetLunarMonthDays(date.year, date.month);
}

std::optional<LunarDate> SolarToLunarDate(const CDateTime& date)
{
    LunarDate lunar;
    if (!date.IsValid()
        || !SolarToLunar(date.GetYear(), date.GetMonth(), date.GetDay(), lunar.year, lunar.month, lunar.day))
        return std::nullopt;
    return lunar;
}

CDateTime LunarDateToSolar(const LunarDate& date)
{
    int y = 0;
    int m = 0;
    int d = 0;
    if (!LunarToSolar(date.year, date.month, date.day, y, m, d))
        return CDateTime::Invalid();
    return CDateTime(y, m, d);
}

QString GetCalendarDayText(int y, int m, int d)
{
    // Each month holds two terms, numbered from 0 in January: in March, days 1 to 14 are tested
    // against term 4 and later days against term 5. A term's name takes the place of the lunar
    // text.
    const int term = d < 15 ? 2 * m - 2 : 2 * m - 1;
    if (m >= 1 && m <= 12 && GetSolarTermDay(y, term) == d)
        return GetSolarTermName(term);
    int lunarYear = 0;
    int month = 0;
    int day = 0;
    if (!SolarToLunar(y, m, d, lunarYear, month, day))
        return {};
    return day == 1 ? GetLunarMonthName(month) : GetLunarDayName(day);
}
