/*
 * Paints a drop button as a flat fill, a 3D edge and an arrow, with no state kept between calls.
 */
#include "FieldPainting.h"

#include "Draw3dRect.h"
#include "foundation/paint/DrawingHelpers.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>

namespace FieldPainting {

void DrawDropButton(QPainter& painter, const QRect& button, COLORREF face, bool pressed, bool enabled)
{
    painter.fillRect(button, ToQColor(face));
    if (pressed)
        Draw3dRect(painter, button, 0x808080, 0xFFFFFF);
    else
        Draw3dRect(painter, button, 0xFFFFFF, 0x000000);
    // QRect::right() is the last pixel inside: a button at 10 of width 16 has right() 25, so 26 is
    // passed.
    DrawArrow(painter, button.left(), button.top(), button.right() + 1, button.bottom() + 1, ArrowDown,
              ArrowSmall, pressed, enabled);
}

} // namespace FieldPainting
