#pragma once
// The categories of the chart-of-accounts page: one per item type in a fixed order, and the
// items a category shows.
#include "bookkeeping/ItemEntry.h"

#include <QList>

struct ChartCategory
{
    int order = 0; // 1 to 8 by type; AllItemsOrder for every item
    QString code;  // empty for every item
    QString name;
};

namespace ChartCategories {
inline constexpr int AllItemsOrder = 99;
// 1 cash, 2 bank deposit, 3 credit card, 4 income, 5 expense, 6 borrowed, 7 lent, 8 investment;
// 0 for no type.
int OrderOfType(int itemType);
// Level-1 items and credit-card items one level lower (not the initial income "502"): each
// order shows the last such item of its type; then "所有科目".
QList<ChartCategory> Build(const QList<ItemEntry>& items);
// The code less its last 3 characters: what the tree leaves off the codes it shows.
QString PrefixOf(const QString& categoryCode);
// Every item for the empty code; else the items under the code of the category's type.
QList<ItemEntry> ItemsOf(const QList<ItemEntry>& items, const QString& categoryCode, int categoryType);
} // namespace ChartCategories
