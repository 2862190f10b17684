/*
 * Decides where rows stand in the budget list, which actual figures are marked, and which typed
 * amounts are accepted, all without touching the grid or the database.
 */
#include "BudgetListRules.h"

#include "bookkeeping/BudgetPeriod.h"

#include <cmath>

int FindBudgetRow(const QList<int>& keys, int code, bool forInsert)
{
    const int codeClass = BudgetPeriod::ClassOf(code);
    for (int row = 0; row < keys.size(); ++row) {
        const int key = keys[row];
        // Negative keys are skipped, so an insertion never separates a budget row from its actual
        // row. With keys 200801, -200801, 200851, code 200803 goes to row 2.
        if (key < 0)
            continue;
        if (!forInsert) {
            if (key == code)
                return row;
            continue;
        }
        const int keyClass = BudgetPeriod::ClassOf(key);
        if (keyClass > codeClass || (keyClass == codeClass && key > code))
            return row;
    }
    return forInsert ? int(keys.size()) : -1;
}

bool IsBudgetCellMarked(bool incomeView, double budget, double actual)
{
    constexpr double zero = 1e-7;
    if (std::fabs(budget) < zero || std::fabs(actual) < zero)
        return false;
    return incomeView ? actual < budget - zero : actual > budget + zero;
}

std::optional<double> ParseBudgetAmount(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}
