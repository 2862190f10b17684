#pragma once
// The next occurrence of a repeating event and the moment to remind of it.
#include "DateTime.h"

// The fields of an event row.
struct EventRule
{
    int yYear = 0;        // a fixed year, or 0 for every year
    int mMonth = 0;       // a fixed month, or 0 for every month (a lunar leap month: negative)
    int dDay = 0;         // a fixed day, or 0
    int week = 0;         // 1 = Monday ... 7 = Sunday for a weekly rule, or 0
    qint64 aheadOf = 0;   // seconds before the occurrence to remind
    bool haveTime = false;
    CDateTime promptTime; // its time of day is the occurrence's when haveTime is set
    bool isSolar = true;  // false: year, month and day are lunar numbers
};

// Finds the first occurrence of the rule not before `from` (cut to its day at 00:00:00
// without haveTime). Both outputs are moments of the Gregorian calendar, for lunar rules
// too, so a lead time before a lunar date is counted in real days; the reminder moment is
// the later of `from` and the occurrence less aheadOf seconds. Every-month lunar rules
// also occur in leap months; a fixed lunar month means that regular month.
// Returns false, leaving the outputs alone, when the rule has no occurrence within the
// next 400 years (for lunar rules: up to the end of lunar 2050) or is not well formed.
bool GetNextEventOccurrence(const CDateTime& from, const EventRule& rule, CDateTime& remind, CDateTime& occurrence);

// The same with the row's fields one by one.
bool GetNextEventOccurrence(const CDateTime& from, int yYear, int mMonth, int dDay, int week, int aheadOf,
                            bool haveTime, const CDateTime& promptTime, bool isSolar, CDateTime& remind,
                            CDateTime& occurrence);
