// The calendar's month: a year's festival list read from 200 festivals and 2 000 birthdays of
// the address book, then the month drawn. Goal: under 30 ms together.
#include "bench/BenchDatabase.h"
#include "pim/CCKCalFesta.h"
#include "pim/ui/CCalendarWnd.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool makeDates()
{
    // The seeded festivals are deleted first, leaving exactly 200. Every tenth has no day but a
    // Week number instead: i = 15 gives 10 * (1 + 3) + 1 + 1 = 42. The others have a day from 1 to
    // 28, valid in any month, and Week 0.
    const char* sql =
        "BEGIN; DELETE FROM Festa;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
        "INSERT INTO Festa (Name, Type, IsSolar, YYear, MMonth, DDay, Week) "
        "SELECT '节日' || i, i % 3, i % 4 <> 0, CASE WHEN i % 3 = 0 THEN 0 ELSE 1950 + i % 60 END, 1 + i % 12, "
        "CASE WHEN i % 10 = 5 THEN 0 ELSE 1 + i % 28 END, CASE WHEN i % 10 = 5 THEN 10 * (1 + i % 6) + 1 + i % 7 ELSE 0 END "
        "FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
        "INSERT INTO Address (Person_No, Name, Birthday, IsSolar) "
        "SELECT 1, '联系人' || i, date('1950-01-01', '+' || (i * 13 % 25000) || ' days'), i % 3 <> 0 FROM n;"
        "COMMIT;";
    return sqlite3_exec(GetDatabaseHandle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void LoadYearAndDrawMonth(benchmark::State& state)
{
    CCalendarWnd calendar;
    calendar.resize(1000, 700);
    // Starts on 2012, so the first timed round already changes the year, to 2013.
    calendar.SetMonth(2012, 5);
    int year = 2012;
    for (auto _ : state) {
        // Another year each time, so that the list is read again.
        year = year == 2012 ? 2013 : 2012;
        calendar.SetMonth(year, 5);
        const QImage image = calendar.Render();
        benchmark::DoNotOptimize(image.constBits());
    }
    // Checked after the timing: the 2 000 birthdays alone should reach this size, so a shorter
    // list means the figures measured too little work.
    if (calendar.Festivals().Days().size() < 2000)
        state.SkipWithError("the year's list misses dates");
}

// The reading alone, without a widget; set against LoadYearAndDrawMonth it shows how much of the
// time is the list's.
void LoadYear(benchmark::State& state)
{
    CCKCalFesta festa;
    for (auto _ : state) {
        festa.LoadPersonalDates(2012, false, QString());
        benchmark::DoNotOptimize(festa.Days().size());
    }
}

} // namespace

BENCHMARK(LoadYear)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadYearAndDrawMonth)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchDatabase database;
    // Both benchmarks only read these dates, so one book made here serves them all.
    if (!database.ok() || !makeDates()) {
        std::fprintf(stderr, "CalendarBench: the dates could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
