#pragma once
// The chart records of the statistics panel, read from its table's cells so that every point
// and slice shows a figure of the table.
#include "bookkeeping/StatisticsTable.h"
#include "controls/charts/CurveChartData.h"
#include "controls/charts/PieItem.h"

#include <functional>

namespace StatisticsCharts {

inline constexpr COLORREF IncomeColor = 0x8080FF;  // also the single series of every line chart
inline constexpr COLORREF ExpenseColor = 0x60FF60;

// A period row's key as an x label: 2012, 2012.5 (May 2012), 2012.5.3 (3 May 2012).
QString MakeXLabel(int key);

// The bars of the income and expense table: its rows but the two summary rows, columns 1 and 2.
CurveChartData BuildIncomeExpenseBars(const StatisticsTable& table);
// The line of a category table: its rows but the three summary rows, column 1.
CurveChartData BuildCategoryCurve(const StatisticsTable& table, bool income);
// The surplus line of the income and expense table: column 3.
CurveChartData BuildSurplusCurve(const StatisticsTable& table);

struct PieLists
{
    QList<PieItem> first;
    QList<PieItem> second;
};
// The slices of a category table's row from column 2 on: positive values to the first pie,
// negative ones to the second, zeros left out; the last row (the percentages) gives fractions.
PieLists BuildCategoryPie(const StatisticsTable& table, int row);
// The balance sheet's rows of level 2: assets above 0 and liabilities below 0 to the first pie
// ("财产图"), the others to the second ("负债图"), all as absolute values.
PieLists BuildBalancePies(const StatisticsTable& table, const std::function<int(const QString&)>& itemType);

} // namespace StatisticsCharts
