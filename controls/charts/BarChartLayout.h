#pragma once
// Horizontal layout of the grouped bar chart: bar width, bars, point labels and the legend.
#include "ChartScale.h"
#include "CurveChartData.h"

#include <QList>
#include <QRect>
#include <QSize>

class QFontMetrics;

// (body width − 120) / ((series + 2) × points), kept within 8..15; 15 without points.
int CalcBarWidth(int bodyWidth, int seriesCount, int pointCount);

// (series + 2) × points × bar width + 120 wide, the plot height + 80 high.
QSize BarChartContentSize(int barWidth, int seriesCount, int pointCount, const ChartScale& scale);

// The bars' extent, but at least to 80 pixels before the content's end.
int BarChartAxisLength(int barWidth, int seriesCount, int pointCount, int contentWidth);

struct ChartBar
{
    QRect rect; // between the zero line and the value; empty for a zero value
    COLORREF colour = 0;
    double value = 0;
};

struct BarLabel
{
    QRect box;
    QString text;
};

struct BarLegendEntry
{
    QRect nameBox;
    QString name;
    QRect swatch;
    COLORREF colour = 0;
};

struct BarChartLayout
{
    QList<ChartBar> bars; // point by point, series by series
    QList<BarLabel> labels;
    QRect legendCaptionBox;
    QList<BarLegendEntry> legend;
};

// Each point owns series + 2 bar widths with one free width on either side; value j is drawn in
// series j's colour, and values without a series are not drawn. Bar widths below 10 pixels label
// only every second point.
BarChartLayout LayoutBars(const CurveChartData& data, const ChartPlot& plot, int barWidth,
                          const QFontMetrics& legendMetrics);

// "图例：", the word before the legend's entries.
QString BarLegendCaption();

// The tip of a bar: its value with two decimals.
QString BarTipText(double value);

// The index of the bar under the point, or -1.
int FindBar(const QList<ChartBar>& bars, QPoint point);
