/*
 * Derives the category list of the chart of accounts from its items and filters the items by a
 * chosen category. OrderOfType gives each type its slot, Build fills the slots and ends with an
 * entry whose code is empty, and ItemsOf takes that empty code as "no filter".
 */
#include "bookkeeping/ChartCategories.h"

#include "bookkeeping/ItemTypes.h"

#include <map>

namespace ChartCategories {

int OrderOfType(int itemType)
{
    switch (itemType) {
    case ItemType::Cash: return 1;
    case ItemType::BankDeposit: return 2;
    case ItemType::CreditCard: return 3;
    case ItemType::Income: return 4;
    case ItemType::Expense: return 5;
    case ItemType::MoneyBorrowed: return 6;
    case ItemType::MoneyLent: return 7;
    case ItemType::Investment: return 8;
    default: return 0;
    }
}

namespace {
bool isCategoryItem(const ItemEntry& item)
{
    // Let through, this code could take the income slot from another three-character income item,
    // because Build lets later items overwrite earlier ones.
    if (item.Item_No == QLatin1String("502") && item.ItemType == ItemType::Income)
        return false;
    return item.Item_No.size() == 3 || (item.Item_No.size() == 5 && item.ItemType == ItemType::CreditCard);
}
} // namespace

QList<ChartCategory> Build(const QList<ItemEntry>& items)
{
    // The map returns the slots by rising order however the items arrive; a type without a
    // matching item gets no entry.
    std::map<int, ChartCategory> byOrder;
    for (const ItemEntry& item : items) {
        const int order = OrderOfType(item.ItemType);
        if (order > 0 && isCategoryItem(item))
            byOrder[order] = {order, item.Item_No, item.Item_Name};
    }
    QList<ChartCategory> categories;
    for (const auto& [order, category] : byOrder)
        categories.append(category);
    categories.append({AllItemsOrder, QString(), QStringLiteral("所有科目")});
    return categories;
}

QString PrefixOf(const QString& categoryCode)
{
    // "10201" gives "10"; a code of three characters or fewer has no prefix.
    return categoryCode.size() <= 3 ? QString() : categoryCode.left(categoryCode.size() - 3);
}

QList<ItemEntry> ItemsOf(const QList<ItemEntry>& items, const QString& categoryCode, int categoryType)
{
    if (categoryCode.isEmpty())
        return items;
    QList<ItemEntry> shown;
    for (const ItemEntry& item : items) {
        // The type is tested besides the code, so an item of another type below the same code
        // stays out.
        if (item.Item_No.startsWith(categoryCode) && item.ItemType == categoryType)
            shown.append(item);
    }
    return shown;
}

} // namespace ChartCategories
