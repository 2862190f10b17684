/*
 * Reads cells leniently: a missing cell gives an empty text, and a text that is no number gives 0.
 */
#include "bookkeeping/StatisticsTable.h"

QString StatisticsTable::Text(int row, int col) const
{
    if (row < 0 || row >= rows.size() || col < 0)
        return {};
    return rows[row].cells.value(col);
}

double StatisticsTable::Number(int row, int col) const
{
    QString text = Text(row, col).trimmed();
    if (text.endsWith(QLatin1Char('%'))) {
        text.chop(1);
        return text.toDouble() / 100.0;
    }
    return text.toDouble();
}

// Rounding is lasting: 0.1234 becomes "12.3%", which Number reads as 0.123.
QString StatisticsTable::Percent(double fraction)
{
    return QString::asprintf("%.1f%%", fraction * 100.0);
}
