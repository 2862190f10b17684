/*
 * Draws the chart body in one pass: background, legend, then each pie with its title and slices.
 * Layout measures the content first and keeps the legend's rows per column, which Paint hands back
 * to LayoutPieChart so that both work from the same columns. Paint also refills the
 * PieSliceFinder, so hit tests follow the discs as last drawn, scrolling included.
 */
#include "PieChartPainter.h"

#include "ChartAxisPainter.h"
#include "foundation/paint/AlphaDrawing.h"
#include "foundation/paint/ColorMath.h"

#include <QFontMetrics>
#include <QPainter>

QSize PieChartPainter::Layout(const PieChartContent& content)
{
    // Both lists count towards the legend, whatever the pie count is.
    const PieContentSize size = CalcPieContentSize(int(content.lists[0].size() + content.lists[1].size()),
                                                   content.pieCount, content.fitMode);
    m_rowsPerColumn = size.rowsPerColumn;
    return size.size;
}

void PieChartPainter::Paint(QPainter& painter, const PieChartContent& content, const ChartView& view,
                            PieSliceFinder& finder) const
{
    painter.fillRect(QRect(QPoint(0, 0), view.body), view.background);
    // Emptied before any pie is drawn, so a pie that gets no disc in this paint cannot be hit at
    // its old place.
    finder.Clear();
    const PieChartLayout layout = LayoutPieChart(content.lists, content.pieCount, content.fitMode,
                                                 m_rowsPerColumn, view.content, view.origin);

    painter.save();
    painter.setFont(view.font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(view.font);
    for (const PieLegendEntry& entry : layout.legend) {
        const QRect& s = entry.swatch;
        // The far edges are sums because QRect::right() and bottom() lie one pixel further in.
        FillGradientRect(painter, s.x(), s.y(), s.x() + s.width(), s.y() + s.height(),
                         LightenColor(entry.colour, 2.0), entry.colour, GradientVertical);
        // A name longer than its column is shortened; the slice's tip gives it whole.
        painter.drawText(entry.nameBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(entry.name, Qt::ElideRight, std::max(0, entry.nameBox.width())));
    }
    painter.restore();

    for (int pie = 0; pie < layout.pies.size(); ++pie)
        PaintPie(painter, layout.pies[pie], content.titles[pie], content.lists[pie], pie, finder);
}

void PieChartPainter::PaintPie(QPainter& painter, const QRect& rect, const QString& title,
                               const QList<PieItem>& items, int pie, PieSliceFinder& finder) const
{
    const PieGeometry geometry = LayoutPie(rect, !title.isEmpty());
    if (!title.isEmpty()) {
        painter.save();
        painter.setFont(ChartAxisPainter::TitleFont());
        painter.setPen(QColor(0, 0, 255));
        painter.drawText(geometry.titleBox, Qt::AlignCenter | Qt::TextSingleLine, title);
        painter.restore();
    }
    // Without room for a disc the title still shows, but the finder is told nothing and the pie
    // cannot be hit.
    if (geometry.radius <= 0)
        return;
    finder.SetPie(pie, geometry.centre, geometry.radius);

    const QRect& sq = geometry.square;
    const auto fillSlice = [&](COLORREF colour, double start, double sweep) {
        FillGradientPie(painter, sq.x(), sq.y(), sq.x() + sq.width(), sq.y() + sq.height(),
                        LightenColor(colour, 2.0), colour, start, sweep);
    };
    const QList<PieSlice> slices = PieSlices(items);
    if (slices.isEmpty()) {
        fillSlice(EmptyColour, 0, 360);
        return;
    }
    for (int i = 0; i < slices.size(); ++i) {
        // Skipping leaves the index in step with items, since PieSlices gives one slice per item,
        // those of zero value included.
        if (slices[i].sweep == 0)
            continue;
        fillSlice(items[i].colour, slices[i].start, slices[i].sweep);
    }
}
