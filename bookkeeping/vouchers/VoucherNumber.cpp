/*
 * Derives a date's month bounds from its month key, so March 2025 spans 202503000 to 202503999.
 */
#include "bookkeeping/VoucherNumber.h"

namespace VoucherNumber {

int MonthKeyOf(const CDateTime& date)
{
    return date.GetYear() * 100 + date.GetMonth();
}

int MonthFirstOf(const CDateTime& date)
{
    return MonthFirst(MonthKeyOf(date));
}

int MonthLastOf(const CDateTime& date)
{
    return MonthLast(MonthKeyOf(date));
}

} // namespace VoucherNumber
