// The main program's start, each run in a fresh process as a user starts it: from the process's
// start to its logon dialog (on the user database the build makes, and on the generated book of
// 200 000 vouchers, or as many as --vouchers=N asks), and from the logon to a complete home page on that book, with the resident
// memory of the process once the home page shows (RSS_MB) and once its last stage is drawn and
// the program's idle work after it done (RSS_settled_MB). The home page's month is the book's
// last, so its figures are read from a full month and year.
// Goals: each time under 0.5 s; resident memory after the logon under 120 MB; the start to the
// logon dialog on the book under 0.3 s at 200 000 vouchers and under 0.4 s at 400 000. The first
// logon builds the book's kept totals: its time is the counter first_logon_s (goal under 1.5 s).
#include "app/ProgramModules.h"
#include "bench/BenchDatabase.h"
#include "bench/FrameSettle.h"
#include "bench/VoucherBook.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/OpenMarker.h"
#include "shell/CCotekeepApp.h"
#include "shell/CCtrlWndMain.h"
#include "shell/CHomeWnd.h"
#include "shell/CMainFrame.h"
#include "shell/CUserLogon.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr double kGoalSeconds = 0.5;
constexpr double kGoalResidentMB = 120;

QString g_self;
QString g_newFolder;  // the program folder as the build makes it
QString g_bookFolder; // the same with the generated book as the user database

// Resident memory of this process in MB, from /proc.
double residentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// Drops the file's pages from the system's cache, as after a reboot (no dirty page is left: the
// program that wrote it has ended).
bool dropFromCache(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ::fdatasync(file.handle()) == 0 && ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED) == 0;
}

// The program's files beside it, without the programs and, when asked, without its databases.
bool copyProgramFiles(const QString& from, const QString& to, bool databases)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (file.isExecutable() || (!databases && file.suffix() == QLatin1String("mdb")))
            continue;
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file.filePath());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file.filePath(), target))
            return false;
    }
    return true;
}

QProcessEnvironment programEnvironment(const QString& folder, const QTemporaryDir& runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("COTEKEEP_HOME"), folder);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("config")));
    env.remove(QStringLiteral("BRAMBLECOTE_TEST_ANSWER"));
    return env;
}

// Seconds from the start of the program on `folder` to the first window it shows (the page
// check's wait window or the logon dialog) and to its logon dialog; the program is killed there.
// Negative when the logon dialog did not show.
struct StartTimes
{
    double firstWindow = -1;
    double logonDialog = -1;
};

StartTimes startToLogonDialog(const QString& folder)
{
    QTemporaryDir runtime;
    QProcess program;
    QProcessEnvironment env = programEnvironment(folder, runtime);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("cotekeep.startup.debug=true"));
    program.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(COTEKEEP_PROGRAM), {});
    QByteArray log;
    StartTimes times;
    QDeadlineTimer deadline(60000);
    while (!log.contains("logon dialog shown") && program.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        program.waitForReadyRead(5);
        log += program.readAllStandardError();
        if (times.firstWindow < 0 && (log.contains("page check window shown") || log.contains("logon dialog shown")))
            times.firstWindow = double(timer.nsecsElapsed()) / 1e9;
    }
    if (log.contains("logon dialog shown"))
        times.logonDialog = double(timer.nsecsElapsed()) / 1e9;
    program.kill();
    program.waitForFinished(5000);
    return times;
}

// The run before was killed at its logon dialog, which leaves its open marker as an exit that
// did not finish would: it is forgotten, or left as an unfinished exit whose open reads every page.
void leaveEarlierExit(const QString& folder, bool finished)
{
    const QString database = folder + QStringLiteral("/Larkmere.mdb");
    OpenMarker::Forget(OpenMarker::LeftBehind(database));
    if (!finished)
        QFile(OpenMarker::PathFor(database, 99999999)).open(QIODevice::WriteOnly);
}

void StartToLogonDialog(benchmark::State& state)
{
    const QString folder = state.range(0) == 0 ? g_newFolder : g_bookFolder;
    for (auto _ : state) {
        // A user's earlier exit finished (books 0 and 1), or did not (book 2).
        leaveEarlierExit(folder, state.range(0) != 2);
        const StartTimes times = startToLogonDialog(folder);
        if (times.logonDialog < 0) {
            state.SkipWithError("the logon dialog did not show");
            return;
        }
        state.SetIterationTime(times.logonDialog);
    }
    state.counters["goal_s"] = kGoalSeconds;
}

