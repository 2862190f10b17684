#pragma once
// What the reminder pop-up shows and stores: the user's memos and events whose reminder has
// come, the snooze choices of a row, and the answers "continue later" and "stop". Each row
// keeps its kind beside its key, so a memo and an event of the same number never mix. The
// present moment is passed in, so the rules run on any clock.
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QString>

struct DueRow
{
    enum Kind { Memo, Event };
    Kind kind = Memo;
    int number = 0; // NoteBook_No or Event_No
    QString typeText; // "备忘录" or "事件提醒"
    QString timeText;
    QString text;
    // An event's occurrence the row announces; invalid for a memo.
    CDateTime occurrence = CDateTime::Invalid();
};

struct SnoozeChoice
{
    QString text;
    qint64 value = 0; // days for a memo, seconds for an event
    bool operator==(const SnoozeChoice&) const = default;
};

namespace DueReminders {
// Whether a memo or an event of the user is due at `now` (statements 873, 903).
bool IsAnythingDue(int user, const CDateTime& now);
// The due memos, then the due events.
QList<DueRow> Load(int user, const CDateTime& now);

// 1, 2, 3, 5, 10, 15, 20, 30 days below the larger of the days to the memo's date and 5, plus 1.
QList<SnoozeChoice> MemoSnoozeChoices(const CDateTime& memoDate, const CDateTime& now);
// With a time of day minutes and hours (up to the occurrence, at least 1 hour) then days up
// to the occurrence; without, days up to the occurrence but at least 5 days.
QList<SnoozeChoice> EventSnoozeChoices(bool haveTime, const CDateTime& occurrence, const CDateTime& now);
// The row's choices as the database has it now (statements 849, 904); none when it is gone.
QList<SnoozeChoice> ChoicesFor(const DueRow& row, const CDateTime& now);

// days > 0: remind again on the day of now + days; 0: no further reminder (statement 874).
bool AnswerMemo(int memoNo, int days, const CDateTime& now);
// The answer to the row that announced `announced`. seconds > 0: remind again after that
// long (from today 00:00 for an event without a time of day), the occurrence kept; 0: the
// next occurrence after the announced one and not before now, reminded its lead time ahead
// but not before the announced one is over, or none (statement 902). An event changed
// since the row was read no longer has the announced occurrence: it keeps the reminder its
// change gave it. True when nothing failed.
bool AnswerEvent(int eventNo, const CDateTime& announced, qint64 seconds, const CDateTime& now);
bool Answer(const DueRow& row, qint64 value, const CDateTime& now);
} // namespace DueReminders
