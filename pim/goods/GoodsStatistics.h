#pragma once
// The task pane's totals of the goods list: every row counts, and the value adds up the
// value cells of the rows that carry a key.
#include <QList>
#include <QString>

struct GoodsStatistics
{
    struct Row
    {
        QString key;
        QString valueText;
    };
    int count = 0;
    double value = 0.0;

    static GoodsStatistics Of(const QList<Row>& rows);
    QString CountLine() const; // "数量：%d件"
    QString ValueLine() const; // "价值：%.2f元"
};
