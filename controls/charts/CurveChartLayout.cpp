#include "CurveChartLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SideMargins = 140;
constexpr int MinSpacing = 32;
constexpr int MaxSpacing = 60;
constexpr int LabelHalfWidth = 25;
constexpr int LabelHeight = 20;

} // namespace

int CalcPointSpacing(int bodyWidth, int pointCount)
{
    if (pointCount <= 0)
        return MaxSpacing;
    return std::clamp((bodyWidth - SideMargins) / pointCount, MinSpacing, MaxSpacing);
}

QSize CurveChartContentSize(int spacing, int pointCount, const ChartScale& scale)
{
    return QSize(spacing * pointCount + SideMargins, int(scale.plotHeight) + 80);
}

int CurveChartAxisLength(int spacing, int pointCount, int contentWidth)
{
    return std::max(spacing * pointCount + 20, contentWidth - 80);
}

QList<CurveChartPoint> LayoutCurvePoints(const CurveChartData& data, const ChartPlot& plot,
                                         int spacing)
{
    QList<CurveChartPoint> points;
    points.reserve(data.points.size());
    const int interval = spacing < 40 ? 2 : 1;
    for (int i = 1; i <= data.points.size(); ++i) {
        const CurvePoint& source = data.points[i - 1];
        CurveChartPoint point;
        point.x = plot.Left() + spacing * i;
        point.label = source.label;
        if (i % interval == interval - 1)
            point.labelBox = QRect(point.x - LabelHalfWidth, plot.Bottom(), 2 * LabelHalfWidth, LabelHeight);
        point.hasValue = !source.values.isEmpty() && std::isfinite(source.values.first())
                         && plot.valuePerPixel > 0;
        point.y = point.hasValue ? plot.ValueToY(source.values.first()) : plot.zeroY;
        points.append(point);
    }
    return points;
}