// After an exit that did not finish, with the book in the system's cache (cache:1) or out of it
// (cache:0): from the start to the first window the user sees, the page check's wait window or
// the logon dialog (goal under 0.3 s); the counter to_logon_s is the time to the logon dialog.
void StartAfterUnfinishedExitToFirstWindow(benchmark::State& state)
{
    double toLogon = 0;
    for (auto _ : state) {
        leaveEarlierExit(g_bookFolder, false);
        if (state.range(0) == 0 && !dropFromCache(g_bookFolder + QStringLiteral("/Larkmere.mdb"))) {
            state.SkipWithError("the book could not be dropped from the system's cache");
            return;
        }
        const StartTimes times = startToLogonDialog(g_bookFolder);
        if (times.logonDialog < 0) {
            state.SkipWithError("the logon dialog did not show");
            return;
        }
        toLogon += times.logonDialog;
        state.SetIterationTime(times.firstWindow);
    }
    state.counters["to_logon_s"] = benchmark::Counter(toLogon, benchmark::Counter::kAvgIterations);
    state.counters["goal_s"] = 0.3;
}

void LogonToHomePage(benchmark::State& state)
{
    double resident = 0;
    double settled = 0; // the same once the home page is complete and the program idle
    double first = -1; // the logon that builds the kept totals
    for (auto _ : state) {
        QTemporaryDir runtime;
        QProcess child;
        child.setProcessEnvironment(programEnvironment(g_bookFolder, runtime));
        child.start(g_self, {QStringLiteral("--logon"), runtime.path()});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError(("the logon did not reach the home page: " + child.readAllStandardError()).constData());
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        state.SetIterationTime(figures.value(0).toDouble() / 1e9);
        if (first < 0)
            first = figures.value(0).toDouble() / 1e9;
        resident = std::max(resident, figures.value(1).toDouble());
        settled = std::max(settled, figures.value(2).toDouble());
    }
    state.counters["RSS_MB"] = resident;
    state.counters["RSS_settled_MB"] = settled;
    state.counters["first_logon_s"] = first;
    state.counters["goal_s"] = kGoalSeconds;
    state.counters["goal_RSS_MB"] = kGoalResidentMB;
}

// The child: logs on to the book as its administrator and prints the nanoseconds from the
// logon to the complete home page and the resident megabytes then.
int logOnOnce(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Clock::setNowForTesting(QDateTime(QDate(2024, 12, 16), QTime(9, 0)));
    MessageBoxScript boxes;
    boxes.answerAlways(IDCANCEL);
    DialogScript dialogs;
    QElapsedTimer timer;
    dialogs.next([&timer](COwnDialog& dialog) {
        timer.start();
        static_cast<CUserLogon&>(dialog).Logon();
    });
    CCotekeepApp app(QStringLiteral("startup-bench"), QString::fromLocal8Bit(argv[2]));
    app.SetModuleSetup(&RegisterProgramModules);
    if (!app.InitInstance())
        return 1;
    auto* home = qobject_cast<CCtrlWndMain*>(app.MainFrame()->CurrentPanel());
    if (!home || !home->Page())
        return 2;
    QDeadlineTimer deadline(30000);
    while (!home->Page()->stages().IsComplete() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    const qint64 nanoseconds = timer.nsecsElapsed();
    if (!home->Page()->stages().IsComplete())
        return 3;
    const double resident = residentMB();
    // And once the page's last stage is drawn and the program's idle work after it done.
    if (!WaitForLastHomeStage(*app.MainFrame()))
        return 4;
    std::printf("%lld %.1f %.1f\n", static_cast<long long>(nanoseconds), resident, residentMB());
    std::fflush(stdout);
    return app.ExitInstance(0);
}
} // namespace

BENCHMARK(StartToLogonDialog)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"book"})->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StartAfterUnfinishedExitToFirstWindow)->Arg(0)->Arg(1)->ArgNames({"cache"})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LogonToHomePage)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--logon") == 0)
        return logOnOnce(argc, argv);

    // --vouchers=N: the generated book's size (default 200 000, at the same density per month).
    const int vouchers = TakeBookArguments(argc, argv);
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    const QString built = QFileInfo(QStringLiteral(COTEKEEP_PROGRAM)).absolutePath();
    QTemporaryDir newFolder;
    g_newFolder = newFolder.path();
    BenchDatabase book; // the generated book's user database in a program folder of its own
    g_bookFolder = QString::fromLocal8Bit(qgetenv("COTEKEEP_HOME"));
    if (!copyProgramFiles(built, g_newFolder, true) || !book.ok()
        || sqlite3_exec(GetDatabaseHandle(), VoucherBookSql(vouchers).constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || !copyProgramFiles(built, g_bookFolder, false)) {
        std::fprintf(stderr, "StartupBench: the program folders could not be made\n");
        return 1;
    }
    CloseDatabase();
    QFile::remove(g_bookFolder + QStringLiteral("/settings.ini"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
