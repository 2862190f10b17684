// The household property forecast: twenty items projected month by month for fifty years,
// and the table built from the projection. Goal: under 50 ms.
#include "bookkeeping/CBudgetHome.h"
#include "bookkeeping/ForecastTable.h"
#include "foundation/calendar/Clock.h"

#include <benchmark/benchmark.h>

namespace {

// Times the projection of a fixed but varied set of budget items and the building of the forecast
// table from it. twentyItems derives the settings from the item's index, so every run gets the
// same mix, and the benchmark pins the clock to the date the items are built around.
QList<HomeBudgetItem> twentyItems(const CDateTime& today)
{
    QList<HomeBudgetItem> items;
    const int frequencies[] = {HomeBudgetFrequency::Monthly, HomeBudgetFrequency::Quarterly, HomeBudgetFrequency::Yearly};
    for (int i = 0; i < 20; ++i) {
        HomeBudgetItem item;
        item.Content = QStringLiteral("项目%1").arg(i);
        item.TypeID = i < 6 ? HomeBudgetType::Income : i < 18 ? HomeBudgetType::Expense : HomeBudgetType::Inflation;
        item.CashFrequency = frequencies[i % 3];
        item.CashType = item.TypeID == HomeBudgetType::Inflation ? HomeBudgetCash::Rate
                        : i % 4 == 0 && item.TypeID == HomeBudgetType::Expense ? HomeBudgetCash::IncomeShare
                                                                               : HomeBudgetCash::Fixed;
        // Fixed items carry an amount, the others a fraction: item 7 gets 1200, item 8, an income
        // share, 0.03 + 0.01 * 2 = 0.05.
        item.Cash = item.CashType == HomeBudgetCash::Fixed ? 500.0 + 100 * i : 0.03 + 0.01 * (i % 3);
        // Items 1, 6 and 11 start 370, 220 and 70 days before today, item 16 starts 80 days after
        // it.
        if (i % 5 == 1)
            item.StartDate = today.AddDays(-400 + 30 * i);
        if (i % 7 == 2)
            item.EndDate = today.AddDays(3650 + 100 * i);
        if (item.TypeID != HomeBudgetType::Inflation && i % 2 == 0) {
            // Half the index, so that the increase does not simply follow the cash frequency: item
            // 2 has yearly cash and a quarterly increase.
            item.IncreaseFrequency = frequencies[(i / 2) % 3];
            item.IncreaseType = i % 3 == 0 ? 1 : 0;
            item.Increase = item.IncreaseType == 1 ? 0.02 : 10.0;
        }
        items.append(item);
    }
    return items;
}

void BM_FiftyYearForecastOfTwentyItems(benchmark::State& state)
{
    Clock::setNowForTesting(QDateTime(QDate(2030, 2, 10), QTime(9, 0)));
    const CDateTime today(2030, 2, 10);
    const CDateTime end(2080, 12, 31);
    const QList<HomeBudgetItem> items = twentyItems(today);
    const CBudgetHome home([](int, int) { return QList<double>(12, 6000.0); });
    for (auto _ : state) {
        // A fresh copy each time, so no iteration starts from items already projected.
        QList<HomeBudgetItem> projected = items;
        CDateTime start;
        home.Forecast(start, projected, end);
        const ForecastTable table = ForecastTable::Build(projected, start, end, 100000.0, false);
        benchmark::DoNotOptimize(table.rows.size());
    }
    Clock::setNowForTesting(QDateTime());
}
BENCHMARK(BM_FiftyYearForecastOfTwentyItems)->Unit(benchmark::kMillisecond);

} // namespace
