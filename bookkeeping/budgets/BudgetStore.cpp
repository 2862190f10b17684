/*
 * Reads and writes budgets by side and period code, and computes the actual figures to set beside
 * them. Budgets come straight from the database, while actual figures come from GetPeriodTotals
 * and pass through figuresOf, which gives both the same shape and sign. Save replaces a whole
 * period inside one transaction and uses Delete for the clearing.
 */
#include "BudgetStore.h"

#include "bookkeeping/BudgetPeriod.h"
#include "bookkeeping/PeriodTotals.h"
#include "foundation/calendar/CalendarMath.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"

#include <cmath>

namespace {
constexpr double kZero = 1e-7;

// Period j of a totals list into the figures, expenses turned positive.
BudgetFigures figuresOf(const QList<ItemPeriodTotals>& totals, int j, int side)
{
    const double sign = side == BudgetSide::Expense ? -1.0 : 1.0;
    BudgetFigures figures;
    for (const ItemPeriodTotals& item : totals) {
        // value() yields 0 for an index past the end, so an item with a shorter list is skipped
        // like one without bookings.
        const double amount = item.amounts.value(j);
        if (std::fabs(amount) < kZero)
            continue;
        // Expense totals arrive negative: -120 becomes 120, while a net refund of 30 becomes -30
        // and lowers the total.
        figures.items.insert(item.Item_No, sign * amount);
        figures.total += sign * amount;
    }
    return figures;
}
} // namespace

QList<BudgetLine> BudgetStore::LoadAll(int side)
{
    QList<BudgetLine> lines;
    CDBPack rs;
    rs.Open(LoadSqlText(754), {SqlArg::Int(side)});
    for (; !rs.IsEOF(); rs.MoveNext())
        lines.append({int(rs.GetLong("Budget_No")), rs.GetString("Item_No"), rs.GetDouble("Cash")});
    return lines;
}

BudgetFigures BudgetStore::LoadPeriod(int side, int code)
{
    BudgetFigures figures;
    CDBPack rs;
    rs.Open(LoadSqlText(757), {SqlArg::Int(code), SqlArg::Int(side)});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const double cash = rs.GetDouble("Cash");
        figures.items.insert(rs.GetString("Item_No"), cash);
        figures.total += cash;
    }
    return figures;
}

bool BudgetStore::Exists(int side, int code)
{
    CDBPack rs;
    // A query that fails to open reads as no budget, the same as an empty result.
    return rs.Open(LoadSqlText(757), {SqlArg::Int(code), SqlArg::Int(side)}) && !rs.IsEOF();
}

bool BudgetStore::Save(int side, int oldCode, int code, const QList<QPair<QString, double>>& amounts)
{
    // The deletes and inserts below belong together; each early return leaves without reaching
    // Commit().
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return false;
    // When a budget moves to another period, its old lines go first; oldCode 0 stands for a new
    // budget.
    if (oldCode != 0 && oldCode != code && !Delete(side, oldCode))
        return false;
    // The target period is emptied even if it held another budget, so the inserts meet no old
    // lines. With an empty amounts list, Save therefore just removes the budget.
    if (!Delete(side, code))
        return false;
    for (const auto& [itemNo, cash] : amounts) {
        if (std::fabs(cash) < kZero)
            continue;
        if (!ExecuteSql(LoadSqlText(760), {SqlArg::Int(code), SqlArg::Int(side), SqlArg::Text(itemNo), SqlArg::Amount(cash)}))
            return false;
    }
    return transaction.Commit();
}

bool BudgetStore::Delete(int side, int code)
{
    // The statement takes the code before the side, the reverse of this method's parameters.
    return ExecuteSql(LoadSqlText(759), {SqlArg::Int(code), SqlArg::Int(side)});
}

BudgetFigures BudgetStore::LoadActual(int side, int code)
{
    int fromNo = 0;
    int toNo = 0;
    BudgetPeriod::VoucherRange(code, &fromNo, &toNo);
    int count = 0;
    CDateTime start;
    const QList<ItemPeriodTotals> totals =
        GetPeriodTotals(side == BudgetSide::Income, BudgetPeriod::TotalsKind(code), fromNo, toNo, &count, &start);
    // The range covers exactly one period of its own kind, so its figures are at index 0.
    return figuresOf(totals, 0, side);
}

QMap<int, BudgetFigures> BudgetStore::LoadActuals(int side)
{
    QMap<int, BudgetFigures> actuals;
    int first = 0;
    int last = 0;
    if (!GetVoucherNoBounds(&first, &last))
        return actuals;
    // Only the class of these sample codes matters; the year 2000 does not limit what is loaded.
    for (const int sample : {BudgetPeriod::YearCode(2000), BudgetPeriod::QuarterCode(2000, 1), BudgetPeriod::MonthCode(2000, 1)}) {
        const PeriodKind kind = BudgetPeriod::TotalsKind(sample);
        const int stepMonths = kind == PeriodKind::Years ? 12 : kind == PeriodKind::Quarters ? 3 : 1;
        int count = 0;
        CDateTime start;
        const QList<ItemPeriodTotals> totals = GetPeriodTotals(side == BudgetSide::Income, kind, first, last, &count, &start);
        // Each kind starts from the month of its own first period and then moves by whole periods,
        // which keeps the month in step with index j.
        int month = MakeMonthKey(start.GetYear(), start.GetMonth());
        for (int j = 0; j < count; ++j, month = AddMonthsYM(month, stepMonths)) {
            const int year = month / 100;
            // A quarter follows from any of its months: 200805 gives (5 - 1) / 3 + 1 = 2, hence
            // 200852. The three kinds end in different digits, so their entries can share one map
            // without overwriting each other.
            const int code = kind == PeriodKind::Years      ? BudgetPeriod::YearCode(year)
                             : kind == PeriodKind::Quarters ? BudgetPeriod::QuarterCode(year, (month % 100 - 1) / 3 + 1)
                                                            : month;
            actuals.insert(code, figuresOf(totals, j, side));
        }
    }
    return actuals;
}
