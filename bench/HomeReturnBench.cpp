// Returning to the home page from a view, as the user does between two tasks, on a generated
// book (`--vouchers=N`, default 200 000; today is 15 June 2022) with every module of the
// program: from the command to the complete page painted (all its stages). The ledger's month
// is shown before each return; "again" returns twice with nothing changed between, "changed"
// books a voucher of today first. Goal: under 20 ms.
#include "app/ProgramModules.h"
#include "bench/BenchDatabase.h"
#include "bench/FrameSettle.h"
#include "bench/VoucherBook.h"
#include "bookkeeping/KeptTotals.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/calendar/Clock.h"
#include "shell/CCtrlWndMain.h"
#include "shell/CHomeWnd.h"
#include "shell/CMainFrame.h"
#include "shell/PanelCommands.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdio>
#include <memory>

namespace {

CMainFrame* g_frame = nullptr;

bool goHome()
{
    g_frame->ExecuteCommand(PanelCommands::Home);
    return WaitForHomePage(*g_frame);
}

void ReturnHome(benchmark::State& state, bool change)
{
    for (auto _ : state) {
        g_frame->ExecuteCommand(32900); // the ledger's month
        DrainAndPaint(*g_frame);
        if (change
            && sqlite3_exec(GetDatabaseHandle(),
                            "UPDATE Detail_Voucher SET Cash = Cash + 1 WHERE Voucher_No = 202206001", nullptr,
                            nullptr, nullptr)
                   != SQLITE_OK) {
            state.SkipWithError("the book could not be changed");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        if (!goHome()) {
            state.SkipWithError("the home page did not complete");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int vouchers = TakeBookArguments(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Clock::setNowForTesting(QDateTime(QDate(2022, 6, 15), QTime(9, 0)));
    MessageBoxScript boxes;
    boxes.answerAlways(IDCANCEL);
    BenchDatabase database;
    if (!database.ok() || sqlite3_exec(GetDatabaseHandle(), VoucherBookSql(vouchers).constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || !KeptTotals::Ensure()) {
        std::fprintf(stderr, "HomeReturnBench: the book could not be made\n");
        return 1;
    }
    // The program's festivals beside the book, as the program has them (not the daily tips: their
    // dialog would wait for the user).
    const QDir built(QCoreApplication::applicationDirPath() + QStringLiteral("/Config"));
    const QDir home(QString::fromLocal8Bit(qgetenv("COTEKEEP_HOME")) + QStringLiteral("/Config"));
    QDir().mkpath(home.path());
    QFile::copy(built.filePath(QStringLiteral("Festival.xml")), home.filePath(QStringLiteral("Festival.xml")));
    auto frame = std::make_unique<CMainFrame>();
    g_frame = frame.get();
    RegisterProgramModules(frame->Modules());
    frame->resize(1280, 800);
    frame->show();
    g_frame->SetRequestedUser(1);
    g_frame->StartUserSession();
    DrainAndPaint(*g_frame);
    goHome();

    for (const bool change : {false, true})
        benchmark::RegisterBenchmark(change ? "ReturnHome/changed" : "ReturnHome/again",
                                     [change](benchmark::State& state) { ReturnHome(state, change); })
            ->UseManualTime()
            ->Iterations(15)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frame->EndUserSession();
    frame.reset();
    return 0;
}
