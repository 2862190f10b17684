// The first view of a kind after logon against the same view opened again, each run in a fresh
// process on a generated book (`--vouchers=N`, default 200 000; its kept totals built; today is
// 15 June 2022): the child starts, opens the book, logs on through the frame to the home page,
// waits for the complete home page, then opens the view (first), goes home and opens it again
// (again). The figures are the first
// view's time and its ratio to the second. Goal: the ratio under 1.3.
#include "bench/BenchDatabase.h"
#include "bench/FrameSettle.h"
#include "bench/VoucherBook.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/calendar/Clock.h"
#include "shell/CCtrlWndMain.h"
#include "shell/CHomeWnd.h"
#include "shell/CMainFrame.h"
#include "shell/PanelCommands.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QString g_self;

void waitForHomePage(CMainFrame& frame)
{
    WaitForLastHomeStage(frame);
}

void openView(CMainFrame& frame, const char* view)
{
    if (std::strcmp(view, "balance") == 0)
        frame.ExecuteCommand(32945); // this month's balance table
    else
        frame.OpenViewStep(32935, {QStringLiteral("101")}, {202201000, 202212999}); // cash detail table of 2022
}

// The child: prints the nanoseconds of the first and the second opening of the view.
int child(int argc, char** argv, const char* view)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Clock::setNowForTesting(QDateTime(QDate(2022, 6, 15), QTime(9, 0)));
    MessageBoxScript boxes;
    boxes.answerAlways(IDCANCEL);
    SettingsStore::setFileForTesting(QString::fromLocal8Bit(qgetenv("COTEKEEP_HOME")) + QStringLiteral("/settings.ini"));
    if (!OpenDatabase(0))
        return 1;
    CMainFrame frame;
    RegisterBookkeepingModule(frame.Modules());
    frame.resize(1280, 800);
    frame.show();
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    DrainAndPaint(frame);
    waitForHomePage(frame);
    qint64 times[2] = {0, 0};
    for (qint64& time : times) {
        QElapsedTimer timer;
        timer.start();
        openView(frame, view);
        DrainAndPaint(frame);
        time = timer.nsecsElapsed();
        frame.ExecuteCommand(PanelCommands::Home);
        DrainAndPaint(frame);
        waitForHomePage(frame);
    }
    std::printf("%lld %lld\n", static_cast<long long>(times[0]), static_cast<long long>(times[1]));
    std::fflush(stdout);
    frame.EndUserSession();
    CloseDatabase();
    return 0;
}

void FirstView(benchmark::State& state, const char* view)
{
    std::vector<double> ratios;
    for (auto _ : state) {
        QProcess run;
        run.start(g_self, {QStringLiteral("--child"), QString::fromLatin1(view)});
        if (!run.waitForFinished(60000) || run.exitCode() != 0) {
            state.SkipWithError("the child did not show the view");
            return;
        }
        const QList<QByteArray> figures = run.readAllStandardOutput().trimmed().split(' ');
        const double first = figures.value(0).toDouble() / 1e9;
        const double again = figures.value(1).toDouble() / 1e9;
        state.SetIterationTime(first);
        ratios.push_back(again > 0 ? first / again : 0);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["median_ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return child(argc, argv, argv[2]);
    }
    const int vouchers = TakeBookArguments(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    BenchDatabase database;
    if (!database.ok() || sqlite3_exec(GetDatabaseHandle(), VoucherBookSql(vouchers).constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || !KeptTotals::Ensure()) {
        std::fprintf(stderr, "FirstViewBench: the book could not be made\n");
        return 1;
    }
    CloseDatabase();
    for (const char* view : {"balance", "detail"})
        benchmark::RegisterBenchmark((std::string("FirstView/") + view).c_str(),
                                     [view](benchmark::State& state) { FirstView(state, view); })
            ->UseManualTime()
            ->Iterations(7)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
