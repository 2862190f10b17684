#pragma once
// The rows of a balance table: for every item of one type, its balance before a range of
// months, its movements in the range and its balance at the end, as a tree that follows the
// chart of accounts, each parent carrying the totals of the items of the type below it.
#include "bookkeeping/ItemEntry.h"
#include "bookkeeping/LedgerColumns.h"

#include <QList>
#include <QString>
#include <QStringList>

// An item's totals on the positive side of its type and on the other side.
struct BalanceTotals
{
    double openPos = 0.0; // before the range
    double openNeg = 0.0;
    double periodPos = 0.0; // in the range
    double periodNeg = 0.0;
};

struct BalanceRow
{
    QString key; // the item code
    QStringList cells;
    bool leaf = true;
    int level = 1;   // 1 for an item without a shown ancestor
    int parent = -1; // the row of the nearest shown ancestor
};

class BalanceTableBuilder
{
public:
    // `view` is one of the balance views 32940 to 32947.
    explicit BalanceTableBuilder(int view);

    // Rebuilds the rows over the chart (in the item cache's order) for the vouchers numbered
    // startKey to endKey.
    void load(const QList<ItemEntry>& items, int startKey, int endKey);

    // The stored totals of every item of the chart, by its position.
    static QList<BalanceTotals> ReadTotals(const QList<ItemEntry>& items, int startKey, int endKey);
    // Adds to each branch the totals of every item of the type below it.
    static void RollUp(const QList<ItemEntry>& items, QList<BalanceTotals>& totals, int itemType);
    // The rows of the view's type from rolled-up totals.
    void buildRows(const QList<ItemEntry>& items, const QList<BalanceTotals>& totals);

    const QList<BalanceRow>& rows() const { return m_rows; }
    int itemType() const { return m_itemType; }

    // Columns of the income and expense views 32940 and 32941, which the list shows.
    static QList<LedgerColumn> Columns(int view);

private:
    // The totals from the kept totals of whole months; false when they cannot serve.
    static bool readKeptTotals(const QList<ItemEntry>& items, int startKey, int endKey, QList<BalanceTotals>* totals);

    int m_view;
    int m_itemType;
    QList<BalanceRow> m_rows;
};
