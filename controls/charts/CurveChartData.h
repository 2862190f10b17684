#pragma once
// The chart record that the statistics panels fill and the line and bar charts draw.
#include "foundation/ColorRef.h"

#include <QList>
#include <QString>

struct CurveSeries
{
    QString name;
    COLORREF colour = 0;

    bool operator==(const CurveSeries&) const = default;
};

// One point along the horizontal axis: its label and one value per series, in series order.
struct CurvePoint
{
    QString label;
    QList<double> values;

    bool operator==(const CurvePoint&) const = default;
};

struct CurveChartData
{
    QString title;
    QString xTitle; // under the right end of the horizontal axis
    QString yTitle; // above the topmost value label
    QList<CurveSeries> series;
    QList<CurvePoint> points;

    bool operator==(const CurveChartData&) const = default;
};

