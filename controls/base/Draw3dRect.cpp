/*
 * Fills four one-pixel strips along the inside of the rectangle and leaves the interior untouched.
 */
#include "Draw3dRect.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>

void Draw3dRect(QPainter& painter, const QRect& r, COLORREF topLeft, COLORREF bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // At a width of 10 this strip covers 9 pixels, leaving the top-right corner to the right
    // strip.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), ToQColor(topLeft));
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), ToQColor(topLeft));
    painter.fillRect(QRect(r.left() + r.width() - 1, r.top(), 1, r.height()), ToQColor(bottomRight));
    painter.fillRect(QRect(r.left(), r.top() + r.height() - 1, r.width(), 1), ToQColor(bottomRight));
}
