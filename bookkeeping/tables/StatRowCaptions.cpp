/*
 * Builds the shared row captions and amount texts; the "%2d" pads one-digit months, so 9 and 12
 * give captions of equal length.
 */
#include "bookkeeping/StatRowCaptions.h"

#include "foundation/text/TextFormat.h"

#include <cmath>

QString MonthStatCaption(int month)
{
    return QString::asprintf("  %2d 月 统 计", month);
}

QString YearStatCaption(int year)
{
    return QString::asprintf("  %d 年 统 计", year);
}

QString CumulativeStatCaption()
{
    return QStringLiteral("  累         计");
}

QString FormatAmount(double value)
{
    return FormatDecimal(value, 2);
}

bool IsZeroAmount(double value)
{
    return std::fabs(value) < 1e-7;
}
