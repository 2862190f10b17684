/*
 * Computes a balance table in three steps that must run in order: ReadTotals gives each item its
 * own sums, RollUp adds descendants to their branches, and buildRows formats the items of the
 * view's type as a tree. The totals lists run parallel to the chart, so the same unchanged item
 * list must be passed to all three. Sums come from the kept monthly totals where the range allows
 * it and otherwise from queries over the vouchers.
 */
#include "bookkeeping/BalanceTableBuilder.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/StatRowCaptions.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <QHash>

BalanceTableBuilder::BalanceTableBuilder(int view)
    : m_view(view), m_itemType(GetItemTypeOfReport(view))
{
}

QList<LedgerColumn> BalanceTableBuilder::Columns(int view)
{
    // Any view whose type is not expense gets the income word, so this suits just the two views
    // that the list shows.
    const QString word = GetItemTypeOfReport(view) == ItemType::Expense ? QStringLiteral("支出") : QStringLiteral("收入");
    const CellKind amount = CellKind::Amount();
    return {{QStringLiteral("科目名称"), 200, false},
            {QStringLiteral("期初累计") + word, 120, true, amount},
            {QStringLiteral("本期") + word, 120, true, amount},
            {QStringLiteral("期末累计") + word, 120, true, amount}};
}

QList<BalanceTotals> BalanceTableBuilder::ReadTotals(const QList<ItemEntry>& items, int startKey, int endKey)
{
    QList<BalanceTotals> totals(items.size());
    QHash<QString, int> index;
    index.reserve(items.size());
    for (int i = 0; i < items.size(); ++i)
        index.insert(items[i].Item_No, i);

    // When this returns false it has not touched `totals`, so the queries below start from zeros.
    if (readKeptTotals(items, startKey, endKey, &totals))
        return totals;
    struct Pass
    {
        int statement;
        bool debit;
        bool opening;
    };
    // The opening statements take one bound and sum what lies before startKey; the period
    // statements take both ends of the range. Debit and credit are read separately, which makes
    // four passes.
    const Pass passes[] = {{372, true, true}, {373, false, true}, {291, true, false}, {370, false, false}};
    for (const Pass& pass : passes) {
        CDBPack rs;
        if (pass.opening)
            rs.Open(LoadSqlText(pass.statement), {SqlArg::Int(startKey)});
        else
            rs.Open(LoadSqlText(pass.statement), {SqlArg::Int(startKey), SqlArg::Int(endKey)});
        const char* column = pass.debit ? "Debit" : "Loan";
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const auto found = index.constFind(rs.GetString("Item_No"));
            // Sums for a code that is not in the chart are dropped, as there is no position to
            // hold them.
            if (found == index.constEnd())
                continue;
            BalanceTotals& t = totals[*found];
            // Which side raises the balance depends on the item's own type, not on the view's,
            // because the totals cover the whole chart.
            const bool positive = IsPositiveSide(items[*found].ItemType, pass.debit);
            double& target = pass.opening ? (positive ? t.openPos : t.openNeg) : (positive ? t.periodPos : t.periodNeg);
            target += rs.GetDouble(column);
        }
    }
    return totals;
}

// The last three digits of a key number the voucher within its month. 201205001 to 201205999 can
// be served from here, while a start at 201205014 cuts into a month and must go to the queries.
bool BalanceTableBuilder::readKeptTotals(const QList<ItemEntry>& items, int startKey, int endKey,
                                         QList<BalanceTotals>* totals)
{
    // The kept totals hold whole months.
    if (startKey % 1000 > 1 || endKey % 1000 != 999)
        return false;
    QStringList codes;
    codes.reserve(items.size());
    for (const ItemEntry& item : items)
        codes.append(item.Item_No);
    QHash<QString, KeptSums> before;
    QHash<QString, KeptSums> period;
    // Both sums are fetched before anything is added, so a failure of the second leaves no
    // half-filled totals for the caller's fallback.
    if (!KeptTotals::SumsBetween(codes, 0, KeptTotals::LastWholeMonth(startKey - 1), true, &before)
        || !KeptTotals::SumsBetween(codes, KeptTotals::FirstWholeMonth(startKey), KeptTotals::LastWholeMonth(endKey), true,
                                    &period))
        return false;
    for (int i = 0; i < items.size(); ++i) {
        BalanceTotals& t = (*totals)[i];
        const bool debitPositive = IsPositiveSide(items[i].ItemType, true);
        const bool creditPositive = IsPositiveSide(items[i].ItemType, false);
        // An item without kept sums stays at zero. Debit and credit are in cents and are divided
        // before being added.
        if (const auto found = before.constFind(items[i].Item_No); found != before.constEnd()) {
            (debitPositive ? t.openPos : t.openNeg) += found->debit / 100.0;
            (creditPositive ? t.openPos : t.openNeg) += found->credit / 100.0;
        }
        if (const auto found = period.constFind(items[i].Item_No); found != period.constEnd()) {
            (debitPositive ? t.periodPos : t.periodNeg) += found->debit / 100.0;
            (creditPositive ? t.periodPos : t.periodNeg) += found->credit / 100.0;
        }
    }
    return true;
}

