/*
 * Translates a budget's period code into its class, texts, voucher range and totals kind. The last
 * two digits carry the class, and ClassOf is the one place that reads it from them; the other
 * conversions branch on its result.
 */
#include "BudgetPeriod.h"

BudgetPeriod::Class BudgetPeriod::ClassOf(int code)
{
    const int k = code % 100;
    if (k < 20)
        return Month;
    return k < 60 ? Quarter : Year;
}

int BudgetPeriod::Code(Class periodClass, int year, int month, int quarter)
{
    switch (periodClass) {
    case Month:
        return MonthCode(year, month);
    case Quarter:
        return QuarterCode(year, quarter);
    default:
        return YearCode(year);
    }
}

int BudgetPeriod::PartOf(int code)
{
    switch (ClassOf(code)) {
    case Month:
        return code % 100;
    case Quarter:
        // 200852 gives 52 - 51 + 1 = 2, the second quarter.
        return code % 100 - FirstQuarter + 1;
    default:
        return 0;
    }
}

QString BudgetPeriod::KindText(int code)
{
    switch (ClassOf(code)) {
    case Month:
        return QStringLiteral("月份预算");
    case Quarter:
        return QStringLiteral("季度预算");
    default:
        return QStringLiteral("年度预算");
    }
}

QString BudgetPeriod::RangeText(int code)
{
    switch (ClassOf(code)) {
    case Month:
        return QString::asprintf("%d年%02d月", YearOf(code), PartOf(code));
    case Quarter:
        return QStringLiteral("%1年第%2季度").arg(YearOf(code)).arg(PartOf(code));
    default:
        return QStringLiteral("%1年").arg(YearOf(code));
    }
}

void BudgetPeriod::VoucherRange(int code, int* fromNo, int* toNo)
{
    const int year = YearOf(code);
    // A voucher number is the month yyyymm followed by three digits, so month 200803 spans
    // 200803000 to 200803999.
    switch (ClassOf(code)) {
    case Month:
        *fromNo = code * 1000;
        *toNo = code * 1000 + 999;
        break;
    // The quarter's first month is 3q - 2: 200852 starts at month 4 and spans 200804000 to
    // 200806999.
    case Quarter:
        *fromNo = year * 100000 + (3 * PartOf(code) - 2) * 1000;
        *toNo = *fromNo + 2999;
        break;
    // January's first number to December's last: 200861 spans 200801000 to 200812999.
    default:
        *fromNo = year * 100000 + 1000;
        *toNo = year * 100000 + 12999;
        break;
    }
}

PeriodKind BudgetPeriod::TotalsKind(int code)
{
    switch (ClassOf(code)) {
    case Month:
        return PeriodKind::Months;
    case Quarter:
        return PeriodKind::Quarters;
    default:
        return PeriodKind::Years;
    }
}
