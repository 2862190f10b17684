/*
 * Totals the goods list from its cell texts and words the two result lines.
 */
#include "GoodsStatistics.h"

GoodsStatistics GoodsStatistics::Of(const QList<Row>& rows)
{
    GoodsStatistics s;
    s.count = int(rows.size());
    for (const Row& row : rows) {
        // Keys "7" and "" with values 10.00 and 5.00 give count 2, value 10.00.
        if (!row.key.isEmpty())
            s.value += row.valueText.toDouble(); // not a number reads as 0
    }
    return s;
}

QString GoodsStatistics::CountLine() const
{
    return QStringLiteral("数量：%1件").arg(count);
}

QString GoodsStatistics::ValueLine() const
{
    return QStringLiteral("价值：") + QString::asprintf("%.2f", value) + QStringLiteral("元");
}
