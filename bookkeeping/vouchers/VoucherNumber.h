#pragma once
// Voucher numbers: (year × 100 + month) × 1000 + the voucher's sequence (1 to 999) in its month.
#include "foundation/calendar/DateTime.h"

namespace VoucherNumber {

inline constexpr int MaxSequence = 999;
inline constexpr int BookFirst = 0;
inline constexpr int BookLast = 999912999;

constexpr int Make(int year, int month, int sequence)
{
    return (year * 100 + month) * 1000 + sequence;
}
// The month key yyyymm of a number.
constexpr int MonthKey(int number)
{
    return number / 1000;
}
constexpr int Year(int number)
{
    return number / 100000;
}
constexpr int Month(int number)
{
    return (number / 1000) % 100;
}
constexpr int Sequence(int number)
{
    return number % 1000;
}

// A month yyyymm spans yyyymm × 1000 to yyyymm × 1000 + 999.
constexpr int MonthFirst(int yyyymm)
{
    return yyyymm * 1000;
}
constexpr int MonthLast(int yyyymm)
{
    return yyyymm * 1000 + MaxSequence;
}
// A year spans Y × 100000 + 1000 (below every January voucher) to Y × 100000 + 12999.
constexpr int YearFirst(int year)
{
    return year * 100000 + 1000;
}
constexpr int YearLast(int year)
{
    return year * 100000 + 12999;
}
// The first number past the month block of a number.
constexpr int BlockEnd(int number)
{
    return (number / 1000 + 1) * 1000;
}
constexpr bool SameMonth(int a, int b)
{
    return a / 1000 == b / 1000;
}

// The month key and the first and last possible numbers of a date's month.
int MonthKeyOf(const CDateTime& date);
int MonthFirstOf(const CDateTime& date);
int MonthLastOf(const CDateTime& date);

} // namespace VoucherNumber
