/*
 * Finds the memos and events that are due, offers snooze times for them and stores the user's
 * answer. Load makes the rows, ChoicesFor reads a row's record again to offer choices, and Answer
 * passes the chosen value on by the row's kind. An event row carries the occurrence it announced,
 * and AnswerEvent compares that with the database before it writes. A choice's value is in days
 * for memos and in seconds for events, so it only makes sense together with its row.
 */
#include "DueReminders.h"

#include "pim/EventStore.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <algorithm>

namespace DueReminders {
namespace {
constexpr qint64 kDay = 86400;
constexpr int kDaySteps[] = {1, 2, 3, 5, 10, 15, 20, 30};
constexpr int kMinuteSteps[] = {5, 10, 15, 30, 60, 120, 240, 480};

double daysBetween(const CDateTime& from, const CDateTime& to)
{
    return double(to.GetAsSeconds() - from.GetAsSeconds()) / double(kDay);
}

// Two invalid moments count as the same, an invalid and a valid one do not. The seconds are
// compared only when both are valid.
bool sameMoment(const CDateTime& a, const CDateTime& b)
{
    return a.IsValid() == b.IsValid() && (!a.IsValid() || a.GetAsSeconds() == b.GetAsSeconds());
}

// The limit is exclusive, which is why callers add 1 to the day they still want to offer. The unit
// sets the value behind the same text: the 5-day choice is 5 with unit 1 and 432000 with kDay.
void addDays(QList<SnoozeChoice>& choices, double limit, qint64 unit)
{
    for (int n : kDaySteps) {
        if (n < limit)
            choices.append({QStringLiteral("过%1天再提醒").arg(n), n * unit});
    }
}
} // namespace

// Uses the same two statements as Load with the same arguments, so both judge "due" alike; the
// events are queried only when no memo is due.
bool IsAnythingDue(int user, const CDateTime& now)
{
    {
        CDBPack memos;
        if (memos.Open(LoadSqlText(873), {SqlArg::DateTime(now), SqlArg::Int(user)}) && !memos.IsEOF())
            return true;
    }
    CDBPack events;
    return events.Open(LoadSqlText(903), {SqlArg::DateTime(now), SqlArg::Int(user)}) && !events.IsEOF();
}

QList<DueRow> Load(int user, const CDateTime& now)
{
    QList<DueRow> rows;
    {
        CDBPack rs;
        rs.Open(LoadSqlText(873), {SqlArg::DateTime(now), SqlArg::Int(user)});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            rows.append({DueRow::Memo, int(rs.GetLong("NoteBook_No")), QStringLiteral("备忘录"),
                         rs.GetDate("NB_Date").Format(QStringLiteral("%Y-%m-%d")), rs.GetString("Caption")});
        }
    }
    CDBPack rs;
    rs.Open(LoadSqlText(903), {SqlArg::DateTime(now), SqlArg::Int(user)});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString format = rs.GetBool("HaveTime") ? QStringLiteral("%Y-%m-%d %H:%M:%S") : QStringLiteral("%Y-%m-%d");
        // A missing occurrence is kept as invalid, the same way AnswerEvent reads it, so the two
        // still compare as equal there.
        const CDateTime occurrence = rs.IsNull("EventOccur") ? CDateTime::Invalid() : rs.GetDate("EventOccur");
        rows.append({DueRow::Event, int(rs.GetLong("Event_No")), QStringLiteral("事件提醒"), occurrence.Format(format),
                     EventStore::StoredContent(rs.GetString("Content")), occurrence});
    }
    return rows;
}

QList<SnoozeChoice> MemoSnoozeChoices(const CDateTime& memoDate, const CDateTime& now)
{
    QList<SnoozeChoice> choices;
    // A memo 12 days ahead gives the limit 13 and the choices 1, 2, 3, 5 and 10. A memo that is
    // past or near gives the limit 6, so 1, 2, 3 and 5 are still offered.
    addDays(choices, std::max(daysBetween(now, memoDate), 5.0) + 1, 1);
    return choices;
}

