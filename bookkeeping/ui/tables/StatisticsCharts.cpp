/*
 * Turns the cells of a finished statistics table into chart records and keeps no state between
 * calls. The line and bar builders hand periodChart their captions, their columns and the number
 * of summary rows at the table's end, and it makes one point per remaining row. The pie builders
 * read single cells instead, one along a row and the other down the rows of level 2, and split
 * them by sign into two lists.
 */
#include "StatisticsCharts.h"

#include "foundation/paint/ColorMath.h"

#include <cmath>

namespace StatisticsCharts {
namespace {

// The two lists run in parallel: the value read from columns[i] belongs to series[i], so both need
// the same length and order.
CurveChartData periodChart(const StatisticsTable& table, int summaryRows, const QString& title, const QString& xTitle,
                           const QString& yTitle, const QList<CurveSeries>& series, const QList<int>& columns)
{
    CurveChartData chart{title, xTitle, yTitle, series, {}};
    // With no more rows than the summary takes, the bound is zero or less and the chart has
    // captions but no points.
    for (int r = 0; r < table.rows.size() - summaryRows; ++r) {
        CurvePoint point{MakeXLabel(table.rows[r].key.toInt()), {}};
        for (int c : columns)
            point.values.append(table.Number(r, c));
        chart.points.append(point);
    }
    return chart;
}

} // namespace

QString MakeXLabel(int key)
{
    if (key < 10000)
        return QString::number(key);
    // Month keys such as 201205 stay below this limit up to 299912; a day key such as 20120503
    // passes it and is split below into 2012, 503 / 100 = 5 and 3.
    if (key < 300000)
        return QStringLiteral("%1.%2").arg(key / 100).arg(key % 100);
    return QStringLiteral("%1.%2.%3").arg(key / 10000).arg(key % 10000 / 100).arg(key % 100);
}

CurveChartData BuildIncomeExpenseBars(const StatisticsTable& table)
{
    return periodChart(table, 2, QStringLiteral("收入支出图"), QStringLiteral("(日期)"), QStringLiteral("(金额)"),
                       {{QStringLiteral("收入"), IncomeColor}, {QStringLiteral("支出"), ExpenseColor}}, {1, 2});
}

CurveChartData BuildCategoryCurve(const StatisticsTable& table, bool income)
{
    const QString side = income ? QStringLiteral("收入") : QStringLiteral("支出");
    const QString title = income ? QStringLiteral("收入曲线图") : QStringLiteral("支出曲线图");
    return periodChart(table, 3, title, QStringLiteral("(日期)"), QStringLiteral("(金额)"), {{side, IncomeColor}}, {1});
}

CurveChartData BuildSurplusCurve(const StatisticsTable& table)
{
    return periodChart(table, 2, QStringLiteral("盈余曲线图"), QStringLiteral("日期"), QStringLiteral("金额"),
                       {{QStringLiteral("盈余"), IncomeColor}}, {3});
}

PieLists BuildCategoryPie(const StatisticsTable& table, int row)
{
    PieLists lists;
    if (row < 0 || row >= table.rows.size())
        return lists;
    const bool percentRow = row == table.rows.size() - 1;
    int slices = 0;
    for (int c = 2; c < table.columns.size(); ++c) {
        const double value = table.Number(row, c);
        // A skipped cell uses up no colour number, and the numbering runs on across both lists:
        // 50, 0 and -20 give slices numbered 0 and 1.
        if (std::fabs(value) < 1e-7)
            continue;
        const PieItem slice{table.columns[c].caption, value, percentRow, GetChartColor(slices++)};
        (value > 0 ? lists.first : lists.second).append(slice);
    }
    return lists;
}

PieLists BuildBalancePies(const StatisticsTable& table, const std::function<int(const QString&)>& itemType)
{
    PieLists lists;
    int slices = 0;
    for (int r = 0; r < table.rows.size(); ++r) {
        const StatisticsRow& row = table.rows[r];
        if (row.level != 2)
            continue;
        const int type = itemType(row.key);
        const double value = table.Number(r, 1);
        const PieItem slice{row.cells.value(0), std::fabs(value), false, GetChartColor(slices++)};
        // An asset of 30 and a liability of -30 both go to the first list as 30. A zero balance
        // passes neither test, so it becomes a slice of 0 in the second list.
        const bool liability = type == 7 || type == 8;
        // The sheet shows liabilities negated: a debt is positive, money a card owes back negative.
        (((!liability && value > 0) || (liability && value < 0)) ? lists.first : lists.second).append(slice);
    }
    return lists;
}

} // namespace StatisticsCharts
