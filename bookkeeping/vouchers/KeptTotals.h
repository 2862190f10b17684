#pragma once
// The kept totals of the voucher lines per item, month and opening flag (table Period_Total),
// which the period totals read instead of summing every line. Triggers on the voucher tables
// keep them in the statement that writes the lines, so every writer (the voucher store, the
// chart of accounts' transfers, the upgrade, the sample's date shift) keeps them in its own
// transaction without knowing of them.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One row of the kept totals; amounts in cents.
struct KeptTotal
{
    QString Item_No;
    int monthKey = 0; // yyyymm
    bool opening = false;
    qint64 debit = 0;
    qint64 credit = 0;

    bool operator==(const KeptTotal&) const = default;
};

// An item's kept debit and credit totals in cents.
struct KeptSums
{
    qint64 debit = 0;
    qint64 credit = 0;
};

namespace KeptTotals {
// Makes the table and its triggers where they are missing and rebuilds the totals when that
// was needed or when the table is empty on a book with lines. False when the database cannot
// be read or written: the callers then sum the lines themselves.
bool Ensure();
// Makes the table and triggers if needed and sums every line afresh, in one transaction.
bool Rebuild();
// Every row with an amount, ordered by item, month and flag (rows that came back to 0 left out).
QList<KeptTotal> ReadAll();
// Per item, debit minus credit in cents of every entry up to the end of a month (yyyymm);
// false when the kept totals cannot be read.
bool BalancesUpTo(int monthKey, QHash<QString, qint64>* balances);
// Per item of `items`, the totals of the months firstMonth to lastMonth (yyyymm, both
// included; bounds outside the calendar are fine), with or without the opening entries' lines.
// Items without a line are left out. False when the kept totals cannot be read: the caller
// then sums the lines itself.
bool SumsBetween(const QStringList& items, int firstMonth, int lastMonth, bool withOpenings,
                 QHash<QString, KeptSums>* sums);
// The months (yyyymm) whose whole span lies in the range of voucher numbers from `from` to `to`,
// as the first and last month of SumsBetween (first > last when none).
int FirstWholeMonth(int from);
int LastWholeMonth(int to);
// Tests compare the views with and without the kept totals: while set, SumsBetween fails.
void SetUnusedForTesting(bool unused);
} // namespace KeptTotals
