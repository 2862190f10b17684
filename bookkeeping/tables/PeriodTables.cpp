/*
 * Lays out period totals as statistics tables. ReadSide fetches one side, the Build functions turn
 * the totals into rows without touching the book, and the Fill functions join the two. Expense
 * totals arrive negative and are turned positive for display. The summary rows depend on each
 * other: the average row reads the sum row back from the table, and the percentages read the
 * average row, so each must be in the table before the next is made.
 */
#include "bookkeeping/PeriodTables.h"

#include "bookkeeping/ItemCache.h"
#include "foundation/calendar/CalendarMath.h"
#include "foundation/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace PeriodTables {
namespace {

constexpr double kZero = 1e-7;

bool isZero(double value)
{
    return std::fabs(value) < kZero;
}

struct PeriodLabel
{
    QString key;
    QString text;
};

// The key and text of each period row: the running month starts at the scope's first month
// (years step by twelve), the running day at the first period's day.
QList<PeriodLabel> periodLabels(const StatisticsScope& scope, int count, const CDateTime& firstStart)
{
    QList<PeriodLabel> labels;
    // A voucher number without its last three digits is the month: 202403001 gives 202403.
    int month = scope.startKey / 1000;
    CDateTime day = firstStart;
    for (int i = 0; i < count; ++i) {
        switch (scope.mode) {
        case StatisticsScope::Years:
            // The running month keeps its month part, which does not show: 202403 gives 2024, then
            // 202503 gives 2025.
            labels.append({QString::number(month / 100), QStringLiteral("%1年").arg(month / 100)});
            month = AddMonthsYM(month, 12);
            break;
        case StatisticsScope::Months:
            labels.append({QString::number(month), QStringLiteral("%1年%2月").arg(month / 100).arg(month % 100)});
            month = AddMonthsYM(month, 1);
            break;
        default:
            // The key is the date as one number, so 15 March 2024 becomes 20240315.
            labels.append({QString::number(day.GetYear() * 10000 + day.GetMonth() * 100 + day.GetDay()),
                           FormatDateText(day)});
            day = day.AddDays(1);
            break;
        }
    }
    return labels;
}

StatisticsColumn periodColumn(int mode)
{
    static const char16_t* const captions[] = {u"年份", u"月份", u"日期"};
    return {QString::fromUtf16(captions[std::clamp(mode, 0, 2)]), 100, StatisticsColumn::Center, false};
}

QString amount(double value)
{
    return FormatDecimal(value, 2);
}

// "平 均 值" from a summed row: every number from column 1 divided by the rows shown.
StatisticsRow averageRow(const StatisticsTable& table, int sumRow, int shownRows)
{
    StatisticsRow row{QString(), {QStringLiteral("平 均 值")}, StatisticsRow::SummaryColor};
    // Column 0 holds the caption. The divisor is the number of rows shown, not of periods in the
    // scope: a sum of 300 over three periods with one hidden gives 150.00.
    for (int c = 1; c < table.columns.size(); ++c) {
        const double value = shownRows > 0 ? table.Number(sumRow, c) / shownRows : 0.0;
        row.cells.append(QString::asprintf("%.2f", shownRows > 0 ? value : 0.0));
    }
    return row;
}

} // namespace

SideTotals ReadSide(bool income, const StatisticsScope& scope)
{
    SideTotals side;
    // Modes 0, 1 and 2 become the period kinds 1, 3 and 5, so this depends on the order of the
    // values in PeriodKind. The clamp keeps other modes inside that range.
    side.items = GetPeriodTotals(income, PeriodKind(std::clamp(int(scope.mode), 0, 2) * 2 + 1), scope.startKey,
                                 scope.endKey, &side.count, &side.firstStart);
    return side;
}

