// A generated book of 200 000 vouchers over the 20 years 2005-2024 (833 or 834 a month):
// income and expense totals per month of one year and per year of the whole book, and a new
// voucher at the start of a full month, which moves every later voucher of the month.
// The home page's figures of a month and its year too. Goal: each under 50 ms. Opening the book, with the check of every page that finds a damaged
// one before anything is written: under 1 s.
#include "bench/BenchDatabase.h"
#include "bookkeeping/HomeFinanceTotals.h"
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

// Headers and lines made by the database itself: voucher i lies in month i % 240 from January
// 2005, days spread over the month in number order; two in five are income (salary, bonus),
// the rest expenses (meals, transport ...), paid in or out in cash or from the bank.
const char* const kGenerate = R"(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999),
v(i, month, seq, per) AS (
  SELECT i, i % 240, i / 240 + 1, CASE WHEN i % 240 < 200000 % 240 THEN 200000 / 240 + 1 ELSE 200000 / 240 END FROM n)
INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No)
SELECT ((2005 + month / 12) * 100 + month % 12 + 1) * 1000 + seq,
       printf('%04d-%02d-%02d', 2005 + month / 12, month % 12 + 1, 1 + (seq - 1) * 28 / per),
       CASE WHEN i % 5 < 2 THEN 2 ELSE 3 END, 1
FROM v;
INSERT INTO Detail_Voucher (Voucher_No, Line_No, Content, Item_No, Cash, IsDebit)
SELECT Voucher_No, 0, '生成',
       CASE WHEN Input_Type = 2 THEN (CASE WHEN Voucher_No % 2 = 0 THEN '501' ELSE '50502' END)
            ELSE '5040' || (1 + Voucher_No % 5) END,
       10 + (Voucher_No % 997) * 0.37, CASE WHEN Input_Type = 2 THEN 0 ELSE 1 END
FROM Voucher;
INSERT INTO Detail_Voucher (Voucher_No, Line_No, Content, Item_No, Cash, IsDebit)
SELECT Voucher_No, 1, '生成', CASE WHEN Voucher_No % 3 = 0 THEN '10201' ELSE '101' END,
       10 + (Voucher_No % 997) * 0.37, CASE WHEN Input_Type = 2 THEN 1 ELSE 0 END
FROM Voucher;
COMMIT;
)";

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
    if (!database.ok() || sqlite3_exec(GetDatabaseHandle(), kGenerate, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "PeriodTotalsBench: the book could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
