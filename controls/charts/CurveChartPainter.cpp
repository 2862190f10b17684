/*
 * Paints the line chart in layers: background, title and value axis, then labels, drop lines and
 * curve, and last the x title and frame, so that frame and zero line lie on top. Layout must run
 * before Paint, because Paint takes scale and spacing from it; until then the default scale is not
 * drawable and only the background appears.
 */
#include "CurveChartPainter.h"

#include "foundation/paint/FontMeasure.h"

#include "ChartAxisPainter.h"
#include "CurveChartLayout.h"
#include "foundation/paint/AlphaDrawing.h"

#include <QPainter>

namespace {

constexpr COLORREF CurveColour = RGB(0, 0, 255);
const QColor DropColour(255, 0, 0);

} // namespace

QSize CurveChartPainter::Layout(const CurveChartData& data, QSize body)
{
    m_scale = CalcChartScale(data, body.height());
    m_spacing = CalcPointSpacing(body.width(), int(data.points.size()));
    if (!m_scale.Drawable())
        return QSize(0, 0); // nothing to scroll to
    return CurveChartContentSize(m_spacing, int(data.points.size()), m_scale);
}

void CurveChartPainter::Paint(QPainter& painter, const CurveChartData& data, const ChartView& view) const
{
    painter.fillRect(QRect(QPoint(0, 0), view.body), view.background);
    if (!m_scale.Drawable())
        return;

    const int axisLength = CurveChartAxisLength(m_spacing, int(data.points.size()), view.content.width());
    const ChartPlot plot =
        CalcChartPlot(m_scale, axisLength, view.content.height(), view.body.height(), view.origin);
    ChartAxisPainter::PaintTitle(painter, plot, data.title);
    ChartAxisPainter::PaintValueAxis(painter, plot, view.font, data.yTitle);

    painter.save();
    painter.setFont(view.font);
    const TextMeasure measure = WidthIn(view.font);
    // Paint is const, so the points are kept in a mutable member for LastPoints. An empty x title
    // counts as width 0 and reserves no room at the axis's end.
    m_points = LayoutCurvePoints(data, plot, m_spacing, measure, data.xTitle.isEmpty() ? 0 : measure(data.xTitle));
    // Looping over a const reference keeps the list from detaching, and the list does not change
    // in the loop, so the pointer to the previous point stays valid.
    const QList<CurveChartPoint>& points = m_points;
    const CurveChartPoint* previous = nullptr;
    for (const CurveChartPoint& point : points) {
        if (!point.labelBox.isEmpty()) {
            painter.setPen(Qt::black);
            painter.drawText(point.labelBox, Qt::AlignCenter | Qt::TextSingleLine, point.label);
        }
        if (point.hasValue) {
            painter.setPen(QPen(DropColour, 1));
            // The drop line runs from the plot's bottom edge, not from the zero line, and is drawn
            // before the curve so that the curve covers it.
            painter.drawLine(point.x, plot.Bottom(), point.x, point.y);
            if (previous && previous->hasValue) {
                DrawSmoothLine(painter, previous->x, previous->y, point.x, point.y, CurveColour, 2);
            }
        }
        // Points without a value are remembered too, which is what leaves the gap in the curve on
        // both sides of them.
        previous = &point;
    }
    painter.restore();

    ChartAxisPainter::PaintXTitle(painter, plot, view.font, data.xTitle);
    ChartAxisPainter::PaintFrame(painter, plot);
}
