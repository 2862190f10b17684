/*
 * Maps item types to their names and back, and sorts them into groups by number ranges, so the
 * order of the type numbers matters.
 */
#include "bookkeeping/ItemTypes.h"

#include <array>

namespace {
const std::array<QString, 9>& itemTypeNames()
{
    // Indexed by type number; the empty slot 0 stands for Unset and keeps the others aligned.
    static const std::array<QString, 9> names = {
        QString(),
        QStringLiteral("收入"),
        QStringLiteral("支出"),
        QStringLiteral("现金"),
        QStringLiteral("银行存款"),
        QStringLiteral("投资"),
        QStringLiteral("借出资金"),
        QStringLiteral("借入资金"),
        QStringLiteral("信用卡"),
    };
    return names;
}
} // namespace

QString GetItemTypeName(int itemType)
{
    if (itemType < ItemType::First || itemType > ItemType::Last)
        return {};
    return itemTypeNames()[itemType];
}

int ParseItemTypeName(const QString& name)
{
    for (int type = ItemType::First; type <= ItemType::Last; ++type) {
        if (itemTypeNames()[type] == name)
            return type;
    }
    return ItemType::Unset;
}

bool IsPositiveSide(int itemType, bool debit)
{
    // True when both agree or both fail: a credit on type 7 gives false == false, hence positive.
    const bool propertyType = itemType >= ItemType::Cash && itemType <= ItemType::MoneyLent;
    return propertyType == debit;
}

bool IsBalanceSheetType(int itemType)
{
    return itemType >= ItemType::Cash && itemType <= ItemType::CreditCard;
}
