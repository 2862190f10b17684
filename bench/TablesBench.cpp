// The tables on the generated book (200 000 vouchers, or --vouchers=N at the same density, the
// kept totals built): the cash item's detail table of 2022 and a balance table of June 2022 (years every book holds)
// (goal for each: under 100 ms).
#include "bench/BenchDatabase.h"
#include "bench/VoucherBook.h"
#include "bookkeeping/BalanceTableBuilder.h"
#include "bookkeeping/DetailTableBuilder.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/VoucherNumber.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

void CashDetailTableOfAYear(benchmark::State& state)
{
    // Made once outside the loop, so the time covers repeated loads into the same builder and not
    // its construction.
    DetailTableBuilder builder(32935);
    for (auto _ : state) {
        // Months are given as year * 100 + month, so 202201 to 202212 spans the twelve months of
        // 2022.
        builder.load(QStringLiteral("101"), VoucherNumber::MonthFirst(202201), VoucherNumber::MonthLast(202212));
        benchmark::DoNotOptimize(builder.rows().size());
    }
    // Read after the loop, so this is the row count of the last load; 0 would mean that the time
    // is that of an empty table.
    state.counters["rows"] = double(builder.rows().size());
}

// Shared body of the two balance benchmarks, which differ only in the view number they pass.
void BalanceTablesOfAMonth(benchmark::State& state, int view)
{
    // The item list is read once before the loop, so its cost stays out of the measured time.
    QList<ItemEntry> items;
    GetItemList(items);
    BalanceTableBuilder builder(view);
    for (auto _ : state) {
        builder.load(items, VoucherNumber::MonthFirst(202206), VoucherNumber::MonthLast(202206));
        benchmark::DoNotOptimize(builder.rows().size());
    }
    state.counters["rows"] = double(builder.rows().size());
}

void CashBalanceTableOfAMonth(benchmark::State& state)
{
    BalanceTablesOfAMonth(state, 32945);
}

void ExpenseBalanceTableOfAMonth(benchmark::State& state)
{
    BalanceTablesOfAMonth(state, 32941);
}

} // namespace

BENCHMARK(CashDetailTableOfAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(CashBalanceTableOfAMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpenseBalanceTableOfAMonth)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const int vouchers = TakeBookArguments(argc, argv);
    QCoreApplication app(argc, argv);
    BenchDatabase database;
    // The order matters: || stops at the first failure, and the kept totals are ensured only after
    // the vouchers are in the database.
    if (!database.ok() || sqlite3_exec(GetDatabaseHandle(), VoucherBookSql(vouchers).constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || !KeptTotals::Ensure()) {
        std::fprintf(stderr, "TablesBench: the book could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
