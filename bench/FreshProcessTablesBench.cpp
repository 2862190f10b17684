// A question asked of the generated book (200 000 vouchers, or --vouchers=N at the same density,
// its kept totals built) by a fresh process, as a command-line report would: the process starts,
// opens the book, builds the income and expense totals of each month of 2024, or the cash item's
// detail table of 2024, and ends. Timed from the start of the process to its end, each run in a
// fresh process; the child's own figure for the open and the build is the counter "in_process_ms".
// Goal: each under 0.25 s.
#include "bench/BenchDatabase.h"
#include "bench/VoucherBook.h"
#include "bookkeeping/DetailTableBuilder.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/PeriodTotals.h"
#include "bookkeeping/VoucherNumber.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdio>

namespace {
constexpr double kGoalSeconds = 0.25;
constexpr int kYear = 2024;

QString g_self;
QString g_bookFolder;

void RunChild(benchmark::State& state, const QString& question)
{
    double inProcess = 0;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("COTEKEEP_HOME"), g_bookFolder);
        child.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        child.start(g_self, {QStringLiteral("--ask"), question});
        const bool finished = child.waitForFinished(60000);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError(("the child did not answer: " + child.readAllStandardError()).constData());
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.value(1).toInt() == 0) {
            state.SkipWithError("the child built no rows");
            return;
        }
        inProcess = std::max(inProcess, figures.value(0).toDouble() / 1e6);
        state.SetIterationTime(seconds);
    }
    state.counters["in_process_ms_max"] = inProcess;
    state.counters["goal_s"] = kGoalSeconds;
}

void MonthTotalsOfAYear(benchmark::State& state)
{
    RunChild(state, QStringLiteral("months"));
}

void CashDetailTableOfAYear(benchmark::State& state)
{
    RunChild(state, QStringLiteral("detail"));
}

// The child: opens the book of COTEKEEP_HOME, answers, prints the nanoseconds of the open and
// the build and the number of rows built, and closes the book as a finished run does.
int answerOnce(int argc, char** argv)
{
    QElapsedTimer timer;
    timer.start();
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (!OpenDatabase(0))
        return 1;
    const int first = VoucherNumber::YearFirst(kYear);
    const int last = VoucherNumber::YearLast(kYear);
    qsizetype rows = 0;
    if (qstrcmp(argv[2], "months") == 0) {
        for (bool income : {true, false}) {
            int count = 0;
            CDateTime start;
            rows += GetPeriodTotals(income, PeriodKind::Months, first, last, &count, &start).size();
        }
    } else {
        DetailTableBuilder builder(32935);
        builder.load(QStringLiteral("101"), first, last);
        rows = builder.rows().size();
    }
    const qint64 nanoseconds = timer.nsecsElapsed();
    std::printf("%lld %lld\n", static_cast<long long>(nanoseconds), static_cast<long long>(rows));
    std::fflush(stdout);
    CloseDatabase();
    return 0;
}
} // namespace

BENCHMARK(MonthTotalsOfAYear)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(CashDetailTableOfAYear)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--ask") == 0)
        return answerOnce(argc, argv);

    // --vouchers=N: the generated book's size (default 200 000, at the same density per month).
    const int vouchers = TakeBookArguments(argc, argv);
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    BenchDatabase book; // made, and its kept totals built, before anything is timed
    g_bookFolder = QString::fromLocal8Bit(qgetenv("COTEKEEP_HOME"));
    if (!book.ok() || sqlite3_exec(GetDatabaseHandle(), VoucherBookSql(vouchers).constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || !KeptTotals::Ensure()) {
        std::fprintf(stderr, "FreshProcessTablesBench: the book could not be made\n");
        return 1;
    }
    CloseDatabase();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
