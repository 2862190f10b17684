/*
 * Draws the legend and then the pies, and tells the finder where each drawn pie lies. Layout must
 * run before Paint with the same content, because it stores the legend's rows per column that
 * Paint lays out with. Positions follow from the view's content size and scroll origin.
 */
#include "PieChartPainter.h"

#include "controls/ChartDrawing.h"

#include <QFontMetrics>
#include <QPainter>

QSize PieChartPainter::Layout(const PieChartContent& content)
{
    // Both lists count towards the legend whatever pieCount is: 5 and 3 items make 8 entries.
    const PieContentSize size = CalcPieContentSize(int(content.lists[0].size() + content.lists[1].size()),
                                                   content.pieCount, content.fitMode);
    m_rowsPerColumn = size.rowsPerColumn;
    return size.size;
}

void PieChartPainter::Paint(QPainter& painter, const PieChartContent& content, const ChartView& view,
                            PieSliceFinder& finder) const
{
    painter.fillRect(QRect(QPoint(0, 0), view.body), view.background);
    // Emptied first, so a pie that is not drawn this time leaves no old position behind.
    finder.Clear();
    const PieChartLayout layout = LayoutPieChart(content.lists, content.pieCount, content.fitMode,
                                                 m_rowsPerColumn, view.content, view.origin);

    painter.save();
    painter.setFont(view.font);
    painter.setPen(Qt::black);
    // Must be measured with the font set on the painter, or names would be shortened at the wrong
    // width.
    const QFontMetrics metrics(view.font);
    for (const PieLegendEntry& entry : layout.legend) {
        chartdraw::FillGradientRect(painter, entry.swatch, chartdraw::LightenColor(entry.colour, 2.0),
                                    entry.colour, true);
        // A name longer than its column is shortened; the slice's tip gives it whole.
        painter.drawText(entry.nameBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(entry.name, Qt::ElideRight, std::max(0, entry.nameBox.width())));
    }
    painter.restore();

    // The same index picks the rectangle, title and list, so the layout may not hold more pies
    // than there are titles and lists.
    for (int pie = 0; pie < layout.pies.size(); ++pie)
        PaintPie(painter, layout.pies[pie], content.titles[pie], content.lists[pie], pie, finder);
}

void PieChartPainter::PaintPie(QPainter& painter, const QRect& rect, const QString& title,
                               const QList<PieItem>& items, int pie, PieSliceFinder& finder) const
{
    const PieGeometry geometry = LayoutPie(rect, !title.isEmpty());
    if (!title.isEmpty()) {
        painter.save();
        painter.setFont(chartdraw::TitleFont());
        painter.setPen(QColor(0, 0, 255));
        painter.drawText(geometry.titleBox, Qt::AlignCenter | Qt::TextSingleLine, title);
        painter.restore();
    }
    // Without room for a circle the title still stands, but the finder learns of no pie.
    if (geometry.radius <= 0)
        return;
    // Comes before the check for slices, so an empty pie is recorded as well.
    finder.SetPie(pie, geometry.centre, geometry.radius);

    const QList<PieSlice> slices = PieSlices(items);
    // With nothing to divide, a full circle in EmptyColour takes the place of the slices.
    if (slices.isEmpty()) {
        chartdraw::FillGradientPie(painter, geometry.square, chartdraw::LightenColor(EmptyColour, 2.0), EmptyColour,
                                   0, 360);
        return;
    }
    for (int i = 0; i < slices.size(); ++i) {
        if (slices[i].sweep == 0)
            continue;
        // Slice i takes the colour of item i, so PieSlices has to keep the items' order and give
        // an entry even to an item with no sweep.
        const COLORREF colour = items[i].colour;
        chartdraw::FillGradientPie(painter, geometry.square, chartdraw::LightenColor(colour, 2.0), colour,
                                   slices[i].start, slices[i].sweep);
    }
}
