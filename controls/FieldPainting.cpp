/*
 * Draws the frame as four filled strips, so no pen is needed. The button is built in layers: face,
 * then frame, then arrow, each over the one before.
 */
#include "FieldPainting.h"

#include "foundation/DrawingHelpers.h"

#include <QPainter>

namespace FieldPainting {

void Draw3dRect(QPainter& painter, const QRect& r, COLORREF topLeft, COLORREF bottomRight)
{
    if (r.isEmpty())
        return;
    // Stops one pixel short to leave the corner to the other colour: at left 0 and width 20 it
    // covers 0 to 18.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), ToQColor(topLeft));
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), ToQColor(topLeft));
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), ToQColor(bottomRight));
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ToQColor(bottomRight));
}

void DrawDropButton(QPainter& painter, const QRect& button, COLORREF face, bool pressed, bool enabled)
{
    painter.fillRect(button, ToQColor(face));
    if (pressed)
        Draw3dRect(painter, button, 0x808080, 0xFFFFFF);
    else
        Draw3dRect(painter, button, 0xFFFFFF, 0x000000);
    // QRect's right and bottom are the last pixels inside, so adding 1 passes the edges just
    // beyond the button.
    DrawArrow(painter, button.left(), button.top(), button.right() + 1, button.bottom() + 1, ArrowDown,
              ArrowSmall, pressed, enabled);
}

} // namespace FieldPainting
