#pragma once
// When a memo reminds its author: the lead times offered for a memo dated after today, and
// the reminder day that an answer gives.
#include "foundation/calendar/DateTime.h"

#include <QList>

namespace MemoReminder {

// Every lead time that can be offered, in days, in the order offered.
const QList<int>& AllLeadDays();

struct Choices
{
    QList<int> days;      // the lead times that keep the reminder day today or later
    int preselected = -1; // the index chosen first: 3 days, or the last when fewer are offered
};
Choices PromptDateChoices(const CDateTime& memoDate, const CDateTime& now);

// Whether saving the memo asks for a reminder: it is dated after today.
bool AsksForReminder(const CDateTime& memoDate, const CDateTime& now);
// The reminder day of the memo: its day less the lead time; invalid (no reminder) for a
// memo dated today or earlier and for leadDays 0 ("否").
CDateTime RemindDate(const CDateTime& memoDate, const CDateTime& now, int leadDays);

} // namespace MemoReminder
