#pragma once
// The household property forecast: projects every forecast item month by month from the
// earliest start to a cut-off month, on the clock's today and the income of the last year.
#include "bookkeeping/HomeBudgetItem.h"

#include <QMap>
#include <functional>

class CBudgetHome
{
public:
    // The income of each month from one day key yyyymmdd to another, oldest first.
    using IncomeHistory = std::function<QList<double>(int fromYmd, int toYmd)>;

    // With the book's income (GetIncomeSeries).
    CBudgetHome();
    explicit CBudgetHome(IncomeHistory history);
    virtual ~CBudgetHome();

    // Empty for an unknown type.
    QString GetTypeName(int typeId) const;
    // 0 when no type has the name.
    int FindTypeId(const QString& name) const;
    // "1200.00", "3.5%" or "平均日常月收入的30.0%"; empty for another cash type.
    static QString FormatAmount(double value, int cashType);
    // Today, or the earliest start of an item that lies before today.
    static CDateTime GetEarliestStart(const QList<HomeBudgetItem>& items);
    // The average of the positive monthly incomes in a twelve-month window before month t, t
    // counted from this month: the newest 12 - t months of history (the twelve months before this
    // one, oldest first) and the income items' projected months from this month to before t; 0
    // when there is none. thisMonth is the index of this month in the items' `monthly`; a month
    // before this one (t below 0) has the whole history as its window.
    static double GetAverageIncome(int t, const QList<HomeBudgetItem>& items, const QList<double>& history,
                                   int thisMonth = 0);
    // Fills every item's `monthly` from the month of `start` (set to the earliest start) to the
    // month of `end`; nothing when end lies before that month.
    void Forecast(CDateTime& start, QList<HomeBudgetItem>& items, const CDateTime& end) const;

private:
    QMap<int, QString> m_types;
    IncomeHistory m_history;
};
