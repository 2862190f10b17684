/*
 * Turns the chart's items into the rows of a selector for one type. Leaf items of that type are
 * kept in the order they arrive and share one type name and colour. Income items are split into
 * two groups by name, and initialFirst decides which group leads.
 */
#include "bookkeeping/ItemChoices.h"

#include "bookkeeping/ItemTypes.h"

COLORREF GetItemTypeColor(int itemType)
{
    switch (itemType) {
    case ItemType::Income: return RGB(215, 235, 255);
    case ItemType::Expense: return RGB(255, 255, 210);
    case ItemType::Cash: return RGB(235, 255, 215);
    case ItemType::BankDeposit: return RGB(210, 255, 175);
    case ItemType::Investment: return RGB(200, 255, 150);
    case ItemType::MoneyLent: return RGB(185, 255, 125);
    case ItemType::MoneyBorrowed:
    case ItemType::CreditCard: return RGB(255, 220, 220);
    default: return RGB(255, 255, 255);
    }
}

QList<ItemChoice> ItemChoicesOfType(const QList<ItemEntry>& items, int itemType, bool initialFirst)
{
    // The single blank row is returned whatever the items hold.
    if (itemType == ItemType::Unset)
        return {ItemChoice{QString(), QString(), QString(), RGB(255, 255, 255)}};
    const QString typeName = GetItemTypeName(itemType);
    const COLORREF colour = GetItemTypeColor(itemType);
    QList<ItemChoice> initial;
    QList<ItemChoice> others;
    for (const ItemEntry& item : items) {
        if (!item.leaf || item.ItemType != itemType)
            continue;
        const ItemChoice choice{item.Item_No, item.Item_Name, typeName, colour};
        // Other types leave this group empty, so initialFirst does not change their order. Income
        // leaves 工资, 初始余额, 利息 come out as 工资, 利息, 初始余额 when initialFirst is false.
        if (itemType == ItemType::Income && item.Item_Name.contains(QStringLiteral("初始")))
            initial.append(choice);
        else
            others.append(choice);
    }
    return initialFirst ? initial + others : others + initial;
}
