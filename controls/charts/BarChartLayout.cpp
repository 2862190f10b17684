/*
 * Works out where everything in a grouped bar chart goes, without painting. The bar width is
 * chosen from the body width first, and the content size, axis length and bar positions all build
 * on it with the same group width of series + 2 bars. These functions must therefore get the same
 * bar width and counts, or the bars and the axis would no longer agree. FindBar then searches the
 * finished bars for the one under a point.
 */
#include "BarChartLayout.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {

constexpr int SideMargins = 120;
constexpr int MinBarWidth = 8;
constexpr int MaxBarWidth = 15;
constexpr int LabelOverhang = 10;
constexpr int LabelHeight = 20;
constexpr int LegendTop = 20;    // below the plot
constexpr int LegendBottom = 35;
constexpr int LegendMiddle = 28;
constexpr int LegendBoxWidth = 30;
constexpr int LegendGap = 10;
constexpr int SwatchWidth = 40;

const QString LegendCaption = QStringLiteral("图例：");

} // namespace

int CalcBarWidth(int bodyWidth, int seriesCount, int pointCount)
{
    if (pointCount <= 0)
        return MaxBarWidth;
    // A body 600 wide with 3 series and 10 points gives 480 / 50 = 9. A body narrower than the
    // margins gives zero or less and is raised to 8. The + 2 also keeps the divisor above zero
    // when there are no series.
    return std::clamp((bodyWidth - SideMargins) / ((seriesCount + 2) * pointCount), MinBarWidth,
                      MaxBarWidth);
}

QSize BarChartContentSize(int barWidth, int seriesCount, int pointCount, const ChartScale& scale)
{
    return QSize((seriesCount + 2) * pointCount * barWidth + SideMargins, int(scale.plotHeight) + 80);
}

int BarChartAxisLength(int barWidth, int seriesCount, int pointCount, int contentWidth)
{
    // With 3 series, 10 points and bar width 9 the bars take 450; a content width of 570 makes the
    // axis 490.
    return std::max((seriesCount + 2) * barWidth * pointCount, contentWidth - 80);
}

BarChartLayout LayoutBars(const CurveChartData& data, const ChartPlot& plot, int barWidth,
                          const QFontMetrics& legendMetrics)
{
    BarChartLayout layout;
    const int seriesCount = int(data.series.size());
    const int groupWidth = (seriesCount + 2) * barWidth;
    const int interval = barWidth < 10 ? 2 : 1;
    const bool scaled = plot.valuePerPixel > 0;

    for (int i = 0; i < data.points.size(); ++i) {
        const CurvePoint& point = data.points[i];
        const int groupLeft = plot.Left() + groupWidth * i;
        // With interval 2 the points at index 1, 3, 5 are labelled; with interval 1 the test holds
        // for each point.
        if (i % interval == interval - 1) {
            layout.labels.append({QRect(groupLeft - LabelOverhang, plot.Bottom(),
                                        groupWidth + 2 * LabelOverhang, LabelHeight),
                                  point.label});
        }
        // Without a usable scale the labels above are still laid out, but no bars are.
        if (!scaled)
            continue;
        const int valueCount = std::min(int(point.values.size()), seriesCount);
        for (int j = 0; j < valueCount; ++j) {
            // A value that is not finite becomes a zero bar, so the bars after it keep their
            // places and colours.
            const double value = std::isfinite(point.values[j]) ? point.values[j] : 0.0;
            // With bar width 9 and 3 series, value 1 of point 2 starts at 9 * (1 + 10 + 1) = 108
            // from the plot's left.
            const int x = plot.Left() + barWidth * (1 + i * (seriesCount + 2) + j);
            const int end = plot.ValueToY(value);
            // Taking the smaller y as the top keeps the height from going negative. With the zero
            // line at 200, an end at 150 gives top 150 and height 50; an end at 230 gives top 200
            // and height 30.
            const int top = std::min(end, plot.zeroY);
            layout.bars.append({QRect(x, top, barWidth, std::max(end, plot.zeroY) - top),
                                data.series[j].colour, value});
        }
    }

    // The legend under the plot: a name, then its swatch, one after the other. A text longer than
    // its box widens the box, so it never runs under the next swatch or name.
    const int legendTop = plot.Bottom() + LegendTop;
    const int legendHeight = LegendBottom - LegendTop;
    layout.legendCaptionBox =
        QRect(plot.Left(), legendTop,
              std::max(LegendBoxWidth, legendMetrics.horizontalAdvance(LegendCaption)), legendHeight);
    // Computed as x plus width because QRect::right() is one pixel less. If this is 76, the next
    // name starts at 86; a name 50 wide puts its swatch at 136, and right moves on to 176.
    int right = layout.legendCaptionBox.x() + layout.legendCaptionBox.width();
    for (const CurveSeries& series : data.series) {
        BarLegendEntry entry;
        entry.name = series.name;
        entry.colour = series.colour;
        const int nameWidth = std::max(LegendBoxWidth, legendMetrics.horizontalAdvance(series.name));
        entry.nameBox = QRect(right + LegendGap, legendTop, nameWidth, legendHeight);
        entry.swatch = QRect(entry.nameBox.x() + nameWidth, plot.Bottom() + LegendMiddle - barWidth / 2,
                             SwatchWidth, barWidth);
        right = entry.swatch.x() + SwatchWidth;
        layout.legend.append(entry);
    }
    return layout;
}

QString BarLegendCaption()
{
    return LegendCaption;
}

QString BarTipText(double value)
{
    return QString::asprintf("%.2f", value);
}

int FindBar(const QList<ChartBar>& bars, QPoint point)
{
    for (int i = 0; i < bars.size(); ++i) {
        // An empty rectangle contains no point, so a bar without height is never found.
        if (bars[i].rect.contains(point))
            return i;
    }
    return -1;
}
