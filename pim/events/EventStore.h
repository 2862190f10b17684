#pragma once
// Reading and writing events. Every write computes the next occurrence and the moment to
// remind of it from the present moment; both are Gregorian moments (lunar events too), or
// NULL when the rule has no further occurrence. The text is stored reversed and always
// reaches the statement as a bound value.
#include "pim/EventRecord.h"

#include "foundation/db/SqlStatement.h"

class CDBPack;

struct EventSchedule
{
    CDateTime remind = CDateTime::Invalid();
    CDateTime occurrence = CDateTime::Invalid();
    bool HasOccurrence() const { return occurrence.IsValid(); }
};

namespace EventStore {
// The next reminder and occurrence of the rule from `now`; both invalid when there is none.
EventSchedule NextSchedule(const EventRecord& event, const CDateTime& now);
// The text as it is stored (and a searched text as it is looked for): reversed.
QString StoredContent(const QString& text);

// The events the share filter lets the user see ("" none: every event).
SqlStatement VisibleEvents(const QString& shareFilter);
// An event row (statements 302, 307) as a record; its text read back from the stored form.
EventRecord FromRow(const CDBPack& rs);
// The event when the share filter lets the user see it, with its owner.
bool Load(int eventNo, const QString& shareFilter, EventRecord* out, int* owner);
// True only when the book answered and holds no such event (another copy deleted it).
bool IsGone(int eventNo);
// Writes a new event of the user; its key goes to *eventNo.
bool Insert(const EventRecord& event, int personNo, const CDateTime& now, int* eventNo);
// False when the database refused it or the event is gone (nothing changed).
bool Update(const EventRecord& event, int eventNo, const CDateTime& now);
bool Delete(int eventNo);
} // namespace EventStore
