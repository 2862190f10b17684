#pragma once
// Horizontal layout of the line chart: point spacing, content size and where each point lies.
#include "ChartScale.h"
#include "CurveChartData.h"

#include "foundation/text/TextFit.h"

#include <QList>
#include <QRect>
#include <QSize>

// (body width − 140) / points, kept within 32..60; 60 without points.
int CalcPointSpacing(int bodyWidth, int pointCount);

// spacing × points + 140 wide, the plot height + 80 high.
QSize CurveChartContentSize(int spacing, int pointCount, const ChartScale& scale);

// The axis runs 20 pixels past the last point, but at least to 80 pixels before the content's end.
int CurveChartAxisLength(int spacing, int pointCount, int contentWidth);

struct CurveChartPoint
{
    int x = 0;
    int y = 0;             // where the first value lies
    bool hasValue = false; // a point without values gets no drop line and breaks the curve
    QRect labelBox;        // empty when the label is skipped
    QString label;
};

// Point i (from 1) lies at spacing × i right of the plot's left edge. Spacing below 40 pixels
// labels only the odd-numbered points. With a measure, labels are as wide as their text, every
// so many points that no two meet, and a label that would run into the x-axis title at the
// axis's end (titleWidth wide) moves left or, when it then meets its neighbour, is left out.
QList<CurveChartPoint> LayoutCurvePoints(const CurveChartData& data, const ChartPlot& plot, int spacing,
                                         const TextMeasure& measure = {}, int titleWidth = 0);
