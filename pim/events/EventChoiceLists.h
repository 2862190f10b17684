#pragma once
// What the event dialog's lists offer: year, month and day (or weekday) of an event's date
// and the lead times, as texts with their values. A repeating event's lists begin with the
// "every" entries (value 0); a single event's lists have none and no weekdays.
#include <QList>
#include <QString>

struct ChoiceEntry
{
    QString text;
    int value = 0;
    bool operator==(const ChoiceEntry&) const = default;
};

enum class DateListKind { Repeating, Single };

namespace EventChoices {
inline constexpr int FirstWeekdayValue = 101; // 101 every Monday .. 107 every Sunday
inline constexpr int YearsAhead = 4;

// From startYear to currentYear + 4; lunar years end with the lunar table.
QList<ChoiceEntry> Years(bool solar, DateListKind kind, int startYear, int currentYear);
// Months 1 to 12; a lunar list of a fixed year also offers that year's leap month (negative
// value) after its namesake.
QList<ChoiceEntry> Months(bool solar, DateListKind kind, int year);
// The days a month offers: 31 for every month and February 29 for every year (Gregorian),
// 30 when year or month is "every" or else the lunar month's 29 or 30 (0 outside the table).
int DayListCount(bool solar, int year, int month);
// The days, and for a repeating Gregorian event the weekdays 101 to 107.
QList<ChoiceEntry> Days(bool solar, DateListKind kind, int year, int month);
// "每星期一" .. "每星期日" for 1 to 7.
QString WeekdayText(int week);

// The lead times, the minute and hour entries only with a time of day.
QList<ChoiceEntry> LeadTimes(bool haveTime);
// 1800 s with a time of day, 432000 s without.
int DefaultLeadTime(bool haveTime);
} // namespace EventChoices
