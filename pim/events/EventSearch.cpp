/*
 * Turns the event search form into a statement, a description and two leftover conditions. Type
 * and lead time go into the SQL, while text and state are kept in the EventSearch for Matches,
 * which must be run on each returned row.
 */
#include "EventSearch.h"

#include "pim/EventStore.h"
#include "pim/EventTexts.h"

#include "foundation/db/SqlTexts.h"

#include <QStringList>

namespace EventSearchTexts {
QString TypeText(int index)
{
    return index == 0 ? QStringLiteral("登录后提醒") : QStringLiteral("开机后提醒");
}

QString StateText(int index)
{
    return index == 0 ? QStringLiteral("有效") : QStringLiteral("无效");
}
} // namespace EventSearchTexts

bool EventSearch::Matches(const QString& storedContent, const EventRecord& event, const CDateTime& now) const
{
    // Both sides are in stored form, so the content must be passed as read from the database, not
    // as EventRecord::Content. The comparison is case-sensitive.
    if (!storedText.isEmpty() && !storedContent.contains(storedText))
        return false;
    return stateFilter < 0 || int(IsEventValid(event, now)) == stateFilter;
}

EventSearch EventSearch::Build(const EventSearchInput& input, const QString& shareFilter)
{
    EventSearch search;
    search.statement = EventStore::VisibleEvents(shareFilter);
    QStringList parts;
    if (input.byText) {
        search.storedText = EventStore::StoredContent(input.text);
        parts << QStringLiteral("提示文字包含“%1”").arg(input.text);
    }
    if (input.byType) {
        search.statement.append(QStringLiteral(" AND Type=%d"), {SqlArg::Int(input.typeIndex)});
        parts << QStringLiteral("提醒方式为%1").arg(EventSearchTexts::TypeText(input.typeIndex));
    }
    if (input.byLead) {
        const bool withLead = input.leadIndex == 0;
        search.statement.append(withLead ? QStringLiteral(" AND AheadOf>0") : QStringLiteral(" AND AheadOf=0"));
        parts << (withLead ? QStringLiteral("提前提醒") : QStringLiteral("不提前提醒"));
    }
    if (input.byState) {
        // The list index and the filter run opposite ways: index 0 (valid) becomes 1, index 1
        // becomes 0, to compare with the bool of IsEventValid.
        search.stateFilter = input.stateIndex == 0 ? 1 : 0;
        parts << QStringLiteral("状态为%1").arg(EventSearchTexts::StateText(input.stateIndex));
    }
    search.description = parts.join(QStringLiteral("，"));
    return search;
}
