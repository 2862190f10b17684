/*
 * Turns periods into bounds for the statistics tables: voucher numbers to select by, and days as
 * yyyymmdd. WithRange builds a scope from two dates, DrillDown narrows one to the year or month of
 * a single row, and DialogDates goes back from a scope to dates. BalanceMonths picks the first
 * months from today's date, and DefaultStatisticsScope completes them to a whole scope. In day
 * mode WithRange takes its bounds from GetVoucherOfDate instead of from the calendar.
 */
#include "bookkeeping/StatisticsScope.h"

#include "bookkeeping/PeriodTotals.h"
#include "bookkeeping/VoucherNumber.h"
#include "foundation/calendar/CalendarMath.h"

namespace {

int dayKey(const CDateTime& date)
{
    return date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay();
}

// 20080905 / 10000 gives 2008, and 200809 % 100 gives month 9; the day is dropped.
CDateTime firstOfMonth(int yyyymmdd)
{
    return CDateTime(yyyymmdd / 10000, yyyymmdd / 100 % 100, 1);
}

} // namespace

QString StatisticsScope::Text() const
{
    const QString lead = QStringLiteral("日期范围：");
    switch (mode) {
    case Years:
        return lead + QStringLiteral("%1年 - %2年").arg(VoucherNumber::Year(startKey)).arg(VoucherNumber::Year(endKey));
    case Months:
        return lead + QStringLiteral("%1年%2月 - %3年%4月")
                          .arg(VoucherNumber::Year(startKey))
                          .arg(VoucherNumber::Month(startKey))
                          .arg(VoucherNumber::Year(endKey))
                          .arg(VoucherNumber::Month(endKey));
    // Day mode reads the day fields, since its keys belong to the nearest vouchers and these may
    // lie inside the chosen dates.
    case Days:
        return lead + QStringLiteral("%1年%2月%3日 - %4年%5月%6日")
                          .arg(startDay / 10000)
                          .arg(startDay / 100 % 100)
                          .arg(startDay % 100)
                          .arg(endDay / 10000)
                          .arg(endDay / 100 % 100)
                          .arg(endDay % 100);
    default:
        return lead;
    }
}

StatisticsScope StatisticsScope::WithRange(int newMode, const CDateTime& first, const CDateTime& last) const
{
    StatisticsScope next = *this;
    next.mode = newMode;
    switch (newMode) {
    case Years:
        next.startKey = VoucherNumber::YearFirst(first.GetYear());
        next.endKey = VoucherNumber::YearLast(last.GetYear());
        break;
    case Months:
        next.startKey = VoucherNumber::MonthFirstOf(first);
        next.endKey = VoucherNumber::MonthLastOf(last);
        break;
    default:
        next.startKey = GetVoucherOfDate(first, true);
        next.endKey = GetVoucherOfDate(last, false);
        break;
    }
    // Kept in each mode, because DialogDates reads the days and not the keys.
    next.startDay = dayKey(first);
    next.endDay = dayKey(last);
    return next;
}

bool StatisticsScope::DrillDown(int rowKey, StatisticsScope* next) const
{
    // Refused here, *next stays untouched; a key of 1000000 or more fails only after *next was
    // overwritten, so go by the result.
    if (mode >= Days || rowKey <= 0)
        return false;
    *next = *this;
    if (rowKey < 10000) {
        *next = {VoucherNumber::YearFirst(rowKey), VoucherNumber::YearLast(rowKey), rowKey * 10000 + 101,
                 rowKey * 10000 + 1201, mode + 1, hideEmptyPeriods, hideEmptyCategories};
        return true;
    }
    // Row 200802 gives the days 20080201 to 20080229 and the voucher bounds of that month.
    if (rowKey < 1000000) {
        *next = {VoucherNumber::MonthFirst(rowKey), VoucherNumber::MonthLast(rowKey), rowKey * 100 + 1,
                 rowKey * 100 + GetDaysInYearMonth(rowKey), mode + 1, hideEmptyPeriods, hideEmptyCategories};
        return true;
    }
    return false;
}

// A day of 0 means unset and falls back to the current month. In month and year mode *last is the
// first day of its month, which is enough for WithRange, as it takes the month or year from it.
void StatisticsScope::DialogDates(int newMode, const CDateTime& today, CDateTime* first, CDateTime* last) const
{
    if (newMode == Days) {
        *first = CDateTime(today.GetYear(), today.GetMonth(), 1);
        *last = today.DatePart();
        return;
    }
    *first = startDay > 0 ? firstOfMonth(startDay) : CDateTime(today.GetYear(), today.GetMonth(), 1);
    *last = endDay > 0 ? firstOfMonth(endDay) : CDateTime(today.GetYear(), today.GetMonth(), 1);
}

BalanceMonths BalanceMonths::Default(const CDateTime& today)
{
    const int month = today.GetYear() * 100 + today.GetMonth();
    BalanceMonths months;
    months.end = VoucherNumber::MonthLast(month);
    // In March 2009 the start is 200810, five months back across the year end; from June on,
    // January already gives at least six months.
    months.start = today.GetMonth() >= 6 ? VoucherNumber::YearFirst(today.GetYear())
                                         : VoucherNumber::MonthFirst(AddMonthsYM(month, -5));
    return months;
}

QString BalanceMonths::CutOffText() const
{
    return QStringLiteral("截止月份：%1年%2月").arg(VoucherNumber::Year(end)).arg(VoucherNumber::Month(end));
}

StatisticsScope DefaultStatisticsScope(const CDateTime& today)
{
    const BalanceMonths months = BalanceMonths::Default(today);
    StatisticsScope scope;
    scope.startKey = months.start;
    scope.endKey = months.end;
    scope.startDay = VoucherNumber::MonthKey(months.start) * 100 + 1;
    const int lastMonth = VoucherNumber::MonthKey(months.end);
    scope.endDay = lastMonth * 100 + GetDaysInYearMonth(lastMonth);
    return scope;
}
