/*
 * Decides whether one item's book may move to another. CheckItemTransfer returns at the first
 * refusal and gets its item data only through the lookup passed in, so the rules themselves touch
 * no database; ReadTransferItem is the lookup that does. A refusal carries a message number or a
 * ready text, and the field it concerns.
 */
#include "bookkeeping/ItemTransferCheck.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

namespace {
std::optional<TransferRefusal> checkOne(const QString& code, TransferRefusal::Field field,
                                        const TransferItemLookup& lookup)
{
    const std::optional<TransferItemRow> row = lookup(code);
    if (!row)
        return TransferRefusal{0, QStringLiteral("科目代码“%1”不存在，请重新输入！").arg(code), field};
    if (!row->leaf)
        return TransferRefusal{678, QString(), field};
    // Refusing the unset type here keeps two untyped items from passing the later comparison as
    // items of equal type.
    if (row->itemType == 0)
        return TransferRefusal{679, QString(), field};
    return std::nullopt;
}
} // namespace

std::optional<TransferRefusal> CheckItemTransfer(const QString& source, const QString& target,
                                                 const TransferItemLookup& lookup)
{
    // An unpicked item is no code at all: nothing is looked up for it.
    if (source.isEmpty())
        return TransferRefusal{565, QString(), TransferRefusal::Source};
    if (target.isEmpty())
        return TransferRefusal{565, QString(), TransferRefusal::Target};
    if (auto refusal = checkOne(source, TransferRefusal::Source, lookup))
        return refusal;
    if (auto refusal = checkOne(target, TransferRefusal::Target, lookup))
        return refusal;
    // Compared only after both codes passed: one unknown code entered twice is reported as not
    // existing, not as 677.
    if (source == target)
        return TransferRefusal{677, QString(), TransferRefusal::None};
    if (lookup(source)->itemType != lookup(target)->itemType)
        return TransferRefusal{680, QString(), TransferRefusal::None};
    return std::nullopt;
}

std::optional<TransferItemRow> ReadTransferItem(const QString& code)
{
    CDBPack rs;
    // The statement lists the items from the code on; only a first row of that very code counts.
    if (code.isEmpty() || !rs.Open(LoadSqlText(290), {SqlArg::Text(code)}) || rs.IsEOF()
        || rs.GetString("Item_No") != code)
        return std::nullopt;
    return TransferItemRow{rs.GetLong("NUM") == 1, int(rs.GetShort("ItemType"))};
}
