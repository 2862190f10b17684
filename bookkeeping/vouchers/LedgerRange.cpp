/*
 * Holds a period as two voucher numbers, the lowest possible one of its first month and the
 * highest possible one of its last. The constructor and each change of period go through
 * setMonths, and the months and the caption are computed back from those numbers. The kind is
 * stored beside them, so a change of months has to set it too.
 */
#include "bookkeeping/LedgerRange.h"

#include "bookkeeping/VoucherNumber.h"

namespace {

// Counts months from year 0 so that a step can cross a year: 202501 with -2 gives index 24298,
// which is 202411.
int addMonths(int yyyymm, int months)
{
    const int index = yyyymm / 100 * 12 + yyyymm % 100 - 1 + months;
    return index / 12 * 100 + index % 12 + 1;
}

} // namespace

LedgerRange::LedgerRange(int todayMonth)
{
    setMonths(todayMonth, todayMonth);
}

bool LedgerRange::setKind(int kind, int todayMonth)
{
    switch (kind) {
    case ThisMonth:
        setMonths(todayMonth, todayMonth);
        break;
    case LastThreeMonths:
        setMonths(addMonths(todayMonth, -2), todayMonth);
        break;
    case ThisYear:
        setMonths(todayMonth / 100 * 100 + 1, todayMonth);
        break;
    default:
        return false;
    }
    m_kind = kind;
    return true;
}

bool LedgerRange::setChosen(int firstMonth, int lastMonth)
{
    if (firstMonth > lastMonth)
        return false;
    setMonths(firstMonth, lastMonth);
    m_kind = Chosen;
    return true;
}

bool LedgerRange::widenTo(int number, int todayMonth)
{
    if (number >= m_start && number <= m_end)
        return false;
    const int month = VoucherNumber::MonthKey(number);
    const int first = number < m_start ? month : firstMonth();
    const int last = number > m_end ? month : lastMonth();
    // Both months are worked out before this call overwrites the bounds they come from. Months
    // between the old range and the number come in too: 202501 to 202502 widened to 202411003
    // starts at 202411.
    setMonths(first, last);
    if (first == todayMonth && last == todayMonth)
        m_kind = ThisMonth;
    else if (first >= addMonths(todayMonth, -2) && last <= todayMonth)
        m_kind = LastThreeMonths;
    else if (first >= todayMonth / 100 * 100 + 1 && last <= todayMonth)
        m_kind = ThisYear;
    else
        m_kind = Chosen;
    return true;
}

void LedgerRange::setMonths(int firstMonth, int lastMonth)
{
    m_start = VoucherNumber::MonthFirst(firstMonth);
    m_end = VoucherNumber::MonthLast(lastMonth);
}

int LedgerRange::firstMonth() const
{
    return VoucherNumber::MonthKey(m_start);
}

int LedgerRange::lastMonth() const
{
    return VoucherNumber::MonthKey(m_end);
}

QString LedgerRange::caption() const
{
    return QStringLiteral("%1年%2月 - %3年%4月")
        .arg(firstMonth() / 100)
        .arg(firstMonth() % 100)
        .arg(lastMonth() / 100)
        .arg(lastMonth() % 100);
}

bool IsScopeYear(int year)
{
    return year >= ScopeFirstYear && year <= ScopeLastYear;
}
