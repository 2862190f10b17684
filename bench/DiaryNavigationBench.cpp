// Stepping through 20 000 diary pages of two users in three categories: one previous or next
// step (the statement, its one row and the text restored). Goal: under 10 ms a step.
#include "bench/BenchDatabase.h"
#include "pim/DiaryNavigator.h"
#include "pim/DiaryStore.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
constexpr int kPages = 20000;
const QString kShared = QStringLiteral("(Person_No=1 OR Person_No=2)");

bool fill()
{
    // A page of some 400 characters for every user, day and category, back from 2026.
    const QString sql = QStringLiteral(
        "BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO Diary (Log_Date, ClassID, WeatherID, Person_No, Log_Text) "
        "SELECT date('2026-12-31', '-' || (i / 6) || ' days'), 1 + i % 3, 1 + i % 8, 1 + (i / 3) % 2, "
        "replace(printf('%.400c', 'x'), 'x', '记') FROM n; COMMIT;")
                            .arg(kPages - 1);
    return sqlite3_exec(GetDatabaseHandle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// One step from the page at hand; at an end the walk starts again from `start`.
DiaryPage stepFrom(const DiaryPage& page, int how, int start)
{
    if (std::optional<DiaryPage> next =
            DiaryStore::ReadFirst(DiaryNavigator::Build(how, kShared, page.date, page.classId)))
        return std::move(*next);
    return DiaryStore::ReadFirst(DiaryNavigator::Build(start, kShared, CDateTime(), 0)).value_or(DiaryPage{});
}

void step(benchmark::State& state, int how, int start)
{
    DiaryPage page = DiaryStore::ReadFirst(DiaryNavigator::Build(start, kShared, CDateTime(), 0)).value_or(DiaryPage{});
    if (page.logNo < 0) {
        state.SkipWithError("no pages");
        return;
    }
    for (auto _ : state) {
        page = stepFrom(page, how, start);
        benchmark::DoNotOptimize(page.text.size());
    }
}

void NextPageOf20000(benchmark::State& state)
{
    step(state, DiaryNavigator::Next, DiaryNavigator::First);
}

void PreviousPageOf20000(benchmark::State& state)
{
    step(state, DiaryNavigator::Previous, DiaryNavigator::Last);
}

void LastPageOf20000(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DiaryStore::ReadFirst(DiaryNavigator::Build(DiaryNavigator::Last, kShared, CDateTime(), 0)));
}
} // namespace

BENCHMARK(NextPageOf20000)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviousPageOf20000)->Unit(benchmark::kMillisecond);
BENCHMARK(LastPageOf20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    BenchDatabase database;
    if (!database.ok() || !fill()) {
        std::fprintf(stderr, "DiaryNavigationBench: the diary could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
