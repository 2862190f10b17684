#pragma once
// The statistics tables per period: the income and expense table (view 32920) and the income
// or expense category table (32921, 32922), built from the period totals of a scope.
#include "bookkeeping/PeriodTotals.h"
#include "bookkeeping/StatisticsScope.h"
#include "bookkeeping/StatisticsTable.h"

#include <functional>

namespace PeriodTables {

// The period totals of one side as GetPeriodTotals gives them.
struct SideTotals
{
    QList<ItemPeriodTotals> items; // any code order
    int count = 0;
    CDateTime firstStart;
};

// Reads one side's totals for the scope (periods of its mode).
SideTotals ReadSide(bool income, const StatisticsScope& scope);

// Period rows, one item column per income (expense) item in ascending code order, then the
// rows "累    计", "平 均 值" and "百 分 比". Expenses are shown positive.
StatisticsTable BuildCategoryTable(bool income, const StatisticsScope& scope, const SideTotals& totals,
                                   const std::function<QString(const QString&)>& itemName);
// Period rows with income, expense and surplus, then "合    计" and "平 均 值".
StatisticsTable BuildIncomeExpenseTable(const StatisticsScope& scope, const SideTotals& income,
                                        const SideTotals& expense);

// The same from the book and the item cache.
StatisticsTable FillCategoryTable(bool income, const StatisticsScope& scope);
StatisticsTable FillIncomeExpenseTable(const StatisticsScope& scope);

} // namespace PeriodTables
