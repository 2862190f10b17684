/*
 * Stores events together with the next reminder and occurrence worked out from their rule. Insert
 * and Update both call NextSchedule before writing, so the schedule goes into the same statement
 * as the rule it comes from. Content is reversed on the way to the database and turned back in
 * FromRow. The share filter limits VisibleEvents and Load, while IsGone, Update and Delete go by
 * the event number alone.
 */
#include "EventStore.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/text/TextReversal.h"

namespace EventStore {
namespace {
// Written by Insert only; Update does not pass it, so an existing event's mode is not among the
// values it sends.
constexpr int kDialogRemindMode = 0; // "登录后提醒": the dialog offers no other

QString condition(const QString& shareFilter)
{
    return shareFilter.isEmpty() ? QStringLiteral("1=1") : shareFilter;
}
} // namespace

EventSchedule NextSchedule(const EventRecord& event, const CDateTime& now)
{
    EventSchedule schedule;
    CDateTime remind, occurrence;
    // The results go through locals, so whatever a failed search leaves in them is dropped and the
    // schedule keeps its defaults.
    if (GetNextEventOccurrence(now, event.Rule(), remind, occurrence)) {
        schedule.remind = remind;
        schedule.occurrence = occurrence;
    }
    return schedule;
}

// Reversal undoes itself, so the same function serves both directions: "abc" is stored as "cba",
// and FromRow gets "abc" back.
QString StoredContent(const QString& text)
{
    QString stored = text;
    ReverseString(stored);
    return stored;
}

SqlStatement VisibleEvents(const QString& shareFilter)
{
    SqlStatement query(LoadSqlText(307));
    // There is always a WHERE, so callers can append further conditions with AND, as
    // EventSearch::Build does.
    query.append(QStringLiteral(" WHERE %s"), {SqlArg::Raw(condition(shareFilter))});
    return query;
}

EventRecord FromRow(const CDBPack& rs)
{
    EventRecord event;
    event.IsSolar = rs.GetBool("IsSolar");
    event.YYear = rs.GetShort("YYear");
    event.MMonth = rs.GetShort("MMonth");
    event.Week = rs.GetShort("Week");
    event.DDay = rs.GetShort("DDay");
    event.HaveTime = rs.GetBool("HaveTime");
    event.AheadOf = int(rs.GetLong("AheadOf"));
    event.PromptTime = rs.GetDate("PromptTime");
    event.Content = StoredContent(rs.GetString("Content"));
    return event;
}

// An event hidden by the filter looks the same as a missing one; IsGone tells them apart. On false
// neither output is touched, and owner may be null.
bool Load(int eventNo, const QString& shareFilter, EventRecord* out, int* owner)
{
    CDBPack rs;
    SqlStatement query(LoadSqlText(302));
    query.append(QStringLiteral(" WHERE %s AND Event_No = %d"), {SqlArg::Raw(condition(shareFilter)), SqlArg::Int(eventNo)});
    if (!rs.Open(query) || rs.IsEOF())
        return false;
    *out = FromRow(rs);
    if (owner)
        *owner = int(rs.GetLong("Person_No"));
    return true;
}

bool IsGone(int eventNo)
{
    CDBPack rs;
    SqlStatement query(LoadSqlText(302));
    query.append(QStringLiteral(" WHERE Event_No = %d"), {SqlArg::Int(eventNo)});
    // True only when the query worked and found no row. A failed query gives false, so a database
    // error isn't taken for a deletion.
    return rs.Open(query) && rs.IsEOF();
}

bool Insert(const EventRecord& event, int personNo, const CDateTime& now, int* eventNo)
{
    const EventSchedule next = NextSchedule(event, now);
    if (!ExecuteSql(LoadSqlText(335),
                    {SqlArg::Int(personNo), SqlArg::Text(StoredContent(event.Content)), SqlArg::Int(event.YYear),
                     SqlArg::Int(event.MMonth), SqlArg::Int(event.Week), SqlArg::Int(event.DDay),
                     SqlArg::Flag(event.HaveTime), SqlArg::DateTime(event.PromptTime), SqlArg::Int(kDialogRemindMode),
                     SqlArg::Int(event.AheadOf), SqlArg::Flag(event.IsSolar), SqlArg::DateTime(next.remind),
                     SqlArg::DateTime(next.occurrence)}))
        return false;
    // The key has to be fetched before another insert takes place. When the insert fails, *eventNo
    // keeps its old value.
    if (eventNo)
        *eventNo = int(LastInsertRowId());
    return true;
}

bool Update(const EventRecord& event, int eventNo, const CDateTime& now)
{
    const EventSchedule next = NextSchedule(event, now);
    // An event deleted meanwhile changes no row: no success is told for it.
    return ExecuteSql(LoadSqlText(336),
                      {SqlArg::Text(StoredContent(event.Content)), SqlArg::Int(event.YYear), SqlArg::Int(event.MMonth),
                       SqlArg::Int(event.Week), SqlArg::Int(event.DDay), SqlArg::Flag(event.HaveTime),
                       SqlArg::DateTime(event.PromptTime), SqlArg::Int(event.AheadOf), SqlArg::Flag(event.IsSolar),
                       SqlArg::DateTime(next.remind), SqlArg::DateTime(next.occurrence), SqlArg::Int(eventNo)})
           && ChangedRowCount() == 1;
}

// Succeeds even if no row had that number, in contrast to Update.
bool Delete(int eventNo)
{
    return ExecuteSql(LoadSqlText(354), {SqlArg::Int(eventNo)});
}
} // namespace EventStore
