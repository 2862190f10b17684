#include "MemoReminder.h"

#include <algorithm>

namespace MemoReminder {

const QList<int>& AllLeadDays()
{
    static const QList<int> days{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 60, 90};
    return days;
}

Choices PromptDateChoices(const CDateTime& memoDate, const CDateTime& now)
{
    Choices choices;
    if (!memoDate.IsValid() || !now.IsValid())
        return choices;
    // A lead time n is offered while now + n - 1 days lies before the memo's day, so that the
    // reminder day (the memo's day less n) is today or later.
    const CDateTime memoDay = memoDate.DatePart();
    for (int n : AllLeadDays()) {
        if (!(now.AddDays(n - 1) < memoDay))
            break;
        choices.days.append(n);
    }
    if (!choices.days.isEmpty())
        choices.preselected = std::min(2, int(choices.days.size()) - 1);
    return choices;
}

bool AsksForReminder(const CDateTime& memoDate, const CDateTime& now)
{
    return memoDate.IsValid() && now.IsValid() && memoDate.DatePart() > now.DatePart();
}

CDateTime RemindDate(const CDateTime& memoDate, const CDateTime& now, int leadDays)
{
    if (leadDays <= 0 || !AsksForReminder(memoDate, now))
        return CDateTime::Invalid();
    return memoDate.DatePart().AddDays(-leadDays);
}

} // namespace MemoReminder
