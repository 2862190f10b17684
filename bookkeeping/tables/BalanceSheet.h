#pragma once
// The balance sheet (view 32951): assets, liabilities and net worth at the end of a month, one
// row per item of the balance-sheet types, nested under their ancestors of the same type.
#include "bookkeeping/ItemEntry.h"
#include "bookkeeping/StatisticsTable.h"

#include <QList>

struct ItemAmount
{
    QString itemNo;
    double amount = 0.0;

    bool operator==(const ItemAmount&) const = default;
};

namespace BalanceSheet {

// The items of types 3 to 8 with amount 0: the asset types 3 to 6 in chart order, then the
// borrowed funds (7), then the credit cards (8).
QList<ItemAmount> GetBalanceItemOrder(const QList<ItemEntry>& items);
// Adds the amount to the item's entry and to the entries of its ancestors of the same type.
void AddToCategory(QList<ItemAmount>& entries, const QList<ItemEntry>& items, const QString& itemNo, double amount);
// The sheet's rows: heading "财产", the asset items, heading "负债" and the liabilities when
// there are any, then the net worth. Columns: name, amount, share.
StatisticsTable FillBalanceSheet(const QList<ItemAmount>& entries, const QList<ItemEntry>& items);

// Every item's balance (debit minus credit) at the end of a month yyyymm, gathered into the
// entries from the book; false when the book could not be read.
bool ReadBalances(int monthKey, const QList<ItemEntry>& items, QList<ItemAmount>* entries);

} // namespace BalanceSheet
