// 200 000 vouchers (a header and two lines each) written in transactions and read back
// through CDBPack, against a bare sqlite3_step loop over the same query.
// Goal: reading through CDBPack takes at most 1.5 times the bare loop.
#include "BenchDatabase.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTransaction.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
// Measures writing a made-up voucher book and reading it back in two ways, then prints how the
// time through CDBPack compares with plain SQLite calls. WriteVouchers fills the tables, and both
// read benchmarks run one query over the rows it leaves, so it has to run before them.
// RatioReporter picks the time per iteration of each read out of the results and keeps it in two
// globals, from which main works out the ratio after the runs.
constexpr int kVouchers = 200000;
// The inner write loop runs to start + kPerTransaction without looking at kVouchers, so kVouchers
// must stay a multiple of this.
constexpr int kPerTransaction = 1000;
const QString kReadQuery = QStringLiteral(
    "SELECT V.Voucher_No, V.Input_Time, V.Input_Type, V.Person_No, D.Line_No, D.Content, D.Item_No, D.Cash, "
    "D.IsDebit FROM Voucher V JOIN Detail_Voucher D ON D.Voucher_No = V.Voucher_No ORDER BY V.Voucher_No, D.Line_No");

// Real seconds per iteration, set by RatioReporter; 0 means that benchmark has not been reported.
double g_readSeconds = 0.0;
double g_bareSeconds = 0.0;

int voucherNo(int i)
{
    const int month = i / 900; // 900 vouchers a month, from January 2000
    // Year and month, then three digits for the number within the month: i = 10850 is month 12 and
    // gives 200101051. More than 999 vouchers a month would carry into the month digits.
    return ((2000 + month / 12) * 100 + month % 12 + 1) * 1000 + i % 900 + 1;
}

void WriteVouchers(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Lines go before the headers they belong to; emptying the tables is kept out of the
        // measured time.
        ExecuteSql(QStringLiteral("DELETE FROM Detail_Voucher"));
        ExecuteSql(QStringLiteral("DELETE FROM Voucher"));
        state.ResumeTiming();
        const QString header = QStringLiteral(
            "INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No, Checker_No, PlanID, DepositCode) "
            "VALUES (%d, %s, %d, %d, 0, 0, 0)");
        const QString line = QStringLiteral(
            "INSERT INTO Detail_Voucher (Voucher_No, Line_No, Content, Item_No, Cash, IsDebit) VALUES (%d, %d, %s, %s, %.2f, %d)");
        for (int start = 0; start < kVouchers; start += kPerTransaction) {
            SqlTransaction transaction;
            for (int i = start; i < start + kPerTransaction; ++i) {
                const int no = voucherNo(i);
                // Year and month are taken back out of the number: 200101051 gives 2001 and 1.
                // Days stop at 28, so the date exists in every month.
                const CDateTime day(no / 100000, no / 1000 % 100, 1 + i % 28);
                const QString content = QStringLiteral("日常开支 %1").arg(i);
                const double cash = 10.0 + (i % 5000) * 0.37;
                ExecuteSql(header, {SqlArg::Int(no), SqlArg::Date(day), SqlArg::Int(3), SqlArg::Int(1)});
                ExecuteSql(line, {SqlArg::Int(no), SqlArg::Int(0), SqlArg::Text(content), SqlArg::Text(QStringLiteral("50401")),
                                  SqlArg::Amount(cash), SqlArg::Flag(true)});
                // The same amount on the other side: the first line is the debit, this one is not,
                // so the voucher balances.
                ExecuteSql(line, {SqlArg::Int(no), SqlArg::Int(1), SqlArg::Text(content), SqlArg::Text(QStringLiteral("101")),
                                  SqlArg::Amount(cash), SqlArg::Flag(false)});
            }
            transaction.Commit();
        }
    }
    // Three inserted rows a voucher, one header and two lines; the flag multiplies them by the
    // iterations before dividing by the time.
    state.counters["rows/s"] = benchmark::Counter(3.0 * kVouchers, benchmark::Counter::kIsIterationInvariantRate);
}

void ReadThroughCDBPack(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        qsizetype chars = 0;
        CDBPack rs;
        rs.Open(kReadQuery);
        for (; !rs.m_bEOF; rs.MoveNext()) {
            // All nine selected columns are fetched by name. The bare loop has to read the same
            // nine, or the ratio compares unequal work.
            sum += rs.GetLong("Voucher_No") + rs.GetShort("Input_Type") + rs.GetLong("Person_No") + rs.GetShort("Line_No");
            sum += rs.GetDouble("Cash") + (rs.GetBool("IsDebit") ? 1 : 0);
            sum += rs.GetDate("Input_Time").GetAsDays();
            chars += rs.GetString("Content").size() + rs.GetString("Item_No").size();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    state.counters["rows/s"] = benchmark::Counter(2.0 * kVouchers, benchmark::Counter::kIsIterationInvariantRate);
}

// The same query and the same values by column index, text converted the same way.
void ReadBareLoop(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        qsizetype chars = 0;
        // Converting and preparing the query stay inside the timed loop, as rs.Open does in the
        // other benchmark.
        const QByteArray sql = kReadQuery.toUtf8();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(GetDatabaseHandle(), sql.constData(), -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            sum += sqlite3_column_int64(stmt, 0) + sqlite3_column_int(stmt, 2) + sqlite3_column_int64(stmt, 3)
                   + sqlite3_column_int(stmt, 4);
            sum += sqlite3_column_double(stmt, 7) + (sqlite3_column_int(stmt, 8) != 0 ? 1 : 0);
            const auto* day = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            sum += CDateTime::FromIsoText(QString::fromUtf8(day, sqlite3_column_bytes(stmt, 1))).GetAsDays();
            for (int c : {5, 6}) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                chars += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    state.counters["rows/s"] = benchmark::Counter(2.0 * kVouchers, benchmark::Counter::kIsIterationInvariantRate);
}

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Matched by prefix, because the library can append settings to the name, such as
            // /iterations:1. The accumulated time covers all iterations, hence the division.
            if (run.benchmark_name().rfind("ReadThroughCDBPack", 0) == 0)
                g_readSeconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            else if (run.benchmark_name().rfind("ReadBareLoop", 0) == 0)
                g_bareSeconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};
} // namespace

BENCHMARK(WriteVouchers)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadThroughCDBPack)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBareLoop)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchDatabase database;
    if (!database.ok()) {
        std::fprintf(stderr, "could not create the benchmark database\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A filter on the command line can leave the bare loop out; then there is nothing to divide
    // by.
    if (g_bareSeconds > 0)
        std::printf("CDBPack read / bare sqlite3_step loop: %.2fx (goal: at most 1.5x)\n", g_readSeconds / g_bareSeconds);
    benchmark::Shutdown();
    return 0;
}
