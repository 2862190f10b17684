#pragma once
// Conversions between Gregorian and Chinese lunar dates for the lunar years 1900 to 2050.
#include "DateTime.h"
#include "LunarDate.h"

#include <QString>
#include <optional>

// 29 or 30; 0 for a year outside the table or a month the year does not have (a leap
// month is -L of the year's leap month L only).
int GetLunarMonthDays(int lunarYear, int month);
// The 0 to 12 leap month of a lunar year (0: none); -1 outside the table.
int GetLunarLeapMonth(int lunarYear);
// Day 30 of a 29-day month converts as day 29. False for a year outside the table, a month
// the year does not have or a day outside 1 to 30; the outputs are then left alone.
bool LunarToSolar(int lunarYear, int month, int day, int& y, int& m, int& d);
// False for an invalid date or one outside the table (before the lunar new year of 1900 or
// after the last day of lunar 2050); the outputs are then left alone.
bool SolarToLunar(int y, int m, int d, int& lunarYear, int& month, int& day);

// True when the year has the month and the month has the day.
bool IsValidLunarDate(const LunarDate& date);
// The lunar date of a date-time's day; none for an invalid value or a day outside the table.
std::optional<LunarDate> SolarToLunarDate(const CDateTime& date);
// The Gregorian day of a lunar date at 00:00:00 (day 30 of a 29-day month as day 29);
// invalid when the conversion fails.
CDateTime LunarDateToSolar(const LunarDate& date);

// What the calendar shows under a day: the solar term that falls on it, else the lunar
// month's name on its first day and the lunar day's name on other days; empty outside
// the table.
QString GetCalendarDayText(int y, int m, int d);
