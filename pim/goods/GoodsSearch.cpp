/*
 * Builds the name search on the store's base query, so its rows can be read like the full list's.
 */
#include "GoodsSearch.h"

#include "pim/GoodsStore.h"

GoodsSearch GoodsSearch::ByName(const QString& text)
{
    GoodsSearch search;
    if (text.isEmpty())
        return search;
    search.statement = GoodsStore::Query();
    search.statement.append(QStringLiteral(" AND A.Name LIKE %s"), {SqlArg::Like(text)});
    search.description = QStringLiteral("物品名称中包含“%1”").arg(text);
    return search;
}
