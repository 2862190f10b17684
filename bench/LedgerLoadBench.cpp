// The ledger rows of the income and expense view on the generated book of 200 000 vouchers,
// built and shown in the ledger's list: one month (goal: under 50 ms) and a whole year (under
// 300 ms). And the entry search over the whole book: a text in the entries' descriptions
// (under 200 ms), a text that every entry holds narrowed by an amount tested in code, and a
// rare text with an amount that nearly every entry passes (under 100 ms at 400 000).
// `--vouchers=N` makes a book of N vouchers at the same density.
#include "bench/BenchDatabase.h"
#include "bench/VoucherBook.h"
#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/LedgerColumns.h"
#include "bookkeeping/LedgerModel.h"
#include "bookkeeping/VoucherNumber.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "controls/lists/CListWnd.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

void LoadRange(benchmark::State& state, int firstMonth, int lastMonth)
{
    LedgerModel model(AccountCommand::IncomeExpense);
    CListWnd list;
    const QList<LedgerColumn> columns = GetLedgerColumns(AccountCommand::IncomeExpense, false);
    list.SetColumnCount(int(columns.size()), false, true);
    for (int c = 0; c < columns.size(); ++c)
        list.SetColumn(c, columns.at(c).width, columns.at(c).caption);
    for (auto _ : state) {
        model.load(VoucherNumber::MonthFirst(firstMonth), VoucherNumber::MonthLast(lastMonth));
        list.DeleteAllItems();
        CCtrlWndAccountEasy::ShowRows(&list, model.rows());
        benchmark::DoNotOptimize(list.GetItemCount());
    }
    state.counters["rows"] = double(model.rows().size());
}

// The 240 bills among the generated entries (the 7th of every month) that the search finds.
constexpr const char* kMarkBills = "UPDATE Detail_Voucher SET Content = '生成电费' WHERE Voucher_No % 1000 = 7";

void Search(benchmark::State& state, const SearchCriteria& criteria)
{
    LedgerModel model(AccountCommand::IncomeExpense, true);
    model.setSearchCriteria(criteria);
    CListWnd list;
    const QList<LedgerColumn> columns = GetLedgerColumns(AccountCommand::IncomeExpense, true);
    list.SetColumnCount(int(columns.size()), false, true);
    for (int c = 0; c < columns.size(); ++c)
        list.SetColumn(c, columns.at(c).width, columns.at(c).caption);
    for (auto _ : state) {
        model.load(0, 0);
        list.DeleteAllItems();
        CCtrlWndAccountEasy::ShowRows(&list, model.rows());
        benchmark::DoNotOptimize(list.GetItemCount());
    }
    state.counters["rows"] = double(model.rows().size());
}

void ContentSearchOverTheWholeBook(benchmark::State& state)
{
    SearchCriteria criteria;
    criteria.useContent = true;
    criteria.content = QStringLiteral("电费");
    Search(state, criteria);
}

void ContentAndAmountSearchOverTheWholeBook(benchmark::State& state)
{
    SearchCriteria criteria;
    criteria.useContent = true;
    criteria.content = QStringLiteral("生成");
    criteria.useAmount = true;
    criteria.comparison = AmountBetween;
    criteria.amount1 = 100.0;
    criteria.amount2 = 101.0;
    Search(state, criteria);
}

void RareTextBroadAmountSearchOverTheWholeBook(benchmark::State& state)
{
    SearchCriteria criteria;
    criteria.useContent = true;
    criteria.content = QStringLiteral("电费");
    criteria.useAmount = true;
    criteria.comparison = AmountGreater;
    criteria.amount1 = 1.0;
    Search(state, criteria);
}

void OneMonthOfIncomeAndExpense(benchmark::State& state)
{
    LoadRange(state, 201506, 201506);
}

void OneYearOfIncomeAndExpense(benchmark::State& state)
{
    LoadRange(state, 201501, 201512);
}

} // namespace

BENCHMARK(OneMonthOfIncomeAndExpense)->Unit(benchmark::kMillisecond);
BENCHMARK(OneYearOfIncomeAndExpense)->Unit(benchmark::kMillisecond);
BENCHMARK(ContentSearchOverTheWholeBook)->Unit(benchmark::kMillisecond);
BENCHMARK(ContentAndAmountSearchOverTheWholeBook)->Unit(benchmark::kMillisecond);
BENCHMARK(RareTextBroadAmountSearchOverTheWholeBook)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const int vouchers = TakeBookArguments(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchDatabase database;
    if (!database.ok() || sqlite3_exec(GetDatabaseHandle(), VoucherBookSql(vouchers).constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(GetDatabaseHandle(), kMarkBills, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "LedgerLoadBench: the book could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
