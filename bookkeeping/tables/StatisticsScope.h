#pragma once
// The range of the statistics tables: voucher-number bounds, days, the kind of periods and the
// two hide options. The history keeps it as one typed value.
#include "foundation/calendar/DateTime.h"

#include <QMetaType>
#include <QString>

struct StatisticsScope
{
    enum Mode : qint32 { Years = 0, Months = 1, Days = 2 };

    qint32 startKey = 0; // lower voucher-number bound
    qint32 endKey = 0;   // upper voucher-number bound
    qint32 startDay = 0; // yyyymmdd
    qint32 endDay = 0;
    qint32 mode = Months;
    qint32 hideEmptyPeriods = 1;
    qint32 hideEmptyCategories = 0;

    bool operator==(const StatisticsScope&) const = default;

    // "日期范围：" and the range in the words of its mode.
    QString Text() const;
    // The range of whole months or years, or of days (mode 2) between two dates, taking its
    // hide options from this one. Days are bounded by the vouchers that open the first day and
    // close the last (read from the book).
    StatisticsScope WithRange(int newMode, const CDateTime& first, const CDateTime& last) const;
    // The range one level below a year row (yyyy) or a month row (yyyymm), in the next mode;
    // false for a day row or a key of neither kind.
    bool DrillDown(int rowKey, StatisticsScope* next) const;
    // The dates the range dialog starts from for a mode: this month's first day and today for
    // days; else the first days of the range's months.
    void DialogDates(int newMode, const CDateTime& today, CDateTime* first, CDateTime* last) const;
};
Q_DECLARE_METATYPE(StatisticsScope)

// The balance sheet's months as voucher-number bounds.
struct BalanceMonths
{
    int start = 0;
    int end = 0; // the cut-off month's last number

    // From January of this year, or, before June, the six months up to this one.
    static BalanceMonths Default(const CDateTime& today);
    // "截止月份：%d年%d月".
    QString CutOffText() const;
};

// The table views' first range: the balance sheet's default months, in months.
StatisticsScope DefaultStatisticsScope(const CDateTime& today);