QList<SnoozeChoice> EventSnoozeChoices(bool haveTime, const CDateTime& occurrence, const CDateTime& now)
{
    QList<SnoozeChoice> choices;
    const double days = daysBetween(now, occurrence);
    if (haveTime) {
        const qint64 minutes = (occurrence.GetAsSeconds() - now.GetAsSeconds()) / 60;
        // With 90 minutes left the limit is 91, which offers 5, 10, 15, 30 and 60 minutes. An
        // occurrence already past makes the minutes negative, and the floor of 60 keeps the same
        // five choices.
        const qint64 limit = std::max<qint64>(minutes, 60) + 1;
        for (int n : kMinuteSteps) {
            if (n >= limit)
                continue;
            const QString text = n < 60 ? QStringLiteral("过%1分钟再提醒").arg(n) : QStringLiteral("过%1小时再提醒").arg(n / 60);
            choices.append({text, qint64(n) * 60});
        }
        addDays(choices, days + 1, kDay);
    } else {
        addDays(choices, std::max(days, 5.0) + 1, kDay);
    }
    return choices;
}

// Reads the record afresh because its date may have changed since Load made the row. A failed
// query gives no choices either, just like a deleted record.
QList<SnoozeChoice> ChoicesFor(const DueRow& row, const CDateTime& now)
{
    CDBPack rs;
    if (row.kind == DueRow::Memo) {
        if (!rs.Open(LoadSqlText(849), {SqlArg::Int(row.number)}) || rs.IsEOF())
            return {};
        return MemoSnoozeChoices(rs.GetDate("NB_Date"), now);
    }
    if (!rs.Open(LoadSqlText(904), {SqlArg::Int(row.number)}) || rs.IsEOF())
        return {};
    return EventSnoozeChoices(rs.GetBool("HaveTime"), rs.GetDate("EventOccur"), now);
}

bool AnswerMemo(int memoNo, int days, const CDateTime& now)
{
    // Counts from the start of today: at 15:00 with days 3 the reminder falls on the third day
    // from now, without a time. With 0 an invalid date is stored.
    const CDateTime day = days > 0 ? now.DatePart().AddDays(days) : CDateTime::Invalid();
    return ExecuteSql(LoadSqlText(874), {SqlArg::Date(day), SqlArg::Int(memoNo)});
}

bool AnswerEvent(int eventNo, const CDateTime& announced, qint64 seconds, const CDateTime& now)
{
    EventRecord event;
    CDateTime occurrence;
    {
        CDBPack rs;
        if (!rs.Open(LoadSqlText(904), {SqlArg::Int(eventNo)}))
            return false;
        if (rs.IsEOF())
            return true; // deleted meanwhile: nothing to remind of
        event = EventStore::FromRow(rs);
        occurrence = rs.IsNull("EventOccur") ? CDateTime::Invalid() : rs.GetDate("EventOccur");
    }
    // Without this test a late answer would overwrite the schedule that EventStore::Update stored
    // with the user's change.
    if (!sameMoment(occurrence, announced))
        return true; // changed while the row was shown: the change set its next reminder
    EventSchedule next;
    if (seconds > 0) {
        // For an event without a time, a snooze of 86400 seconds chosen at 14:20 gives tomorrow
        // 00:00, not tomorrow 14:20.
        next.remind = (event.HaveTime ? now : now.DatePart()).AddSeconds(seconds);
        // The occurrence has to stay as it was, or the answer to the snoozed reminder would no
        // longer match the stored one.
        next.occurrence = occurrence;
    } else {
        // From the later of the end of the announced occurrence and now: an occurrence
        // missed while the program was closed is not stepped through one by one, and the
        // announced one is never found again. The search's start bounds the reminder, so
        // the next occurrence keeps its lead time unless that reaches back into this one.
        CDateTime from = now;
        // An occurrence at 09:00:00 answered at 08:30 searches from 09:00:01; answered two days
        // later it searches from now. Without a time the whole day is over first, so the search
        // begins at the next 00:00 at the earliest.
        if (occurrence.IsValid())
            from = std::max(event.HaveTime ? occurrence.AddSeconds(1) : occurrence.DatePart().AddDays(1), now);
        next = EventStore::NextSchedule(event, from);
    }
    // The row count is not checked, so an event deleted since the read above still counts as
    // answered.
    return ExecuteSql(LoadSqlText(902), {SqlArg::DateTime(next.remind), SqlArg::DateTime(next.occurrence),
                                         SqlArg::Int(eventNo)});
}

bool Answer(const DueRow& row, qint64 value, const CDateTime& now)
{
    return row.kind == DueRow::Memo ? AnswerMemo(row.number, int(value), now)
                                    : AnswerEvent(row.number, row.occurrence, value, now);
}
} // namespace DueReminders
