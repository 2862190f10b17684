#pragma once
// The income of each period of a range, for the forecast's average income.
#include "bookkeeping/PeriodTotals.h"

#include <QList>

// One entry per year, month or day from one day key yyyymmdd to another (both counted), oldest
// first; opening entries never count. Periods without income are 0.
QList<double> GetIncomeSeries(PeriodUnit unit, int fromYmd, int toYmd);
