#pragma once
// The value axis shared by the line and bar charts: whole steps from below zero to the top.
#include "CurveChartData.h"

#include <QRect>

struct ChartScale
{
    double highest = 0;      // the highest value, at least 1000 when nothing is negative
    double depth = 0;        // the lowest value negated, 0 or more
    qint64 step = 1;         // the value between two labels
    qint64 top = 0;          // highest, rounded up to a whole step
    qint64 bottom = 0;       // depth, rounded up to a whole step
    double plotHeight = 0;   // pixels: the body height less the margins
    double valuePerPixel = 0;

    // A body of 100 pixels or less has no room for a plot: the chart stays empty.
    bool Drawable() const { return plotHeight > 0 && valuePerPixel > 0; }
};

// Highest and lowest over every value of every point (non-finite values are ignored), the step
// that about 50 pixels cover (1, 5 or 10 times a power of ten) and both ends on whole steps.
ChartScale CalcChartScale(const CurveChartData& data, int bodyHeight);

// The plot as one paint sees it: the scale filled up to the body with whole steps on top.
struct ChartPlot
{
    QRect rect; // body-layer coordinates (content position less the scroll origin)
    qint64 top = 0;
    qint64 bottom = 0;
    qint64 step = 1;
    double valuePerPixel = 0;
    int zeroY = 0;

    // Edges as the drawing uses them: right and bottom lie one pixel past the last one.
    int Left() const { return rect.x(); }
    int Top() const { return rect.y(); }
    int Right() const { return rect.x() + rect.width(); }
    int Bottom() const { return rect.y() + rect.height(); }

    // Pixels are truncated toward zero, as the labels and bars are placed.
    int ValueToY(double value) const { return zeroY - int(value / valuePerPixel); }
};

// The plot's left edge lies 55 pixels in; it is centred vertically in the content.
// Only meaningful for a drawable scale.
ChartPlot CalcChartPlot(const ChartScale& scale, int axisLength, int contentHeight, int bodyHeight,
                        QPoint scrollOrigin);
