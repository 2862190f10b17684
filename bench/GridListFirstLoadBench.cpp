// The grid list's first load of 100 000 rows of 8 columns in a fresh process, as a view's first
// fill after the program starts: each run is a process of its own (goal: every run of ten under
// 100 ms, not only the median). The rows are made before the timing; the list, its columns and
// its rows are timed.
#include "controls/GridListData.h"
#include "controls/lists/CListWnd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr int kRows = 100000;
QString g_self;

// The child: one load, its nanoseconds on standard output.
int loadOnce(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<LedgerRow> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows.push_back(MakeLedgerRow(i));
    QElapsedTimer timer;
    timer.start();
    CListWnd list;
    list.SetColumnCount(LedgerColumns, true, false);
    for (int col = 0; col < LedgerColumns; ++col)
        list.SetColumn(col, 80, QStringLiteral("列%1").arg(col), 0, true,
                       col == LedgerAmountColumn ? ListColumn::Numeric : ListColumn::Text);
    list.ReserveItems(kRows);
    for (const LedgerRow& r : rows) {
        const int row = list.AddItem();
        for (int col = 0; col < LedgerColumns; ++col)
            list.SetItemText(row, col, r.cells[size_t(col)]);
        list.SetItemDataInt(row, r.key);
    }
    const qint64 nanoseconds = timer.nsecsElapsed();
    std::printf("%lld\n", static_cast<long long>(nanoseconds));
    return list.GetItemCount() == kRows ? 0 : 1;
}

void FirstLoadInAFreshProcess(benchmark::State& state)
{
    double worst = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(g_self, {QStringLiteral("--child")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the child did not load the rows");
            return;
        }
        const double seconds = child.readAllStandardOutput().trimmed().toDouble() / 1e9;
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}
} // namespace

BENCHMARK(FirstLoadInAFreshProcess)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--child") == 0)
        return loadOnce(argc, argv);
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
