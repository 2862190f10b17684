/*
 * Turns projected items into display rows: an opening balance, then a row per month from the
 * current one. Items are split into money items, which feed the surplus, and inflation rates,
 * which feed a price factor. The running balance and the factor carry over from row to row, so the
 * rows must be built in order.
 */
#include "ForecastTable.h"

#include "foundation/calendar/CalendarMath.h"
#include "foundation/calendar/Clock.h"

#include <cmath>

namespace {
constexpr double kZero = 1e-7;

QString amountText(double value)
{
    return QString::asprintf("%.2f", value);
}
} // namespace

ForecastTable ForecastTable::Build(const QList<HomeBudgetItem>& items, const CDateTime& start, const CDateTime& end,
                                   double opening, bool details)
{
    // These pointers refer into `items`, which must stay unchanged while the table is built.
    QList<const HomeBudgetItem*> money;
    QList<const HomeBudgetItem*> rates;
    for (const HomeBudgetItem& item : items)
        (item.TypeID == HomeBudgetType::Inflation ? rates : money).append(&item);

    ForecastTable table;
    table.columns.append({QStringLiteral("日期"), 100});
    if (details) {
        for (const HomeBudgetItem* item : money)
            table.columns.append({item->Content, 120});
    } else {
        table.columns.append({QStringLiteral("收入"), 100});
        table.columns.append({QStringLiteral("支出"), 100});
    }
    for (const char16_t* caption : {u"盈余", u"盈余累计", u"实际购买力"})
        table.columns.append({QString::fromUtf16(caption), 100});
    // The last three columns are addressed backwards from the width, so the same code serves both
    // layouts.
    const int width = int(table.columns.size());

    CDateTime month = CDateTime::FromQDateTime(Clock::now()).DatePart();
    MoveToMonthEnd(month);
    // The index of this month in each `monthly` list: 2 when the projection starts in March and it
    // is now May.
    const int offset = GetMonthsBetweenDates(start, month, false);
    // Counts the end month too. Without items nothing shortens this count, and the months appear
    // with a surplus of 0.
    int count = GetMonthsBetweenDates(month, end, false) + 1;
    // Only the months the projection holds.
    for (const HomeBudgetItem& item : items)
        count = qMin(count, int(item.monthly.size()) - offset);
    // A projection starting after this month would give negative indexes, so only the opening row
    // remains.
    if (offset < 0)
        count = 0;

    QStringList openingRow(width);
    openingRow[0] = QStringLiteral("期初财产余额");
    openingRow[width - 2] = amountText(opening);
    openingRow[width - 1] = amountText(opening);
    table.rows.append(openingRow);

    double accumulated = opening;
    double factor = 1.0;
    for (int i = 0; i < count; ++i) {
        const int k = offset + i;
        QStringList row(width);
        row[0] = month.Format(QStringLiteral("%Y-%m-%d"));
        double income = 0.0;
        double expense = 0.0;
        for (int c = 0; c < money.size(); ++c) {
            const double value = money[c]->monthly[k];
            (value > 0 ? income : expense) += value;
            // Detail columns were added in the order of `money`, so item c belongs in column 1 + c
            // after the date. The sign is dropped here; only the surplus shows the direction.
            if (details && std::fabs(value) >= kZero)
                row[1 + c] = amountText(std::fabs(value));
        }
        if (!details) {
            if (income > kZero)
                row[1] = amountText(income);
            if (expense < -kZero)
                row[2] = amountText(-expense);
        }
        double rate = 0.0;
        for (int r = 0; r < rates.size(); ++r) {
            const double value = rates[r]->monthly[k];
            // The first rate counts even when it is 0 or negative, while later ones replace it
            // only when positive: 0.03, 0, 0.05 gives 0.05.
            if (r == 0 || value > 0)
                rate = value;
        }
        // Expense is already negative, so adding it subtracts.
        accumulated += income + expense;
        // A rate of -100 % or less would wipe out or flip the price level: it is left out.
        if (rate > -1.0)
            factor *= std::pow(1.0 + rate, 1.0 / 12.0);
        row[width - 3] = amountText(income + expense);
        row[width - 2] = amountText(accumulated);
        // The factor grows by the twelfth root of the yearly rate: after twelve months at 0.03 it
        // is 1.03, and 10300 is shown as 10000.
        row[width - 1] = amountText(accumulated / factor);
        table.rows.append(row);
        AddMonthsToDate(month, 1, false);
    }
    return table;
}
