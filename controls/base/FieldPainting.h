#pragma once
// What the list field and the date field draw alike: their sunken frame and the drop button
// at their right edge.
#include "foundation/ColorRef.h"

#include <QRect>

class QPainter;

namespace FieldPainting {
// Filled with the face colour, sunken while pressed and raised otherwise, with a small arrow
// pointing down that moves one pixel right and down while pressed.
void DrawDropButton(QPainter& painter, const QRect& button, COLORREF face, bool pressed, bool enabled);
} // namespace FieldPainting
