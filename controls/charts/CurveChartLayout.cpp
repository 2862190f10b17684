/*
 * Places the points of the line chart from the spacing, the content width and the plot. The
 * spacing is chosen first, content size and axis length follow from it, and LayoutCurvePoints then
 * needs the same spacing together with the finished plot.
 */
#include "CurveChartLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int SideMargins = 140;
constexpr int MinSpacing = 32;
constexpr int MaxSpacing = 60;
constexpr int LabelHalfWidth = 25;
constexpr int LabelHeight = 20;
constexpr int LabelGap = 6;

} // namespace

int CalcPointSpacing(int bodyWidth, int pointCount)
{
    if (pointCount <= 0)
        return MaxSpacing;
    // For a body 800 wide, 10 points give 66, cut to 60, and 20 points give 33. With 30 points 22
    // is raised to 32, so the content is 1100 wide and has to scroll.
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

QList<CurveChartPoint> LayoutCurvePoints(const CurveChartData& data, const ChartPlot& plot, int spacing,
                                         const TextMeasure& measure, int titleWidth)
{
    QList<CurveChartPoint> points;
    points.reserve(data.points.size());
    int interval = spacing < 40 ? 2 : 1;
    int halfWidth = LabelHalfWidth;
    if (measure) {
        int widest = 0;
        for (const CurvePoint& source : data.points)
            widest = std::max(widest, measure(source.label));
        halfWidth = std::max(halfWidth, (widest + LabelGap + 1) / 2);
        // A widest label of 70 gives a half width of 38; at spacing 33 the interval grows from 2
        // to 3, since 66 is less than 76. A spacing of zero would never end the loop.
        while (spacing > 0 && interval * spacing < 2 * halfWidth)
            ++interval;
    }
    const int labelsEnd = plot.Right() - (measure && titleWidth > 0 ? titleWidth + LabelGap : 0);
    int previousRight = std::numeric_limits<int>::min();
    for (int i = 1; i <= data.points.size(); ++i) {
        const CurvePoint& source = data.points[i - 1];
        CurveChartPoint point;
        point.x = plot.Left() + spacing * i;
        point.label = source.label;
        // Interval 1 labels every point, 2 the points 1, 3, 5 and 3 the points 2, 5, 8.
        if (i % interval == interval - 1) {
            QRect box(point.x - halfWidth, plot.Bottom(), 2 * halfWidth, LabelHeight);
            if (measure && box.right() >= labelsEnd)
                box.moveRight(labelsEnd - 1);
            // A label moved left may now touch the one before; its box then stays empty and
            // previousRight keeps its value.
            if (!measure || box.left() > previousRight) {
                point.labelBox = box;
                previousRight = box.right();
            }
        }
        point.hasValue = !source.values.isEmpty() && std::isfinite(source.values.first())
                         && plot.valuePerPixel > 0;
        point.y = point.hasValue ? plot.ValueToY(source.values.first()) : plot.zeroY;
        points.append(point);
    }
    return points;
}
