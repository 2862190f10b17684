/*
 * Draws the chart parts that surround the data, all placed from the edges and zero line of a
 * ChartPlot. The value axis is first built as plain labels and lines by BuildValueAxis and then
 * only drawn here. Each paint function saves and restores the painter, so its pen and font do not
 * reach the caller's next drawing.
 */
#include "ChartAxisPainter.h"

#include "ChartValueAxis.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"

#include <QPainter>

namespace ChartAxisPainter {

namespace {

const QColor Grey(128, 128, 128);
const QColor LightGrey(192, 192, 192);

QPen LinePen(AxisLineKind kind)
{
    switch (kind) {
    case AxisLineKind::Thick:
        return QPen(Grey, 2);
    case AxisLineKind::Light:
        return QPen(LightGrey, 1);
    case AxisLineKind::Thin:
        break;
    }
    return QPen(Grey, 1);
}

} // namespace

QFont TitleFont()
{
    QFont font(MapFontFace(ConstText::FontSong));
    // Qt falls back on the style hint when the mapped face is not available.
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(14);
    font.setWeight(QFont::Bold);
    return font;
}

void PaintTitle(QPainter& painter, const ChartPlot& plot, const QString& title)
{
    painter.save();
    painter.setFont(TitleFont());
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(QRect(plot.Left(), plot.Top() - 30, plot.rect.width(), 30),
                     Qt::AlignCenter | Qt::TextSingleLine, title);
    painter.restore();
}

void PaintValueAxis(QPainter& painter, const ChartPlot& plot, const QFont& font, const QString& yTitle)
{
    // For a plot without a scale the axis comes back empty with a null title box, so nothing is
    // drawn.
    const ChartValueAxis axis = BuildValueAxis(plot);
    painter.save();
    for (const AxisLine& line : axis.lines) {
        painter.setPen(LinePen(line.kind));
        painter.drawLine(plot.Left(), line.y, plot.Right(), line.y);
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
    for (const AxisLabel& label : axis.labels)
        painter.drawText(label.box, flags, label.text);
    if (!axis.yTitleBox.isNull())
        painter.drawText(axis.yTitleBox, flags, yTitle);
    painter.restore();
}

void PaintXTitle(QPainter& painter, const ChartPlot& plot, const QFont& font, const QString& xTitle)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    // This is the same 20-pixel row that holds the line chart's point labels, which
    // LayoutCurvePoints therefore ends before the title.
    painter.drawText(QRect(plot.Right() - 50, plot.Bottom(), 50, 20),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, xTitle);
    painter.restore();
}

void PaintFrame(QPainter& painter, const ChartPlot& plot)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot.rect);
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, so this second
    // rectangle, one pixel inside the first, makes the frame two pixels thick.
    painter.drawRect(plot.rect.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(plot.Left(), plot.zeroY, plot.Right(), plot.zeroY);
    painter.restore();
}

} // namespace ChartAxisPainter
