/*
 * Does Gregorian date arithmetic by way of a running day number. GetDayNumber and DayNumberToDate
 * convert in the two directions, both built on GetYearStartDayNumber, and weekdays and the month
 * lengths of GetDaysInYearMonth follow from the number. Month steps go through AddMonths, which
 * works on a single count of months. The Move functions and AddMonthsToDate apply the results to a
 * CDateTime and drop its time of day.
 */
#include "CalendarMath.h"

#include <utility>

namespace {
constexpr int kMonthLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int floorDiv(int a, int b)
{
    // C++ division cuts toward zero; this rounds down, so -1 by 12 gives -1 and floorMod gives 11,
    // never a negative remainder for a positive b.
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int floorMod(int a, int b)
{
    return a - floorDiv(a, b) * b;
}

// Sets the date-time to the given date at 00:00:00, or leaves an invalid one alone.
void moveTo(CDateTime& date, int y, int m, int d)
{
    if (date.IsValid())
        date.SetDate(y, m, d);
}
} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool IsValidDate(int y, int m, int d)
{
    return y > 0 && m > 0 && m <= 12 && d > 0 && d <= GetDaysInMonth(y, m);
}

int GetYearStartDayNumber(int year)
{
    const int y = year - 1;
    // 365 days for each earlier year plus the leap days among them; year 1 starts at 1, year 2 at
    // 366.
    return y * 365 + y / 4 - y / 100 + y / 400 + 1;
}

int GetDayNumber(int y, int m, int d)
{
    if (y < 1 || m < 1 || m > 12)
        return 0;
    int n = GetYearStartDayNumber(y);
    for (int i = 1; i < m; ++i)
        n += kMonthLengths[i];
    if (m > 2 && IsLeapYear(y))
        ++n;
    return n + d - 1;
}

int GetDaysInMonth(int y, int m)
{
    if (y < 1 || m < 1 || m > 12)
        return 0;
    return (m == 2 && IsLeapYear(y)) ? 29 : kMonthLengths[m];
}

void DayNumberToDate(int dayNumber, int& y, int& m, int& d)
{
    if (dayNumber < 1) {
        y = m = d = 0;
        return;
    }
    // Years of 366 and of 365 days give the lowest and highest possible year, and the search
    // narrows between them. Day 366 starts with 1 and 2 and ends at year 2, day 1.
    int lo = (dayNumber - 1) / 366 + 1;
    int hi = (dayNumber - 1) / 365 + 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (dayNumber < GetYearStartDayNumber(mid + 1))
            hi = mid;
        else
            lo = mid + 1;
    }
    y = lo;
    const int dayOfYear = dayNumber - GetYearStartDayNumber(y) + 1;
    int before = 0;
    for (m = 1; m < 12; ++m) {
        const int length = GetDaysInMonth(y, m);
        if (before + length >= dayOfYear)
            break;
        before += length;
    }
    d = dayOfYear - before;
}

int GetDayOfWeek(int y, int m, int d)
{
    // Day number 1 is a Monday, so the remainder is already 0 for Sunday. An invalid year or month
    // has day number 0 and gives 0 too.
    return floorMod(GetDayNumber(y, m, d), 7);
}

int GetMonthsBetween(int a, int b, bool ordered)
{
    if (ordered && a > b)
        std::swap(a, b);
    return (b / 100 - a / 100) * 12 + b % 100 - a % 100;
}

int GetMonthsBetweenYM(int y1, int m1, int y2, int m2, bool ordered)
{
    return GetMonthsBetween(y1 * 100 + m1, y2 * 100 + m2, ordered);
}

int GetMonthsBetweenDates(const CDateTime& a, const CDateTime& b, bool ordered)
{
    return GetMonthsBetweenYM(a.GetYear(), a.GetMonth(), b.GetYear(), b.GetMonth(), ordered);
}

int AddMonths(int year, int month, int n)
{
    // Counting months from 0 lets the year carry by division: January 2024 less one month is
    // 24287, which is 2023 with remainder 11, hence 202312.
    const int t = year * 12 + month - 1 + n;
    return floorDiv(t, 12) * 100 + floorMod(t, 12) + 1;
}

int AddMonthsYM(int monthKey, int n)
{
    return AddMonths(monthKey / 100, monthKey % 100, n);
}

int GetDaysInYearMonth(int monthKey)
{
    const int y = monthKey / 100;
    const int m = monthKey % 100;
    const int next = AddMonths(y, m, 1);
    const int start = GetDayNumber(y, m, 1);
    const int end = GetDayNumber(next / 100, next % 100, 1);
    return (start == 0 || end == 0) ? 0 : end - start;
}

void MoveToMonthStart(CDateTime& date)
{
    moveTo(date, date.GetYear(), date.GetMonth(), 1);
}

void MoveToMonthEnd(CDateTime& date)
{
    moveTo(date, date.GetYear(), date.GetMonth(), GetDaysInMonth(date.GetYear(), date.GetMonth()));
}

void MoveToQuarterStart(CDateTime& date)
{
    moveTo(date, date.GetYear(), (date.GetMonth() - 1) / 3 * 3 + 1, 1);
}

void MoveToQuarterEnd(CDateTime& date)
{
    // Rounds the month up to a multiple of 3: May gives 7 / 3 * 3 = 6.
    const int m = (date.GetMonth() + 2) / 3 * 3;
    moveTo(date, date.GetYear(), m, GetDaysInMonth(date.GetYear(), m));
}

void MoveToYearStart(CDateTime& date)
{
    moveTo(date, date.GetYear(), 1, 1);
}

void MoveToYearEnd(CDateTime& date)
{
    moveTo(date, date.GetYear(), 12, 31);
}

void AddMonthsToDate(CDateTime& date, int n, bool firstDay)
{
    if (!date.IsValid())
        return;
    const int key = AddMonths(date.GetYear(), date.GetMonth(), n);
    const int y = key / 100;
    const int m = key % 100;
    date.SetDate(y, m, firstDay ? 1 : GetDaysInMonth(y, m));
}
