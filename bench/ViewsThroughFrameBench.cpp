// The views as the user waits for them, on a generated book (`--vouchers=N`, default 200 000,
// about 833 vouchers a month ending in December 2024; today is 15 June 2022): the frame opens
// the view as its menu or a history step does, the events are drained and the frame painted.
// "Warm": after the home page, with the book's pages read before; "cold": the first view after a
// fresh open of the book and a new logon. Run one size per process.
// `--lines` times the views summing every earlier line instead, for comparison.
// Goals at 200 000 (warm): ledger year under 150 ms, year detail table under 60 ms, month
// balance table under 50 ms, the first statistics view after logon under 100 ms; cold under
// twice warm; at 400 000 within 20 % of 50 000; a new voucher within 20 ms with the month shown
// and within 30 ms with the year (medians of single saves: a save now and then also copies the
// log into the book); a new voucher before the month shown reads the widened range once.
#include "bench/BenchDatabase.h"
#include "bench/FrameSettle.h"
#include "bench/VoucherBook.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CChargeUp.h"
#include "bookkeeping/ui/LedgerCommands.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/calendar/Clock.h"
#include "shell/CMainFrame.h"
#include "shell/PanelCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

CMainFrame* g_frame = nullptr;

void logOn()
{
    g_frame->SetRequestedUser(1);
    g_frame->StartUserSession();
    DrainAndPaint(*g_frame);
}

// A fresh open of the book: the page cache and the item cache start empty.
void reopenAndLogOn()
{
    g_frame->EndUserSession();
    DrainAndPaint(*g_frame);
    CloseDatabase();
    ClearItemCache();
    OpenDatabase(0);
    logOn();
}

void run(benchmark::State& state, const std::function<void()>& open, bool cold)
{
    for (auto _ : state) {
        if (cold) {
            reopenAndLogOn();
        } else {
            open(); // the book's pages of this view read once before
            g_frame->ExecuteCommand(PanelCommands::Home);
            DrainAndPaint(*g_frame);
        }
        QElapsedTimer timer;
        timer.start();
        open();
        DrainAndPaint(*g_frame);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!g_frame->CurrentPanel()) {
            state.SkipWithError("no view opened");
            return;
        }
    }
}

void LedgerYear()
{
    g_frame->OpenViewStep(32900, {}, {4, 202201000, 202212999, 0});
}

void LedgerMonth()
{
    g_frame->ExecuteCommand(32900);
}

void CashDetailTableYear()
{
    g_frame->OpenViewStep(32935, {QStringLiteral("101")}, {202201000, 202212999});
}

void BalanceTableMonth()
{
    g_frame->ExecuteCommand(32945);
}

void StatisticsMonths()
{
    g_frame->ExecuteCommand(32920);
}

// June 2022 alone, whatever range the step before left.
void LedgerJuneAlone()
{
    g_frame->OpenViewStep(32900, {}, {4, 202206000, 202206999, 0});
}

// A new expense of 10 June 2022 (or of `month`) typed into the entry dialog with the ledger of
// the month or the year shown: from OK to the updated list painted. An expense of May with June
// shown widens the list to May and June.
void NewVoucher(benchmark::State& state, void (*showLedger)(), int month = 6)
{
    for (auto _ : state) {
        showLedger();
        DrainAndPaint(*g_frame);
        QElapsedTimer timer;
        DialogScript dialogs;
        dialogs.next([&timer, month](COwnDialog& dialog) {
            auto& entry = static_cast<CChargeUp&>(dialog);
            entry.Radio(1)->click();
            entry.ContentField()->setText(QStringLiteral("午饭"));
            entry.Amount1Field()->setText(QStringLiteral("30"));
            entry.DateField()->SetDate(CDateTime(2022, month, 10));
            timer.start();
            entry.OkButton()->click();
        });
        g_frame->ExecuteCommand(LedgerCommands::NewEntryCommand);
        DrainAndPaint(*g_frame);
        if (dialogs.ran().size() != 1 || !timer.isValid()) {
            state.SkipWithError("the entry dialog did not run");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

void Register(const char* name, void (*open)())
{
    for (bool cold : {false, true}) {
        benchmark::RegisterBenchmark((std::string(name) + (cold ? "/cold" : "/warm")).c_str(),
                                     [open, cold](benchmark::State& state) { run(state, open, cold); })
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    bool lines = false;
    const int vouchers = TakeBookArguments(argc, argv, "--lines", &lines);
    // --lines: the views sum the lines as they did before the kept totals served them.
    KeptTotals::SetUnusedForTesting(lines);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Clock::setNowForTesting(QDateTime(QDate(2022, 6, 15), QTime(9, 0)));
    MessageBoxScript boxes;
    boxes.answerAlways(IDCANCEL);
    BenchDatabase database;
    QElapsedTimer made;
    made.start();
    // The kept totals are built as the logon's upgrade step builds them.
    if (!database.ok() || sqlite3_exec(GetDatabaseHandle(), VoucherBookSql(vouchers).constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || !KeptTotals::Ensure()) {
        std::fprintf(stderr, "ViewsThroughFrameBench: the book could not be made\n");
        return 1;
    }
    std::fprintf(stderr, "book of %d vouchers made in %.1f s\n", vouchers, made.nsecsElapsed() / 1e9);
    auto frame = std::make_unique<CMainFrame>();
    g_frame = frame.get();
    RegisterBookkeepingModule(frame->Modules());
    frame->resize(1280, 800);
    frame->show();
    logOn();

    Register("LedgerYear", &LedgerYear);
    Register("LedgerMonth", &LedgerMonth);
    Register("CashDetailTableYear", &CashDetailTableYear);
    Register("BalanceTableMonth", &BalanceTableMonth);
    Register("StatisticsMonths", &StatisticsMonths);
    for (const auto& [name, show] : {std::pair{"NewVoucherMonthShown", &LedgerMonth}, std::pair{"NewVoucherYearShown", &LedgerYear}})
        benchmark::RegisterBenchmark(name, [show = show](benchmark::State& state) { NewVoucher(state, show); })
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(21)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NewVoucherBeforeTheMonthShown",
                                 [](benchmark::State& state) { NewVoucher(state, &LedgerJuneAlone, 5); })
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frame->EndUserSession();
    frame.reset();
    return 0;
}
