#pragma once
// The lunar year table and the solar-term days, generated from the ephemeris
// (tools/gen_calendar_tables.py) and compiled in.
#include <QtGlobal>

namespace LunarTables {
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;
constexpr int kYearCount = kLastYear - kFirstYear + 1;
constexpr int kNoLeapMonth = 15;

// One lunar year. The layout is that of the stored 8-byte records.
struct LunarYearRecord
{
    quint32 newYearDay; // day number of the first day of the first month
    quint16 monthBits;  // bit k - 1 set: the month at position k has 30 days, else 29
    quint16 leapMonth;  // the month the leap month follows, or kNoLeapMonth
};
static_assert(sizeof(LunarYearRecord) == 8);

extern const LunarYearRecord kLunarYears[kYearCount];
// Day of the month of term n (0 = 小寒 ... 23 = 冬至) in UTC+8; term n lies in month n / 2 + 1.
extern const qint8 kSolarTermDays[kYearCount][24];
} // namespace LunarTables
