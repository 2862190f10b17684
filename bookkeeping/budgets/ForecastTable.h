#pragma once
// The forecast table: from this month to the cut-off month, each month's income, expense,
// surplus, the surplus accumulated on today's net property, and that property after inflation.
#include "bookkeeping/HomeBudgetItem.h"

#include <QStringList>

struct ForecastColumn
{
    QString caption;
    int width = 100;
};

class ForecastTable
{
public:
    // items hold their projection from the month of start on (CBudgetHome::Forecast); opening
    // is the net property at the start of this month. With details every item that is no rate
    // has a column of its own in place of income and expense.
    static ForecastTable Build(const QList<HomeBudgetItem>& items, const CDateTime& start, const CDateTime& end,
                               double opening, bool details);

    QList<ForecastColumn> columns;
    // The opening row first, then one row per month.
    QList<QStringList> rows;
};
