#pragma once
// What the list field and the date field draw alike: their sunken frame and the drop button
// at their right edge.
#include "foundation/ColorRef.h"

#include <QRect>

class QPainter;

namespace FieldPainting {
// A one-pixel frame: topLeft on the top and left edges, bottomRight on the bottom and right
// edges, which also take the top-right and bottom-left corners.
void Draw3dRect(QPainter& painter, const QRect& rect, COLORREF topLeft, COLORREF bottomRight);
// Filled with the face colour, sunken while pressed and raised otherwise, with a small arrow
// pointing down that moves one pixel right and down while pressed.
void DrawDropButton(QPainter& painter, const QRect& button, COLORREF face, bool pressed, bool enabled);
} // namespace FieldPainting
