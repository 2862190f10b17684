// Every day of the lunar table converted to lunar and back (goal: under 20 ms a run).
#include "foundation/calendar/CalendarMath.h"
#include "foundation/calendar/LunarCalendar.h"

#include <benchmark/benchmark.h>

// Takes each day from 31 January 1900 to the end of 2050 through both conversions and stops with
// an error at the first day that does not come back unchanged, so no speed is reported for wrong
// results.
static void BM_EveryDayToLunarAndBack(benchmark::State& state)
{
    const int first = GetDayNumber(1900, 1, 31);
    const int last = GetDayNumber(2050, 12, 31);
    for (auto _ : state) {
        for (int n = first; n <= last; ++n) {
            int y = 0, m = 0, d = 0;
            DayNumberToDate(n, y, m, d);
            int ly = 0, lm = 0, ld = 0;
            int sy = 0, sm = 0, sd = 0;
            if (!SolarToLunar(y, m, d, ly, lm, ld) || !LunarToSolar(ly, lm, ld, sy, sm, sd) || sy != y || sm != m
                || sd != d) {
                state.SkipWithError("a day did not convert back to itself");
                return;
            }
            benchmark::DoNotOptimize(sd);
        }
    }
    // Both end days count, which makes 55122 days an iteration.
    state.SetItemsProcessed(state.iterations() * (last - first + 1));
}
BENCHMARK(BM_EveryDayToLunarAndBack)->Unit(benchmark::kMillisecond);
