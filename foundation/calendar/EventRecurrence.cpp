/*
 * Finds the next date that fits a repeating rule by walking forward through years, the months
 * monthsOf lists, and days; the first fit wins. Solar and lunar rules share this walk because
 * monthsOf turns each month into a Gregorian day number and a length. Returning at the first fit
 * is right only while months and days come in rising order. The second overload packs its
 * arguments into an EventRule and calls the first.
 */
#include "EventRecurrence.h"

#include "CalendarMath.h"
#include "LunarCalendar.h"
#include "LunarTables.h"

#include <algorithm>
#include <vector>

namespace {
// The Gregorian calendar, weekdays included, repeats every 400 years, so an every-year solar rule
// without a hit in that span has none later.
constexpr int kSearchYears = 400;

// A month that may hold candidates: the day number of its first day and its length.
struct MonthSpan
{
    int firstDay = 0;
    int length = 0;
};

int secondsOfDay(const CDateTime& value)
{
    return value.GetHour() * 3600 + value.GetMinute() * 60 + value.GetSecond();
}

CDateTime atDayNumber(int dayNumber, int seconds)
{
    int y = 0, m = 0, d = 0;
    DayNumberToDate(dayNumber, y, m, d);
    CDateTime value(y, m, d);
    return value.IsValid() ? value.AddSeconds(seconds) : value;
}

// The months of a year the rule looks at, in calendar order.
std::vector<MonthSpan> monthsOf(int year, int fixedMonth, bool solar)
{
    std::vector<MonthSpan> months;
    if (solar) {
        for (int m = 1; m <= 12; ++m) {
            if (fixedMonth == 0 || fixedMonth == m)
                months.push_back({GetDayNumber(year, m, 1), GetDaysInMonth(year, m)});
        }
        return months;
    }
    const int leap = GetLunarLeapMonth(year);
    std::vector<int> order;
    for (int m = 1; m <= 12; ++m) {
        order.push_back(m);
        // The leap month follows its regular month, which keeps the day numbers rising. A leap of
        // 0 or -1 matches no m.
        if (m == leap)
            order.push_back(-m);
    }
    for (const int m : order) {
        if (fixedMonth != 0 && fixedMonth != m)
            continue;
        int y = 0, mm = 0, d = 0;
        if (LunarToSolar(year, m, 1, y, mm, d))
            months.push_back({GetDayNumber(y, mm, d), GetLunarMonthDays(year, m)});
    }
    return months;
}
} // namespace

bool GetNextEventOccurrence(const CDateTime& from, const EventRule& rule, CDateTime& remind, CDateTime& occurrence)
{
    if (!from.IsValid() || (rule.haveTime && !rule.promptTime.IsValid()))
        return false;
    if (rule.week < 0 || rule.week > 7 || rule.dDay < 0 || rule.yYear < 0)
        return false;
    if (rule.isSolar ? (rule.mMonth < 0 || rule.mMonth > 12) : (rule.mMonth < -12 || rule.mMonth > 12))
        return false;

    // With the time cut to midnight, an event of today still counts; with haveTime, one whose time
    // has passed today is left for the next match.
    const CDateTime start = rule.haveTime ? from : from.DatePart();
    const int timeOfDay = rule.haveTime ? secondsOfDay(rule.promptTime) : secondsOfDay(start);
    const int startDay = GetDayNumber(start.GetYear(), start.GetMonth(), start.GetDay());

    int firstYear = start.GetYear();
    int lastYear = std::min(firstYear + kSearchYears, 9999);
    if (!rule.isSolar) {
        const auto lunar = SolarToLunarDate(start);
        if (!lunar)
            return false;
        // In the weeks before the lunar new year this is the Gregorian year less one, so the last
        // months of that lunar year are searched too.
        firstYear = lunar->year;
        lastYear = LunarTables::kLastYear;
    }
    if (rule.yYear > 0) {
        if (rule.yYear < firstYear || rule.yYear > lastYear)
            return false;
        firstYear = lastYear = rule.yYear;
    }

    for (int year = firstYear; year <= lastYear; ++year) {
        for (const MonthSpan& month : monthsOf(year, rule.mMonth, rule.isSolar)) {
            if (month.firstDay + month.length - 1 < startDay)
                continue;
            // Months too short for dDay are passed over, not cut to their last day: a solar 29
            // February occurs only in leap years. With week and dDay both 0, each day fits.
            for (int day = 1; day <= month.length; ++day) {
                // A weekly rule looks at the weekday only.
                if (rule.week == 0 && rule.dDay > 0 && day != rule.dDay)
                    continue;
                const int dayNumber = month.firstDay + day - 1;
                const int sundayFirst = dayNumber % 7;
                if (rule.week > 0 && (sundayFirst == 0 ? 7 : sundayFirst) != rule.week)
                    continue;
                if (dayNumber < startDay)
                    continue;
                const CDateTime candidate = atDayNumber(dayNumber, timeOfDay);
                if (!candidate.IsValid() || candidate < start)
                    continue;
                const qint64 untilOccurrence = candidate.GetAsSeconds() - start.GetAsSeconds();
                // The lead time is cut so that the reminder does not precede start: an occurrence
                // 3600 seconds away with aheadOf 900 reminds after 2700 seconds, with aheadOf 7200
                // at start itself.
                remind = start.AddSeconds(std::max<qint64>(0, untilOccurrence - rule.aheadOf));
                occurrence = candidate;
                return true;
            }
        }
    }
    return false;
}

bool GetNextEventOccurrence(const CDateTime& from, int yYear, int mMonth, int dDay, int week, int aheadOf,
                            bool haveTime, const CDateTime& promptTime, bool isSolar, CDateTime& remind,
                            CDateTime& occurrence)
{
    EventRule rule;
    rule.yYear = yYear;
    rule.mMonth = mMonth;
    rule.dDay = dDay;
    rule.week = week;
    rule.aheadOf = aheadOf;
    rule.haveTime = haveTime;
    rule.promptTime = promptTime;
    rule.isSolar = isSolar;
    return GetNextEventOccurrence(from, rule, remind, occurrence);
}
