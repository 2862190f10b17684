#pragma once
// Income and expense per item and period, per period for charts, the net property at a point in
// time, and the first and last vouchers of the book or of a day.
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QString>
#include <array>

// The signed totals of one item, one amount per period.
struct ItemPeriodTotals
{
    QString Item_No;
    QList<double> amounts;
    bool flag = false; // left for the caller's own marks
};

// How GetPeriodTotals splits a range.
enum class PeriodKind { Whole, Years, Quarters, Months, Weeks, Days };
// The calendar unit of a bound, a count or a series: a year yyyy, a month yyyymm or a day yyyymmdd.
enum class PeriodUnit { Year, Month, Day };

// Income [0] and expense [1] of one period.
using IncomeExpense = std::array<double, 2>;

// The first and last voucher of the book; false (both 0) unless both exist.
bool GetVoucherNoBounds(int* first, int* last);
// With `first`, the first voucher on or after the day; else the last one on or before it. When
// no voucher lies on that side of the day, a number past (or before) every voucher there, so a
// range built from it stays empty instead of covering the whole book.
int GetVoucherOfDate(const CDateTime& date, bool first);
// The first (last) voucher number of a year, a month, or a day (through GetVoucherOfDate).
int GetVoucherNoBound(PeriodUnit unit, int value, bool first);
// Periods from one day key yyyymmdd to another, both counted.
int CountPeriods(PeriodUnit unit, int fromYmd, int toYmd);
// Property minus debts over the vouchers numbered below the bound.
double GetNetPropertyBefore(int voucherNoBound);

// Per income (or expense) item, its signed totals in each period of the voucher range fromNo to
// toNo; opening entries never count. Expense totals come out negative. The items come in
// descending code order.
QList<ItemPeriodTotals> GetPeriodTotals(bool income, PeriodKind periodKind, int fromNo, int toNo, int* periodCount,
                                        CDateTime* firstStart);

// Income and expense per year, month or day from one day key to another: slot 0 holds what
// lies before the range (with `withOpening`), slot k the k-th period. Returns the slot count,
// or 0 (out untouched) for a reversed range.
int GetIncomeExpenseSeries(PeriodUnit unit, int fromYmd, int toYmd, QList<IncomeExpense>& out, bool withOpening);

namespace ItemUsage {
enum : int { Vouchers = 0x01, Plans = 0x10 };
}
// Whether voucher lines (0x01) or scheduled plans (0x10) use the item.
int GetItemUsage(const QString& itemNo);
// The credit cards (their items) that are repaid from the item; never the item's own card.
QStringList GetCardsPaidFrom(const QString& itemNo);

// "Item_No IN ('101','102')" for the items stored with that type; empty when there are none.
QString BuildItemListCondition(int itemType);
