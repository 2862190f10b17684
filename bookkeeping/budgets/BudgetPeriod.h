#pragma once
// The period code of a budget: year × 100 + k, k 1 to 12 for a month, 51 to 54 for the
// quarters and 61 for the whole year; its texts in the budget list and its voucher range.
#include "bookkeeping/PeriodTotals.h"

#include <QString>

// The side a budget is kept for, as stored in Budget_Type.
namespace BudgetSide {
enum : int { Income = 1, Expense = 2 };
}

class BudgetPeriod
{
public:
    // The order of the classes in the budget list; the dialog's kind combo uses the same values.
    enum Class { Month = 0, Quarter = 1, Year = 2 };

    static constexpr int FirstQuarter = 51;
    static constexpr int WholeYear = 61;

    static Class ClassOf(int code);
    static int MonthCode(int year, int month) { return year * 100 + month; }
    // quarter 1 to 4.
    static int QuarterCode(int year, int quarter) { return year * 100 + FirstQuarter - 1 + quarter; }
    static int YearCode(int year) { return year * 100 + WholeYear; }
    // The code of the class in the given year; month 1 to 12, quarter 1 to 4 (the other one is
    // not used).
    static int Code(Class periodClass, int year, int month, int quarter);
    static int YearOf(int code) { return code / 100; }
    // 1 to 12, 1 to 4, or 0 for a year.
    static int PartOf(int code);

    // Column 0 of a budget row: "月份预算", "季度预算" or "年度预算".
    static QString KindText(int code);
    // Column 1: "2008年03月", "2008年第2季度" or "2008年".
    static QString RangeText(int code);
    // The voucher numbers from the first day of the period to its last.
    static void VoucherRange(int code, int* fromNo, int* toNo);
    // How GetPeriodTotals splits the range into periods of this class.
    static PeriodKind TotalsKind(int code);
};
