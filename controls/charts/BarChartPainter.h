#pragma once
// The bar chart's picture: its scale for a body size, and the chart painted into the body layer.
#include "BarChartLayout.h"
#include "ChartScale.h"
#include "ChartView.h"
#include "CurveChartData.h"

#include <QSize>

class QPainter;

class BarChartPainter
{
public:
    // Works out the scale and the bar width; returns the content size.
    QSize Layout(const CurveChartData& data, QSize body);

    const ChartScale& Scale() const { return m_scale; }
    int BarWidth() const { return m_barWidth; }

    // The visible part of the chart, scrolled by view.origin. Returns the bars as painted, in
    // body-layer positions, for the tips. A body too small for a plot shows only the background.
    QList<ChartBar> Paint(QPainter& painter, const CurveChartData& data, const ChartView& view) const;

private:
    ChartScale m_scale;
    int m_barWidth = 15;
};
