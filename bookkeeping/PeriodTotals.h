#pragma once
// Income and expense per item and period, per period for charts, the net property at a point in
// time, and the first and last vouchers of the book or of a day.
#include "foundation/DateTime.h"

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

namespace PeriodKind {
enum : int { Whole = 0, Years = 1, Quarters = 2, Months = 3, Weeks = 4, Days = 5 };
}

// Income [0] and expense [1] of one period.
using IncomeExpense = std::array<double, 2>;

// The first and last voucher of the book; false (both 0) unless both exist.
bool GetVoucherNoBounds(int* first, int* last);
// With `first`, the first voucher on or after the day; else the last one on or before it. When
// no voucher lies on that side of the day, a number past (or before) every voucher there, so a
// range built from it stays empty instead of covering the whole book.
int GetVoucherOfDate(const CDateTime& date, bool first);
// Kind 0: a year; 1: a month yyyymm; 2: a day yyyymmdd (through GetVoucherOfDate); else 0.
int GetVoucherNoBound(int kind, int value, bool first);
// Periods from one day key yyyymmdd to another, both counted: 0 years, 1 months, 2 days.
int CountPeriods(int kind, int fromYmd, int toYmd);
// Property minus debts over the vouchers numbered below the bound.
double GetNetPropertyBefore(int voucherNoBound);

// Per income (or expense) item, its signed totals in each period of the voucher range fromNo to
// toNo; opening entries never count. Expense totals come out negative. The items come in
// descending code order.
QList<ItemPeriodTotals> GetPeriodTotals(bool income, int periodKind, int fromNo, int toNo, int* periodCount,
                                        CDateTime* firstStart);

// Income and expense per year (kind 0), month (1) or day (2) from one day key to another:
// slot 0 holds what lies before the range (with `withOpening`), slot k the k-th period.
// Returns the slot count, or 0 (out untouched) for another kind or a reversed range.
int GetIncomeExpenseSeries(int kind, int fromYmd, int toYmd, QList<IncomeExpense>& out, bool withOpening);

namespace ItemUsage {
enum : int { Vouchers = 0x01, Plans = 0x10 };
}
// Whether voucher lines (0x01) or scheduled plans (0x10) use the item.
int GetItemUsage(const QString& itemNo);

// "Item_No IN ('101','102')" for the items stored with that type; empty when there are none.
QString BuildItemListCondition(int itemType);
