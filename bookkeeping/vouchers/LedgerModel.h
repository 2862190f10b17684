#pragma once
// The rows of a ledger view for a range of vouchers: the opening row, one row per voucher of the
// view's entry types, rows generated from other entries, and month, year and cumulative totals.
// The panel only shows them.
#include "bookkeeping/EntrySearch.h"
#include "foundation/calendar/DateTime.h"
#include "foundation/db/SqlStatement.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class CDBPack;

struct LedgerRow
{
    enum Kind { Entry, Generated, Opening, Statistic };
    Kind kind = Entry;
    QString key;
    QStringList cells;
};

// One voucher as a ledger row reads it.
struct LedgerEntry
{
    int voucherNo = 0;
    int inputType = 0;
    CDateTime date;
    QString content;
    QString itemNo[3];
    bool positive = false; // line 2 counts on its item's positive side
    double amount1 = 0.0;
    double amount2 = 0.0;
    int creator = 0;
    int auditor = -1;
    int depositCode = 0;
};

// Running totals: A raises the view's balance, B lowers it, C is the view's third amount.
struct LedgerTotals
{
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
};

class LedgerModel
{
public:
    // `view` is the view whose rows are built; a search result lists with the view it came from.
    explicit LedgerModel(int view, bool search = false);

    // Names of creators and auditors; without it their numbers are shown.
    void setUserNames(std::function<QString(int)> names) { m_userName = std::move(names); }

    // What a search result lists: the vouchers that meet the criteria, of any date.
    void setSearchCriteria(const SearchCriteria& criteria) { m_criteria = criteria; }
    const SearchCriteria& searchCriteria() const { return m_criteria; }

    // Rebuilds the rows for the vouchers numbered rangeStart to rangeEnd.
    void load(int rangeStart, int rangeEnd);

    const QList<LedgerRow>& rows() const { return m_rows; }
    // For the edits that keep the list in step with the book without a reload (LedgerEditor).
    QList<LedgerRow>& editRows() { return m_rows; }
    // The range last loaded.
    int rangeStart() const { return m_rangeStart; }
    int rangeEnd() const { return m_rangeEnd; }
    int view() const { return m_view; }
    bool isSearch() const { return m_search; }

    // The column of an amount field (0 raises, 1 lowers, 2 third amount, 3 balance); -1 where none.
    static int GetFieldColumn(int view, int field);
    // Columns of the view's list (the search result drops the balance column).
    static int ColumnCount(int view, bool search);
    // Whether the view has statistics rows, and an opening row.
    static bool HasStatistics(int view);
    static bool HasOpening(int view);

    // Adds the lines of a totals statement to the running totals as the view counts them.
    void AccumulateTotals(const SqlStatement& statement, LedgerTotals& totals) const;
    // Whether only the view's own entry types and opening entries write lines on the items
    // the view counts.
    static bool CountsOwnTypesOnly(int view);
    // Writes one entry row's cells and adds its amounts to the totals; false when the view lists no
    // row for the entry.
    bool FillEntryRow(LedgerRow& row, const LedgerEntry& entry, LedgerTotals& totals) const;
    void AddStatRow(int kind, int monthKey, double raise, double lower, double third);
    // A statistics row (kind 0 month, 1 year, 2 cumulative) as AddStatRow appends it.
    LedgerRow StatRow(int kind, int monthKey, double raise, double lower, double third) const;
    // The totals of the vouchers numbered from `from` to `to` as the view counts them.
    LedgerTotals TotalsBetween(int from, int to) const;

private:
    QString userName(int user) const;
    // One line (or the sum of an item's lines on one side) as the view counts it; `net` gathers
    // the investment view's income.
    void countLine(const QString& itemNo, bool debit, double total, int inputType, LedgerTotals& totals,
                   double& net) const;
    // A row of Item_No, Debit and Loan as the view counts it.
    void addItemRow(const CDBPack& rs, LedgerTotals& totals) const;
    // Per month (yyyymm), what the opening entries put on the counted items.
    QMap<int, LedgerTotals> openingTotalsByMonth() const;
    // "<column> IN (...)" of the item types the view's totals count; empty when none.
    QString countedItemsCondition(const QString& column) const;
    void addEntry(const LedgerEntry& entry, LedgerTotals& totals);
    QStringList emptyCells() const;
    // Whether the totals outside the listed vouchers come from the item index.
    bool totalsByItem() const;
    // Adds the counted lines of the vouchers numbered from..to; `openingMonths` is read when first
    // needed.
    void accumulateBetween(int from, int to, LedgerTotals& totals,
                           std::optional<QMap<int, LedgerTotals>>& openingMonths) const;
    // The same from the kept totals; false when they cannot serve (bounds inside a month, or
    // the totals unreadable).
    bool accumulateKept(int from, int to, bool debitRaises, LedgerTotals& totals) const;
    // The items whose lines the view's totals count.
    QStringList countedItems() const;

    int m_view;
    bool m_search;
    SearchCriteria m_criteria;
    std::function<QString(int)> m_userName;
    QList<LedgerRow> m_rows;
    int m_rangeStart = 0;
    int m_rangeEnd = 0;
};
