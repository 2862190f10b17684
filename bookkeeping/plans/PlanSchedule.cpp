/*
 * Turns a plan's rule into calendar days. FirstOn asks the recurrence search for one match, and
 * DueFrom repeats that from a moving day to split the matches into those due and the next start.
 */
#include "bookkeeping/PlanSchedule.h"

#include "foundation/calendar/EventRecurrence.h"

PlanSchedule::PlanSchedule(int yYear, int mMonth, int dDay, int week)
    : m_year(yYear), m_month(mMonth), m_day(dDay), m_week(week)
{
}

bool PlanSchedule::FirstOn(const CDateTime& day, CDateTime* occurrence) const
{
    const CDateTime start = day.DatePart();
    CDateTime remind;
    CDateTime found;
    if (!GetNextEventOccurrence(start, m_year, m_month, m_day, m_week, 0, false, start, true, remind, found))
        return false;
    *occurrence = found.DatePart();
    return true;
}

PlanSchedule::Due PlanSchedule::DueFrom(const CDateTime& lastChargeup, const CDateTime& now) const
{
    Due due;
    CDateTime day = lastChargeup.IsValid() ? lastChargeup.DatePart() : now.DatePart();
    CDateTime occurrence;
    while (FirstOn(day, &occurrence)) {
        // Occurrences carry 00:00, so today's is due once `now` is past midnight.
        if (!(occurrence < now)) {
            due.next = occurrence;
            return due;
        }
        due.dates.append(occurrence);
        // Without this step FirstOn would find the same day again and the loop would not end.
        day = occurrence.AddDays(1);
    }
    due.next = day;
    return due;
}
