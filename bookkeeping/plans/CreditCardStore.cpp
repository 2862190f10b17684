/*
 * Chooses the code of a new card item and writes a card's chart item together with its card row.
 * NextCardItemCode works on a list of chart items and falls back to the group found by
 * EmptyCardGroup. AddCard and ChangeCard open a transaction around the item store call and
 * writeCardRow, while DeleteCard checks the item's usage and leaves the deletion to the item
 * store. After a success each of the three marks both the item cache and the card cache stale, so
 * later readers see the change.
 */
#include "bookkeeping/CreditCardStore.h"

#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemChartStore.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/PeriodTotals.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "foundation/text/StringTable.h"

#include <QSet>

namespace {
enum : int { NoCardGroupText = 45600, NoFreeCardCodeText = 45601 };
constexpr int LastCardNumber = 99;

// The refusal pointer may be null, in which case the caller learns of the failure only from the
// empty code.
void refuse(QString* refusal, int text)
{
    if (refusal)
        *refusal = LoadStringText(text);
}

QString codeOf(const QString& group, int number)
{
    // The number is padded with zeros to the width of one code level, so that codes of a level
    // have equal length.
    return group + QStringLiteral("%1").arg(number, ItemCode::LevelLength, 10, QLatin1Char('0'));
}

// The two statements take their parameters in different orders: the item code comes last for the
// update and first for the insert.
bool writeCardRow(const CreditCardRecord& card, bool exists)
{
    if (exists) {
        return ExecuteSql(LoadSqlText(821),
                          {SqlArg::Int(card.BillDate), SqlArg::Int(card.PayDate), SqlArg::Int(card.AfterBillDays),
                           SqlArg::Text(card.PayItem_No), SqlArg::Int(card.PayMode), SqlArg::Text(card.Item_No)});
    }
    return ExecuteSql(LoadSqlText(820),
                      {SqlArg::Text(card.Item_No), SqlArg::Int(card.BillDate), SqlArg::Int(card.PayDate),
                       SqlArg::Int(card.AfterBillDays), SqlArg::Text(card.PayItem_No), SqlArg::Int(card.PayMode)});
}

void cardsChanged()
{
    InvalidateItemCache();
    InvalidateCreditCardCache();
}
} // namespace

QString EmptyCardGroup()
{
    CDBPack rs;
    if (!rs.Open(LoadSqlText(1695)) || rs.IsEOF())
        return {};
    return rs.GetString("Item_No");
}

QString NextCardItemCode(const QList<ItemEntry>& items, QString* refusal, const QString& emptyGroup)
{
    qsizetype groupAt = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].ItemType == ItemType::CreditCard && !items[i].leaf) {
            groupAt = i;
            break;
        }
    }
    // Runs only when no card item with sub-items was found, and stops as soon as groupAt is set.
    for (qsizetype i = 0; groupAt < 0 && !emptyGroup.isEmpty() && i < items.size(); ++i) {
        if (items[i].Item_No == emptyGroup)
            groupAt = i;
    }
    if (groupAt < 0) {
        refuse(refusal, NoCardGroupText);
        return {};
    }
    const QString group = items[groupAt].Item_No;
    // Every code of the group's level is taken, whatever the item's type; the last card is the
    // last of the card leaves that follow the group.
    QSet<int> taken;
    int last = 0;
    // Stops at the first code without the group's prefix, so the items must be in code order with
    // the group's descendants directly after it.
    for (qsizetype i = groupAt + 1; i < items.size() && items[i].Item_No.startsWith(group); ++i) {
        const ItemEntry& item = items[i];
        // Codes of deeper levels share the prefix but take no number of this level.
        if (item.Item_No.size() != group.size() + ItemCode::LevelLength)
            continue;
        const int number = item.Item_No.right(ItemCode::LevelLength).toInt();
        taken.insert(number);
        if (item.ItemType == ItemType::CreditCard && item.leaf)
            last = number;
    }
    // With cards 1, 2 and 5 the next number is 6, and the gap at 3 stays open. If the last card is
    // 99, or 6 belongs to another item, the search below starts at 1 and returns 3.
    if (last + 1 <= LastCardNumber && !taken.contains(last + 1))
        return codeOf(group, last + 1);
    for (int number = 1; number <= LastCardNumber; ++number) {
        if (!taken.contains(number))
            return codeOf(group, number);
    }
    refuse(refusal, NoFreeCardCodeText);
    return {};
}

QString NextCardItemCode(QString* refusal)
{
    QList<ItemEntry> items;
    GetItemList(items);
    return NextCardItemCode(items, refusal, EmptyCardGroup());
}

namespace CreditCardStore {

bool AddCard(const CreditCardRecord& card, const QString& name, bool moveParentVouchers)
{
    NewChartItem item;
    item.code = card.Item_No;
    item.name = name;
    item.itemType = ItemType::CreditCard;
    item.parentCode = ItemCode::ParentOf(card.Item_No);
    item.parentName = item.parentCode.isEmpty() ? QString() : GetItemName(item.parentCode);
    // Vouchers can move only when there is a parent, so the request is dropped for a top-level
    // code.
    item.moveParentVouchers = moveParentVouchers && !item.parentCode.isEmpty();

    SqlTransaction transaction;
    // The chain stops at the first failing step, so Commit is reached only after both the item and
    // its row were written.
    const bool ok = transaction.IsActive() && ItemChartStore::AddItem(item) && writeCardRow(card, false)
                    && transaction.Commit();
    if (ok)
        cardsChanged();
    return ok;
}

bool ChangeCard(const CreditCardRecord& card, const QString& name)
{
    // ReadCreditCard returns empty codes when there is no row, and this decides between update and
    // insert in writeCardRow.
    const bool hasRow = !ReadCreditCard(card.Item_No).Item_No.isEmpty();
    SqlTransaction transaction;
    const bool ok = transaction.IsActive()
                    && ItemChartStore::RenameItem(card.Item_No, name, ItemType::CreditCard) == ChartRenameResult::Renamed
                    && writeCardRow(card, hasRow) && transaction.Commit();
    if (ok)
        cardsChanged();
    return ok;
}

CardDeleteResult DeleteCard(const QString& itemNo)
{
    // The usage is a set of flags; an item used by both vouchers and plans is reported as
    // VouchersRemain because that flag is tested first.
    const int usage = GetItemUsage(itemNo);
    if (usage & ItemUsage::Vouchers)
        return CardDeleteResult::VouchersRemain;
    if (usage & ItemUsage::Plans)
        return CardDeleteResult::PlansRemain;

    // The item, its card row and its budget rows go in one transaction.
    switch (ItemChartStore::DeleteItem(itemNo, ItemCode::ParentOf(itemNo), false, false, ItemType::CreditCard)) {
    case ChartDeleteResult::Deleted:
        cardsChanged();
        return CardDeleteResult::Deleted;
    case ChartDeleteResult::VouchersRemain:
        return CardDeleteResult::VouchersRemain;
    default:
        return CardDeleteResult::Failed;
    }
}

} // namespace CreditCardStore
