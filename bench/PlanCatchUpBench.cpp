// The scheduled bookkeeping catching up after five years away: a monthly plan on the 10th books
// 60 vouchers into the generated book of 200 000 (each into a month of 833 that moves up the
// vouchers after it), each in its own transaction with its handled row and the plan's advance.
// Goal: under 3 s.
#include "bench/BenchDatabase.h"
#include "bench/VoucherBook.h"
#include "bookkeeping/CExecuteCP.h"
#include "bookkeeping/VoucherStore.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kOccurrences = 60;

bool resetPlan()
{
    QList<int> booked;
    CDBPack rs;
    if (!rs.Open(QStringLiteral("SELECT Voucher_No FROM Voucher WHERE PlanID = 1 ORDER BY Voucher_No DESC")))
        return false;
    for (; !rs.IsEOF(); rs.MoveNext())
        booked.append(int(rs.GetLong("Voucher_No")));
    for (int number : booked) {
        if (!RemoveVoucher(number))
            return false;
    }
    return ExecuteSql(QStringLiteral("DELETE FROM Chargeup_Plan_Done"))
           && ExecuteSql(QStringLiteral("UPDATE Chargeup_Plan SET Last_Chargeup = '2015-01-01' WHERE PlanID = 1"));
}

void CatchUpSixtyMonths(benchmark::State& state)
{
    Clock::setNowForTesting(QDateTime(QDate(2019, 12, 20), QTime(9, 0)));
    for (auto _ : state) {
        state.PauseTiming();
        if (!resetPlan())
            state.SkipWithError("the plan could not be reset");
        state.ResumeTiming();
        CExecuteCP(1, nullptr).ExecutePlans();
    }
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS n FROM Voucher WHERE PlanID = 1"));
    if (rs.IsEOF() || rs.GetLong("n") != kOccurrences)
        state.SkipWithError("the plan did not book 60 vouchers");
    Clock::setNowForTesting(QDateTime());
}

} // namespace

BENCHMARK(CatchUpSixtyMonths)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchDatabase database;
    if (!database.ok() || sqlite3_exec(GetDatabaseHandle(), kGenerateVoucherBook, nullptr, nullptr, nullptr) != SQLITE_OK
        || !ExecuteSql(QStringLiteral(
            "INSERT INTO Chargeup_Plan (PlanID, DDay, Chargeup_Type, Last_Chargeup, Input_Type, Person_No) "
            "VALUES (1, 10, 0, '2015-01-01', 3, 1)"))
        || !ExecuteSql(QStringLiteral("INSERT INTO Detail_Plan (PlanID, Line_No, Content, Cash, Item_No, IsDebit) "
                                      "VALUES (1, 0, '<Y><M>房租', 1800, '50401', 1), (1, 1, '<Y><M>房租', 1800, '101', 0)"))) {
        std::fprintf(stderr, "PlanCatchUpBench: the book could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
