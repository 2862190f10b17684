#pragma once
// The line chart's picture: its scale for a body size, and the chart painted into the body layer.
#include "ChartScale.h"
#include "ChartView.h"
#include "CurveChartData.h"
#include "CurveChartLayout.h"

#include <QSize>

class QPainter;

class CurveChartPainter
{
public:
    // Works out the scale and the point spacing; returns the content size.
    QSize Layout(const CurveChartData& data, QSize body);

    const ChartScale& Scale() const { return m_scale; }
    int Spacing() const { return m_spacing; }
    // The points of the last paint, with their label boxes.
    const QList<CurveChartPoint>& LastPoints() const { return m_points; }

    // The visible part of the chart, scrolled by view.origin, with the scale of the last Layout.
    // A body too small for a plot shows only the background.
    void Paint(QPainter& painter, const CurveChartData& data, const ChartView& view) const;

private:
    ChartScale m_scale;
    int m_spacing = 60;
    mutable QList<CurveChartPoint> m_points;
};
