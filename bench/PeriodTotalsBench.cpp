// A generated book of 200 000 vouchers over the 20 years 2005-2024 (833 or 834 a month):
// income and expense totals per month of one year and per year of the whole book, and a new
// voucher at the start of a full month, which moves every later voucher of the month.
// The home page's figures of a month and its year too. Goal: each under 50 ms. Opening the book, with the check of every page that finds a damaged
// one before anything is written: under 1 s.
#include "bench/BenchDatabase.h"
#include "bench/VoucherBook.h"
#include "bookkeeping/HomeFinanceTotals.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/PeriodTotals.h"
#include "bookkeeping/VoucherNumber.h"
#include "bookkeeping/VoucherStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kVouchers = 200000;
constexpr int kMonths = 240;


void MonthTotalsOfOneYear(benchmark::State& state)
{
    for (auto _ : state) {
        for (bool income : {true, false}) {
            int count = 0;
            CDateTime start;
            const auto totals = GetPeriodTotals(income, PeriodKind::Months, VoucherNumber::YearFirst(2015),
                                                VoucherNumber::YearLast(2015), &count, &start);
            benchmark::DoNotOptimize(totals.size());
        }
    }
}

void YearTotalsOfTheBook(benchmark::State& state)
{
    for (auto _ : state) {
        for (bool income : {true, false}) {
            int count = 0;
            CDateTime start;
            const auto totals = GetPeriodTotals(income, PeriodKind::Years, VoucherNumber::BookFirst,
                                                VoucherNumber::BookLast, &count, &start);
            benchmark::DoNotOptimize(totals.size());
        }
    }
}

void NewVoucherInAFullMonth(benchmark::State& state)
{
    VoucherHeader header;
    header.Input_Time = CDateTime(2015, 6, 1);
    header.Input_Type = 3;
    header.Person_No = 1;
    const QList<VoucherLine> lines = {{0, QStringLiteral("新增"), QStringLiteral("50401"), 12.5, true},
                                      {1, QStringLiteral("新增"), QStringLiteral("101"), 12.5, false}};
    for (auto _ : state) {
        QString refusal;
        const int number = SaveVoucher(header, lines, 0, &refusal);
        state.PauseTiming();
        if (number == 0 || !RemoveVoucher(number))
            state.SkipWithError("the voucher could not be written");
        state.ResumeTiming();
    }
}

// The home page's finance summary: this month's and this year's figures of a full month.
void HomePageMonthFigures(benchmark::State& state)
{
    for (auto _ : state) {
        const MonthTotals totals = LoadMonthTotals(201506);
        benchmark::DoNotOptimize(totals.income.size() + totals.expense.size());
    }
}

void OpenAndCheckTheBook(benchmark::State& state)
{
    for (auto _ : state) {
        CloseDatabase();
        if (!OpenDatabase(0))
            state.SkipWithError("the book could not be opened");
    }
    QFileInfo info(GetDatabaseFilePath());
    state.counters["MB"] = double(info.size()) / (1024 * 1024);
}

} // namespace

BENCHMARK(OpenAndCheckTheBook)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthTotalsOfOneYear)->Unit(benchmark::kMillisecond);
BENCHMARK(YearTotalsOfTheBook)->Unit(benchmark::kMillisecond);
BENCHMARK(NewVoucherInAFullMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(HomePageMonthFigures)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchDatabase database;
    if (!database.ok() || sqlite3_exec(GetDatabaseHandle(), kGenerateVoucherBook, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "PeriodTotalsBench: the book could not be made\n");
        return 1;
    }
    // The generated book was written before the kept totals existed: they are summed once here,
    // as on the first open of such a database.
    if (!KeptTotals::Ensure()) {
        std::fprintf(stderr, "PeriodTotalsBench: the kept totals could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
