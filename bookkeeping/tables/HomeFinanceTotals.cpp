/*
 * Fills the home page figures with the same steps for income and for expense. The side's items are
 * listed first with zero totals, then the month's lines are summed into both the side's total and
 * the matching item. A second pass over the whole year yields just its sum, and at the end the
 * items whose month comes to nothing are dropped.
 */
#include "HomeFinanceTotals.h"

#include "bookkeeping/VoucherNumber.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {
constexpr double Tolerance = 1e-7;
constexpr int IncomeType = 1;
constexpr int ExpenseType = 2;

// The signed sum of the side's lines in the voucher range; item totals too when asked.
double sumLines(int itemType, int fromNo, int toNo, QList<CategoryTotal>* items)
{
    // Maps a code to its position in the list, so the list must keep its size and order while the
    // lines are summed.
    QHash<QString, int> index;
    if (items) {
        for (int i = 0; i < items->size(); ++i)
            index.insert(items->at(i).itemNo, i);
    }
    double sum = 0.0;
    CDBPack rs;
    if (!rs.Open(LoadSqlText(420), {SqlArg::Int(itemType), SqlArg::Int(fromNo), SqlArg::Int(toNo)}))
        return sum;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const double cash = rs.GetDouble("Cash");
        // Income grows by credit lines, expense by debit lines.
        const bool adds = rs.GetBool("IsDebit") == (itemType == ExpenseType);
        const double signedCash = adds ? cash : -cash;
        // The side's sum takes in the line even when its code has no entry in the list.
        sum += signedCash;
        if (items) {
            const auto it = index.constFind(rs.GetString("Item_No"));
            if (it != index.constEnd())
                (*items)[*it].total += signedCash;
        }
    }
    return sum;
}

void loadSide(int itemType, int yyyymm, double* month, double* year, QList<CategoryTotal>* items)
{
    items->clear();
    {
        // The inner block ends this record set before sumLines opens its own.
        CDBPack rs;
        if (rs.Open(LoadSqlText(419), {SqlArg::Int(itemType)})) {
            // The statement lists the codes descending; the page shows them ascending.
            for (; !rs.IsEOF(); rs.MoveNext())
                items->prepend({rs.GetString("Item_No"), rs.GetString("Item_Name"), 0.0});
        }
    }
    const int y = yyyymm / 100;
    *month = sumLines(itemType, VoucherNumber::MonthFirst(yyyymm), VoucherNumber::MonthLast(yyyymm), items);
    *year = sumLines(itemType, VoucherNumber::YearFirst(y), VoucherNumber::YearLast(y), nullptr);
    // Compared with a tolerance because sums of doubles rarely cancel exactly: 0.1 + 0.2 - 0.3
    // leaves about 5.6e-17.
    items->erase(std::remove_if(items->begin(), items->end(),
                                [](const CategoryTotal& item) { return std::fabs(item.total) < Tolerance; }),
                 items->end());
}
} // namespace

MonthTotals LoadMonthTotals(int yyyymm)
{
    MonthTotals totals;
    loadSide(IncomeType, yyyymm, &totals.monthIncome, &totals.yearIncome, &totals.income);
    loadSide(ExpenseType, yyyymm, &totals.monthExpense, &totals.yearExpense, &totals.expense);
    return totals;
}
