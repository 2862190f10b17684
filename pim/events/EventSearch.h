#pragma once
// The event search: what the user asked for becomes a statement over the visible events, a
// description in words, and the two conditions tested in code on each row (the text, found
// in the stored reversed form, and the state, which only the occurrence rule knows).
#include "pim/EventRecord.h"

#include "foundation/db/SqlStatement.h"

struct EventSearchInput
{
    bool byText = true;
    QString text;
    bool byType = false;
    int typeIndex = 0; // 0 "登录后提醒", 1 "开机后提醒"
    bool byLead = false;
    int leadIndex = 0; // 0 with a lead time, 1 without
    bool byState = false;
    int stateIndex = 0; // 0 "有效", 1 "无效"
};

struct EventSearch
{
    SqlStatement statement;
    QString description;
    QString storedText;   // the searched text reversed; empty: any text
    int stateFilter = -1; // -1 any, 1 valid, 0 expired

    // Whether an event that the statement returned passes the conditions tested in code.
    bool Matches(const QString& storedContent, const EventRecord& event, const CDateTime& now) const;
    // False with an empty text to find, which the dialog refuses.
    static bool IsComplete(const EventSearchInput& input) { return !input.byText || !input.text.isEmpty(); }
    static EventSearch Build(const EventSearchInput& input, const QString& shareFilter);
};

namespace EventSearchTexts {
QString TypeText(int index);
QString StateText(int index);
} // namespace EventSearchTexts
