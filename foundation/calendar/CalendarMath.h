#pragma once
// Gregorian calendar arithmetic on plain integers and on CDateTime.
// A day number counts days of the proleptic Gregorian calendar with 0001-01-01 = 1;
// a month key is year × 100 + month.
#include "DateTime.h"

bool IsLeapYear(int year);
bool IsValidDate(int y, int m, int d);
int GetYearStartDayNumber(int year);
// 0 when the year is below 1 or the month outside 1 to 12; the day is not checked.
int GetDayNumber(int y, int m, int d);
// 28 to 31; 0 for an invalid year or month.
int GetDaysInMonth(int y, int m);
// All three 0 for a day number below 1.
void DayNumberToDate(int dayNumber, int& y, int& m, int& d);
// 0 = Sunday ... 6 = Saturday.
int GetDayOfWeek(int y, int m, int d);

// Months from a to b (month keys); with ordered the result is never negative.
int GetMonthsBetween(int a, int b, bool ordered);
int GetMonthsBetweenYM(int y1, int m1, int y2, int m2, bool ordered);
// An invalid date counts as year -1, month -1.
int GetMonthsBetweenDates(const CDateTime& a, const CDateTime& b, bool ordered);
// Month key of the month n months after (n may be negative).
int AddMonths(int year, int month, int n);
int AddMonthsYM(int monthKey, int n);
int GetDaysInYearMonth(int monthKey);

// Each sets the date-time to 00:00:00 of the day named; an invalid value stays invalid.
void MoveToMonthStart(CDateTime& date);
void MoveToMonthEnd(CDateTime& date);
void MoveToQuarterStart(CDateTime& date);
void MoveToQuarterEnd(CDateTime& date);
void MoveToYearStart(CDateTime& date);
void MoveToYearEnd(CDateTime& date);
// The first day of the month n months later, or with firstDay false its last day.
void AddMonthsToDate(CDateTime& date, int n, bool firstDay);

// Integer date keys as the tables store them.
inline int MakeDateKey(int y, int m, int d) { return y * 100000 + m * 1000 + d; }
inline void SplitDateKey(int key, int& y, int& m, int& d)
{
    y = key / 100000;
    m = key / 1000 % 100;
    d = key % 1000;
}
inline int MakeMonthKey(int y, int m) { return y * 100 + m; }
inline int MakeYmdKey(int y, int m, int d) { return (y * 100 + m) * 100 + d; }
