/*
 * Builds the balance sheet in two stages. ReadBalances lays out zero entries in sheet order and
 * adds each item's balance to its own entry and those of its ancestors; FillBalanceSheet turns the
 * entries into nested rows with headings and shares. Amounts are debit minus credit throughout, so
 * debts are normally negative until they are shown. The order set by GetBalanceItemOrder matters
 * to the second stage, which places the debt heading at the first liability it meets.
 */
#include "bookkeeping/BalanceSheet.h"

#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/VoucherNumber.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/text/TextFormat.h"

#include <QHash>
#include <cmath>

namespace BalanceSheet {
namespace {

// Totals smaller than this count as zero, which absorbs floating-point residue and keeps share
// from dividing by it.
constexpr double kZero = 1e-7;

bool isLiability(int type)
{
    return type == 7 || type == 8;
}

// A linear search giving null for an unknown code; the pointer refers into `items` and is valid
// only while that list is unchanged.
const ItemEntry* findItem(const QList<ItemEntry>& items, const QString& code)
{
    for (const ItemEntry& item : items) {
        if (item.Item_No == code)
            return &item;
    }
    return nullptr;
}

QString share(double amount, double total)
{
    // Amount and total carry the same sign convention, so debts give positive shares: -300 of
    // -1200 is 25%.
    return std::fabs(total) < kZero ? QStringLiteral("0.0%") : StatisticsTable::Percent(amount / total);
}

StatisticsRow heading(const QString& key, const QString& name, const QStringList& figures)
{
    return {key, QStringList{name} + figures, StatisticsRow::HeadingColor, 1, true};
}

} // namespace

QList<ItemAmount> GetBalanceItemOrder(const QList<ItemEntry>& items)
{
    QList<ItemAmount> entries;
    // One pass per group keeps chart order within it. The std::function wrappers give the three
    // lambdas a common type, which the braced list needs.
    for (const auto& accept : {std::function<bool(int)>([](int t) { return t >= 3 && t <= 6; }),
                               std::function<bool(int)>([](int t) { return t == 7; }),
                               std::function<bool(int)>([](int t) { return t == 8; })}) {
        for (const ItemEntry& item : items) {
            if (accept(item.ItemType))
                entries.append({item.Item_No, 0.0});
        }
    }
    return entries;
}

void AddToCategory(QList<ItemAmount>& entries, const QList<ItemEntry>& items, const QString& itemNo, double amount)
{
    const ItemEntry* item = findItem(items, itemNo);
    if (!item)
        return;
    for (ItemAmount& entry : entries) {
        const ItemEntry* owner = findItem(items, entry.itemNo);
        // The prefix test also matches the item itself: an amount on 10101 goes to 10101 and to
        // 101 when both have the same type. An ancestor of another type gets nothing.
        if (owner && owner->ItemType == item->ItemType && itemNo.startsWith(entry.itemNo))
            entry.amount += amount;
    }
}

StatisticsTable FillBalanceSheet(const QList<ItemAmount>& entries, const QList<ItemEntry>& items)
{
    StatisticsTable table;
    table.columns = {{QStringLiteral("项目"), 200, StatisticsColumn::Left, false},
                     {QStringLiteral("金额"), 100},
                     {QStringLiteral("比例"), 80}};
    double assets = 0.0;
    double liabilities = 0.0;
    for (const ItemAmount& entry : entries) {
        const ItemEntry* item = findItem(items, entry.itemNo);
        // Branches already contain their leaves' amounts through AddToCategory, so counting them
        // here would double the totals.
        if (!item || !item->leaf)
            continue;
        (isLiability(item->ItemType) ? liabilities : assets) += entry.amount;
    }
    table.rows.append(heading(QStringLiteral("1"), QStringLiteral("财产"),
                              {FormatDecimal(assets, 2), StatisticsTable::Percent(std::fabs(assets) < kZero ? 0.0 : 1.0)}));

    // The open rows from the heading down; a row nests under the nearest open row that is its
    // ancestor of the same type, so a branch's amount is the sum of the rows under it.
    struct Open
    {
        QString code;
        int type;
    };
    QList<Open> path;
    bool liabilityHeading = false;
    for (const ItemAmount& entry : entries) {
        const ItemEntry* item = findItem(items, entry.itemNo);
        if (!item)
            continue;
        const bool liability = isLiability(item->ItemType);
        // The heading is added once, before the first liability, and the path is emptied so that
        // nothing below it nests under an asset.
        if (liability && !liabilityHeading) {
            liabilityHeading = true;
            path.clear();
            table.rows.append(heading(QStringLiteral("2"), QStringLiteral("负债"),
                                      {FormatDecimal(-liabilities, 2),
                                       StatisticsTable::Percent(std::fabs(liabilities) < kZero ? 0.0 : 1.0)}));
        }
        // Rows that are not ancestors are closed from the innermost outwards. The code must be
        // strictly longer than the open one, so equal codes do not nest.
        while (!path.isEmpty()
               && !(path.last().type == item->ItemType && path.last().code.size() < entry.itemNo.size()
                    && entry.itemNo.startsWith(path.last().code)))
            path.removeLast();
        // Only the displayed amount changes sign; the share is computed from the unchanged
        // figures.
        const double shown = liability ? -entry.amount : entry.amount;
        StatisticsRow row{entry.itemNo,
                          {item->Item_Name, FormatDecimal(shown, 2),
                           share(entry.amount, liability ? liabilities : assets)},
                          item->leaf ? StatisticsRow::DefaultColor : StatisticsRow::SummaryColor,
                          2 + int(path.size()),
                          false};
        table.rows.append(row);
        path.append({entry.itemNo, item->ItemType});
    }
    // Liabilities are negative here, so adding them subtracts the debt: 1000 + (-300) gives 700.
    table.rows.append(heading(QStringLiteral("3"), QStringLiteral("净资产（财产-负债）"),
                              {FormatDecimal(assets + liabilities, 2), QString()}));
    return table;
}

bool ReadBalances(int monthKey, const QList<ItemEntry>& items, QList<ItemAmount>* entries)
{
    *entries = GetBalanceItemOrder(items);
    QHash<QString, double> balances;
    QHash<QString, qint64> cents;
    if (KeptTotals::BalancesUpTo(monthKey, &cents)) {
        // The kept totals are whole cents; the division brings them to the unit the fallback below
        // reads.
        for (auto it = cents.cbegin(); it != cents.cend(); ++it)
            balances.insert(it.key(), it.value() / 100.0);
    } else {
        // The kept totals cannot be read: every line up to the month, summed here.
        const int bound = VoucherNumber::MonthLast(monthKey) + 1;
        for (const auto& [statement, column, sign] :
             {std::tuple{372, "Debit", 1.0}, std::tuple{373, "Loan", -1.0}}) {
            CDBPack rs;
            // On this failure the entries have already been replaced by zero ones, so the caller
            // must go by the result and not by the list.
            if (!rs.Open(LoadSqlText(statement), {SqlArg::Int(bound)}))
                return false;
            for (; !rs.IsEOF(); rs.MoveNext())
                balances[rs.GetString("Item_No")] += sign * rs.GetDouble(column);
        }
    }
    for (auto it = balances.cbegin(); it != balances.cend(); ++it) {
        const ItemEntry* item = findItem(items, it.key());
        // Types outside the sheet have no entries, so skipping them here saves a search through
        // the list.
        if (item && item->ItemType >= 3 && item->ItemType <= 8)
            AddToCategory(*entries, items, it.key(), it.value());
    }
    return true;
}

} // namespace BalanceSheet
