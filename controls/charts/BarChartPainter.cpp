/*
 * Turns chart data into a picture in two steps. Layout stores the scale and bar width for a body
 * size, and Paint uses them unchanged, so Layout has to run again when the data or the body size
 * changes. Paint derives the plot from the stored scale and the view, lets LayoutBars place
 * everything in it, and draws title and axis, labels and bars, frame and legend in that order.
 */
#include "BarChartPainter.h"

#include "ChartAxisPainter.h"
#include "foundation/paint/AlphaDrawing.h"
#include "foundation/paint/ColorMath.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The gradient call takes edges, not a size, so the far ones are x plus width and y plus height.
void FillGradient(QPainter& painter, const QRect& r, COLORREF from, COLORREF to, GradientDirection direction)
{
    FillGradientRect(painter, r.x(), r.y(), r.x() + r.width(), r.y() + r.height(), from, to, direction);
}

} // namespace

QSize BarChartPainter::Layout(const CurveChartData& data, QSize body)
{
    m_scale = CalcChartScale(data, body.height());
    // Set before the early return, so BarWidth() fits the current data even when there is no room
    // for a plot.
    m_barWidth = CalcBarWidth(body.width(), int(data.series.size()), int(data.points.size()));
    if (!m_scale.Drawable())
        return QSize(0, 0);
    return BarChartContentSize(m_barWidth, int(data.series.size()), int(data.points.size()), m_scale);
}

QList<ChartBar> BarChartPainter::Paint(QPainter& painter, const CurveChartData& data,
                                       const ChartView& view) const
{
    // Clears the whole body before the check below, so an earlier picture does not stay behind
    // when nothing can be drawn.
    painter.fillRect(QRect(QPoint(0, 0), view.body), view.background);
    if (!m_scale.Drawable())
        return {};

    const int axisLength = BarChartAxisLength(m_barWidth, int(data.series.size()), int(data.points.size()),
                                              view.content.width());
    const ChartPlot plot =
        CalcChartPlot(m_scale, axisLength, view.content.height(), view.body.height(), view.origin);
    ChartAxisPainter::PaintTitle(painter, plot, data.title);
    ChartAxisPainter::PaintValueAxis(painter, plot, view.font, data.yTitle);

    const BarChartLayout layout = LayoutBars(data, plot, m_barWidth, QFontMetrics(view.font));
    painter.save();
    painter.setFont(view.font);
    painter.setPen(Qt::black);
    for (const BarLabel& label : layout.labels)
        painter.drawText(label.box, Qt::AlignCenter | Qt::TextSingleLine, label.text);
    for (const ChartBar& bar : layout.bars) {
        // Bars without height are not painted but stay in the returned list.
        if (!bar.rect.isEmpty())
            FillGradient(painter, bar.rect, LightenColor(bar.colour, 1.0), bar.colour, GradientHorizontal);
    }
    // The font and pen are restored before the axis painter draws again, and the legend sets its
    // own below.
    painter.restore();

    ChartAxisPainter::PaintXTitle(painter, plot, view.font, data.xTitle);
    ChartAxisPainter::PaintFrame(painter, plot);

    painter.save();
    painter.setFont(view.font);
    painter.setPen(Qt::black);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(layout.legendCaptionBox, flags, BarLegendCaption());
    for (const BarLegendEntry& entry : layout.legend) {
        painter.drawText(entry.nameBox, flags, entry.name);
        FillGradient(painter, entry.swatch, LightenColor(entry.colour, 1.0), entry.colour, GradientVertical);
    }
    painter.restore();
    // These rectangles include the scroll offset of this view, so they hold only until the chart
    // is painted at another origin.
    return layout.bars;
}