StatisticsTable BuildCategoryTable(bool income, const StatisticsScope& scope, const SideTotals& totals,
                                   const std::function<QString(const QString&)>& itemName)
{
    // Expense totals are negative, because debits count against the positive side; the factor
    // turns them round at the moment of display.
    const double sign = income ? 1.0 : -1.0;
    const int n = std::max(totals.count, 0);
    // The pointers refer to entries of totals.items, so sorting and leaving out columns changes
    // neither the caller's list nor copies any amounts.
    QList<const ItemPeriodTotals*> items;
    for (const ItemPeriodTotals& item : totals.items) {
        const bool empty = std::all_of(item.amounts.begin(), item.amounts.end(), [](double a) { return a == 0.0; });
        if (!(scope.hideEmptyCategories && empty))
            items.append(&item);
    }
    std::sort(items.begin(), items.end(), [](const auto* a, const auto* b) { return a->Item_No < b->Item_No; });
    // A period beyond an item's amounts counts as zero, so items with shorter lists do no harm.
    const auto amountAt = [](const ItemPeriodTotals* item, int i) { return i < item->amounts.size() ? item->amounts[i] : 0.0; };

    StatisticsTable table;
    table.columns.append(periodColumn(scope.mode));
    table.columns.append({QStringLiteral("总额"), 80});
    for (const ItemPeriodTotals* item : items) {
        const QString name = itemName(item->Item_No);
        // Eight units per character with a minimum of 80: a name of 12 characters gets 96, one of
        // 5 gets 80.
        table.columns.append({name, std::max(80, 8 * int(name.size()))});
    }

    const QList<PeriodLabel> labels = periodLabels(scope, n, totals.firstStart);
    int shown = 0;
    for (int i = 0; i < n; ++i) {
        double total = 0.0;
        int used = 0;
        // Runs over all items, also those without a column. The used count keeps a period whose
        // amounts cancel out: 50 and -50 total zero but make two used items, so the row stays.
        for (const ItemPeriodTotals& item : totals.items) {
            const double value = amountAt(&item, i);
            total += value;
            used += isZero(value) ? 0 : 1;
        }
        if (scope.hideEmptyPeriods && used == 0)
            continue;
        StatisticsRow row{labels[i].key, {labels[i].text, amount(sign * total)}};
        for (const ItemPeriodTotals* item : items) {
            const double value = amountAt(item, i);
            row.cells.append(isZero(value) ? QString() : amount(sign * value));
        }
        table.rows.append(row);
        ++shown;
    }

    // The second cell is a placeholder for the grand total, which is known only after the item
    // columns are summed.
    StatisticsRow sums{QString(), {QStringLiteral("累    计"), QString()}, StatisticsRow::SummaryColor};
    double all = 0.0;
    for (const ItemPeriodTotals* item : items) {
        double sum = 0.0;
        // Covers the hidden periods too; they contribute no more than rounding remainders.
        for (int i = 0; i < n; ++i)
            sum += amountAt(item, i);
        all += sign * sum;
        sums.cells.append(amount(sign * sum));
    }
    sums.cells[1] = amount(all);
    table.rows.append(sums);
    const int sumRow = int(table.rows.size()) - 1;
    table.rows.append(averageRow(table, sumRow, shown));

    // Dividing averages gives the same share as dividing sums, since both had the same divisor:
    // 100 of 400 is 0.25. Column 1 is divided by itself. The zero test avoids a division by zero
    // when nothing is shown or the total is nil.
    const double average = table.Number(sumRow + 1, 1);
    StatisticsRow shares{QString(), {QStringLiteral("百 分 比")}, StatisticsRow::SummaryColor};
    for (int c = 1; c < table.columns.size(); ++c)
        shares.cells.append(isZero(average) ? QStringLiteral("0.0%")
                                            : StatisticsTable::Percent(table.Number(sumRow + 1, c) / average));
    table.rows.append(shares);
    return table;
}

StatisticsTable BuildIncomeExpenseTable(const StatisticsScope& scope, const SideTotals& income, const SideTotals& expense)
{
    // The longer side sets the number of rows, and sideSum fills the shorter one up with zeros.
    // The labels below take their first day from that longer side as well.
    const int n = std::max(income.count, expense.count);
    const auto sideSum = [](const SideTotals& side, int i) {
        double sum = 0.0;
        for (const ItemPeriodTotals& item : side.items)
            sum += i < item.amounts.size() ? item.amounts[i] : 0.0;
        return sum;
    };
    StatisticsTable table;
    table.columns = {periodColumn(scope.mode), {QStringLiteral("收入"), 100}, {QStringLiteral("支出"), 100},
                     {QStringLiteral("盈余"), 100}};
    const QList<PeriodLabel> labels =
        periodLabels(scope, n, income.count >= expense.count ? income.firstStart : expense.firstStart);
    double totalIn = 0.0;
    double totalOut = 0.0;
    int shown = 0;
    for (int i = 0; i < n; ++i) {
        const double in = sideSum(income, i);
        // Turned positive here, so the surplus is a plain difference: 500 in and 200 out leave
        // 300.
        const double out = -sideSum(expense, i);
        totalIn += in;
        totalOut += out;
        // Tests the sums of the two sides, so a period whose amounts cancel out within both sides
        // is hidden here, unlike in the category table.
        if (scope.hideEmptyPeriods && isZero(in) && isZero(out))
            continue;
        table.rows.append({labels[i].key, {labels[i].text, amount(in), amount(out), amount(in - out)}});
        ++shown;
    }
    table.rows.append({QString(),
                       {QStringLiteral("合    计"), amount(totalIn), amount(totalOut), amount(totalIn - totalOut)},
                       StatisticsRow::SummaryColor});
    // The sum row has just been appended, so it is the last one when its index is taken.
    table.rows.append(averageRow(table, int(table.rows.size()) - 1, shown));
    return table;
}

StatisticsTable FillCategoryTable(bool income, const StatisticsScope& scope)
{
    return BuildCategoryTable(income, scope, ReadSide(income, scope), [](const QString& code) { return GetItemName(code); });
}

StatisticsTable FillIncomeExpenseTable(const StatisticsScope& scope)
{
    return BuildIncomeExpenseTable(scope, ReadSide(true, scope), ReadSide(false, scope));
}

} // namespace PeriodTables
