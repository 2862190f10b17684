/*
 * Draws the parts of a picker with the caller's painter: the frame first, then marks, then text
 * over them.
 */
#include "PickerPainting.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>

namespace PickerPainting {

QFont PickerFont(int pixelHeight)
{
    QFont font(MapFontFace(ConstText::FontSong));
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void DrawFrame(QPainter& painter, const QRect& client, COLORREF face)
{
    painter.fillRect(client, ToQColor(face));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, so it is
    // shrunk to stay visible.
    painter.drawRect(client.adjusted(0, 0, -1, -1));
}

void DrawMark(QPainter& painter, const QRect& cell, const QColor& colour)
{
    // Keeps the smoothing, the missing pen and the brush from reaching later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(cell.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawCentred(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour)
{
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
}

} // namespace PickerPainting