void BalanceTableBuilder::RollUp(const QList<ItemEntry>& items, QList<BalanceTotals>& totals, int itemType)
{
    // The chart lists each item followed by the items below it, so a branch's descendants are
    // the entries after it whose codes begin with its code. Branches are done first to last, so
    // a branch below has not yet received its own descendants when it is added: every item
    // counts once.
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].leaf)
            continue;
        const QString& code = items[i].Item_No;
        for (int j = i + 1; j < items.size(); ++j) {
            const QString& below = items[j].Item_No;
            // The first code that does not extend the branch's ends its block, so a chart out of
            // order would lose descendants.
            if (below.size() <= code.size() || !below.startsWith(code))
                break;
            // An item of another type is passed over without ending the search, since items of the
            // wanted type may still follow below it.
            if (items[j].ItemType != itemType)
                continue;
            totals[i].openPos += totals[j].openPos;
            totals[i].openNeg += totals[j].openNeg;
            totals[i].periodPos += totals[j].periodPos;
            totals[i].periodNeg += totals[j].periodNeg;
        }
    }
}

void BalanceTableBuilder::buildRows(const QList<ItemEntry>& items, const QList<BalanceTotals>& totals)
{
    m_rows.clear();
    const bool incomeExpense = m_itemType == ItemType::Income || m_itemType == ItemType::Expense;
    // Expense figures are reversed for display: 20 on the positive side and 120 on the other show
    // as 100.
    const double sign = m_itemType == ItemType::Expense ? -1.0 : 1.0;
    // Zero opening and movement cells stay blank; the closing balance is formatted even when it is
    // zero.
    const auto optional = [](double value) { return IsZeroAmount(value) ? QString() : FormatAmount(value); };
    // The rows of the shown ancestors of the next item, nearest last. An ancestor is a row whose
    // code begins the item's code: an item under a parent of another type never hangs under
    // the row before it.
    QList<int> ancestors;
    for (int i = 0; i < items.size(); ++i) {
        const ItemEntry& item = items[i];
        if (item.ItemType != m_itemType)
            continue;
        // Rows that are not a prefix of this code are dropped for good: in chart order their
        // descendants have already passed.
        while (!ancestors.isEmpty()) {
            const QString& code = m_rows[ancestors.last()].key;
            if (code.size() < item.Item_No.size() && item.Item_No.startsWith(code))
                break;
            ancestors.removeLast();
        }
        const BalanceTotals& t = totals[i];
        BalanceRow row;
        row.key = item.Item_No;
        row.leaf = item.leaf;
        row.level = int(ancestors.size()) + 1;
        row.parent = ancestors.isEmpty() ? -1 : ancestors.last();
        const double opening = sign * (t.openPos - t.openNeg);
        // The closing balance is the opening one plus the net movement: 500 less 200 before, then
        // 100 in and 50 out, gives 350.
        const double closing = sign * (t.periodPos + t.openPos - t.openNeg - t.periodNeg);
        row.cells = QStringList{item.Item_Name, optional(opening)};
        // Income and expense show one net movement, making four cells to match Columns; the other
        // types show both directions and have five.
        if (incomeExpense) {
            row.cells << optional(sign * (t.periodPos - t.periodNeg)) << FormatAmount(closing);
        } else {
            row.cells << optional(t.periodPos) << optional(t.periodNeg) << FormatAmount(closing);
        }
        // Taken before the append, the row count is the index this row is about to get, which its
        // children store as `parent`.
        ancestors.append(int(m_rows.size()));
        m_rows.append(row);
    }
}

void BalanceTableBuilder::load(const QList<ItemEntry>& items, int startKey, int endKey)
{
    QList<BalanceTotals> totals = ReadTotals(items, startKey, endKey);
    // The view's type limits what is added to the branches, so a parent shows no amounts from
    // descendants of another type.
    RollUp(items, totals, m_itemType);
    buildRows(items, totals);
}
