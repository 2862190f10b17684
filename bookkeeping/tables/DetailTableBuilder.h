#pragma once
// The rows of a detail table: every line posted to one item (or an item below it of the same
// type) over a range of months in date order, framed by the opening balance, a statistics row
// after each month and each year, and the cumulative row, with the running balance.
#include "bookkeeping/LedgerColumns.h"
#include "bookkeeping/LedgerModel.h"

#include <QList>
#include <QString>

class DetailTableBuilder
{
public:
    // `view` is one of the detail views 32930 to 32937; it picks the layout.
    explicit DetailTableBuilder(int view);

    // Rebuilds the rows of the item over the vouchers numbered startKey to endKey; without an
    // item, the opening and cumulative rows of nothing.
    void load(const QString& itemNo, int startKey, int endKey);

    const QList<LedgerRow>& rows() const { return m_rows; }
    int view() const { return m_view; }

    // The view's columns: date, description, the amount and running total (income, expense)
    // or the increase, decrease and balance (the other types).
    static QList<LedgerColumn> Columns(int view);

private:
    struct Sums
    {
        double pos = 0.0;
        double neg = 0.0;
    };
    bool incomeExpense() const;
    // The view's balance of a pair: income and the property and debt types pos - neg, expense neg - pos.
    double balance(const Sums& sums) const;
    void addStatRow(const QString& caption, const Sums& sums);
    // The opening sums from the kept totals; false when they cannot be read.
    static bool addKeptOpening(int itemType, const QStringList& codes, int startKey, Sums* cumulative, Sums* year);
    QStringList emptyCells() const;

    int m_view;
    QList<LedgerRow> m_rows;
};
