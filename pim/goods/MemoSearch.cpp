/*
 * Turns the ticked conditions into a memo query and a readable description. Each condition adds
 * its SQL clause and its phrase side by side, so the description names what the statement filters
 * by.
 */
#include "MemoSearch.h"

#include "pim/MemoStore.h"

#include <QStringList>

MemoSearch MemoSearch::Build(const MemoSearchCriteria& c)
{
    MemoSearch search;
    // Zero keys and an empty share filter give the base query; with nothing ticked it stays
    // unnarrowed and the description is empty.
    search.statement = MemoStore::Query(0, 0, QString());
    QStringList parts;
    if (c.byCaption && !c.caption.isEmpty()) {
        search.statement.append(QStringLiteral(" AND A.Caption LIKE %s"), {SqlArg::Like(c.caption)});
        parts << QStringLiteral("标题中包含“%1”").arg(c.caption);
    }
    if (c.byClass) {
        search.statement.append(QStringLiteral(" AND A.ClassID=%d"), {SqlArg::Int(c.classId)});
        parts << QStringLiteral("类别为%1").arg(c.className);
    }
    if (c.byImportance) {
        search.statement.append(QStringLiteral(" AND Important=%d"), {SqlArg::Int(c.important)});
        parts << QStringLiteral("重要性为%1").arg(MemoStore::ImportanceName(c.important));
    }
    if (c.byContent && !c.content.isEmpty()) {
        search.statement.append(QStringLiteral(" AND A.Content LIKE %s"), {SqlArg::Like(c.content)});
        parts << QStringLiteral("内容中包含“%1”").arg(c.content);
    }
    search.description = parts.join(QStringLiteral("，"));
    return search;
}
