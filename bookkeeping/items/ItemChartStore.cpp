/*
 * Writes changes of the chart to the database and keeps the data that hangs on an item code in
 * step with them. Adding, deleting and transferring run their statements inside a SqlTransaction
 * and share moveData, which rebooks data from one code to another. An early return skips Commit,
 * so the steps already done are not kept. The results tell the caller whether the change went
 * through.
 */
#include "bookkeeping/ItemChartStore.h"

#include "bookkeeping/CreditCardRecord.h"
#include "bookkeeping/ItemNameRule.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "foundation/db/TextLimits.h"

namespace {
// Runs the statements in the order given, each with the target code first and the source code
// second. It stops at the first failure and undoes nothing itself, so the caller must hold the
// transaction.
bool moveData(const QList<int>& statements, const QString& to, const QString& from)
{
    for (int statement : statements) {
        if (!ExecuteSql(LoadSqlText(statement), {SqlArg::Text(to), SqlArg::Text(from)}))
            return false;
    }
    return true;
}

bool nameFits(const QString& name)
{
    return TextsFit({{name, ItemNameRule::MaxLength, QStringLiteral("科目名称")}});
}
} // namespace

namespace ItemChartStore {

bool AddItem(const NewChartItem& item)
{
    if (!nameFits(item.name))
        return false;
    SqlTransaction transaction;
    if (!transaction.IsActive()
        || !ExecuteSql(LoadSqlText(349), {SqlArg::Text(item.code), SqlArg::Text(item.name), SqlArg::Int(item.itemType)}))
        return false;
    // The new item's row is inserted before this point, so the parent's data moves to a code that
    // already exists. A level-1 item has no parent and skips all of it.
    if (!item.parentCode.isEmpty()) {
        if (item.moveParentVouchers && !moveData({380}, item.code, item.parentCode))
            return false;
        // The parent becomes a group that nothing can book on: its plan lines, budget rows and
        // the cards repaid from it follow to the new item, and a card row of its own goes.
        if (!moveData({753, 761, 1764}, item.code, item.parentCode)
            || !ExecuteSql(LoadSqlText(822), {SqlArg::Text(item.parentCode)})
            || !ExecuteSql(LoadSqlText(343), {SqlArg::Text(item.parentName), SqlArg::Int(0), SqlArg::Text(item.parentCode)}))
            return false;
    }
    if (!transaction.Commit())
        return false;
    // Invalidated only after the commit, so that a reload reads the final card rows.
    if (!item.parentCode.isEmpty())
        InvalidateCreditCardCache();
    return true;
}

ChartRenameResult RenameItem(const QString& code, const QString& name, int itemType)
{
    if (!nameFits(name) || !ExecuteSql(LoadSqlText(343), {SqlArg::Text(name), SqlArg::Int(itemType), SqlArg::Text(code)}))
        return ChartRenameResult::Failed;
    CDBPack changed;
    // The update can succeed without touching a row, so the count read right after it decides:
    // above 0 is Renamed, 0 is Gone.
    if (!changed.Open(LoadSqlText(1696)) || changed.IsEOF())
        return ChartRenameResult::Failed;
    return changed.GetLong("NUM") > 0 ? ChartRenameResult::Renamed : ChartRenameResult::Gone;
}

ChartDeleteResult DeleteItem(const QString& code, const QString& parentCode, bool moveToParent, bool parentBecomesLeaf,
                             int itemType)
{
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return ChartDeleteResult::Failed;
    if (moveToParent && !moveData({380, 753, 761}, parentCode, code))
        return ChartDeleteResult::Failed;
    // A card item takes its card row with it.
    if (!ExecuteSql(LoadSqlText(353), {SqlArg::Text(code)}) || !ExecuteSql(LoadSqlText(822), {SqlArg::Text(code)}))
        return ChartDeleteResult::Failed;
    CDBPack rs;
    // This check must follow the move above, as vouchers handed to the parent no longer hold the
    // item back. When a row is still found, the return without Commit also drops the moves and
    // deletions made so far.
    if (!rs.Open(LoadSqlText(763), {SqlArg::Text(code)}))
        return ChartDeleteResult::Failed;
    if (!rs.IsEOF())
        return ChartDeleteResult::VouchersRemain;
    rs.Close();
    if (!ExecuteSql(LoadSqlText(762), {SqlArg::Text(code)}))
        return ChartDeleteResult::Failed;
    if (parentBecomesLeaf && !parentCode.isEmpty()
        && !ExecuteSql(LoadSqlText(530), {SqlArg::Int(itemType), SqlArg::Text(parentCode)}))
        return ChartDeleteResult::Failed;
    return transaction.Commit() ? ChartDeleteResult::Deleted : ChartDeleteResult::Failed;
}

bool TransferData(const QString& target, const QString& source, bool withPlans)
{
    SqlTransaction transaction;
    // The && chain reaches Commit only when the transaction is active and every move succeeded.
    return transaction.IsActive() && moveData(withPlans ? QList<int>{380, 753} : QList<int>{380}, target, source)
           && transaction.Commit();
}

bool HasVoucherLines(const QString& code)
{
    CDBPack exists;
    // A failed query gives false, just as a missing item does.
    if (!exists.Open(LoadSqlText(299), {SqlArg::Text(code)}) || exists.IsEOF())
        return false;
    CDBPack count;
    return count.Open(LoadSqlText(321), {SqlArg::Text(code)}) && !count.IsEOF() && count.GetLong("NUM") > 0;
}

} // namespace ItemChartStore
