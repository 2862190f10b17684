#include "IncomeSeries.h"

QList<double> GetIncomeSeries(PeriodUnit unit, int fromYmd, int toYmd)
{
    QList<IncomeExpense> series;
    const int slotCount = GetIncomeExpenseSeries(unit, fromYmd, toYmd, series, false);
    QList<double> income;
    income.reserve(qMax(slotCount - 1, 0));
    // Slot 0 holds what lies before the range, which is not asked for here.
    for (int slot = 1; slot < slotCount; ++slot)
        income.append(series[slot][0]);
    return income;
}
