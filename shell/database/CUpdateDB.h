#pragma once
// The data steps of the upgrade to release 5.0: the memo categories and the events' next
// reminders. Its schema work is the upgrade's schema step, run before it.
#include "foundation/calendar/DateTime.h"

#include <QStringList>

class CUpdateDB
{
public:
    virtual ~CUpdateDB() = default;

    // The default memo categories, in the order they are added.
    static const QStringList& DefaultMemoCategories();

    // False when a statement failed.
    bool UpgradeTo50(const CDateTime& now);

    // Adds each default memo category the table does not hold yet.
    static bool AddDefaultMemoCategories();
    // Stores every event's next reminder moment and occurrence from `now` on; an event
    // without a next occurrence keeps what it has.
    static bool RecomputeEventPrompts(const CDateTime& now);
};
