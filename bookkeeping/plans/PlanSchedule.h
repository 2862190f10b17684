#pragma once
// When a plan falls due: its rule (fixed year, month and day, or a weekday; 0 for "every")
// matched against whole days, and the occurrences that a run must handle.
#include "foundation/calendar/DateTime.h"

#include <QList>

class PlanSchedule
{
public:
    // yYear, mMonth, dDay: fixed values or 0 for every; week 1 = Monday ... 7 = Sunday, or 0.
    PlanSchedule(int yYear, int mMonth, int dDay, int week);

    // The first day on or after `day` that the rule matches (at 00:00); false when there is
    // none any more (a fixed year that has passed).
    bool FirstOn(const CDateTime& day, CDateTime* occurrence) const;

    struct Due
    {
        QList<CDateTime> dates; // oldest first
        // Where the next run starts: the first occurrence not yet due, or the day after the
        // last occurrence when the rule has none after it.
        CDateTime next;
    };
    // Every occurrence from `lastChargeup` on that lies before `now`. A plan that was never
    // run (no date) starts today: it books nothing of the past.
    Due DueFrom(const CDateTime& lastChargeup, const CDateTime& now) const;

private:
    int m_year;
    int m_month;
    int m_day;
    int m_week;
};
