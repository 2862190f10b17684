#pragma once
// The captions in column 1 of the opening and statistics rows that the ledger and the detail
// tables share.
#include <QString>

// "   9 月 统 计"
QString MonthStatCaption(int month);
// "  2008 年 统 计"
QString YearStatCaption(int year);
QString CumulativeStatCaption();
// An amount as the bookkeeping lists write it: two decimals, no "-0.00".
QString FormatAmount(double value);
// Whether an amount counts as zero (strictly between -1e-7 and 1e-7).
bool IsZeroAmount(double value);
