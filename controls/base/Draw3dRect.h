#pragma once
// The one-pixel 3D frame the drawn buttons and borders share: the top-left colour on the top
// and left edges, the bottom-right colour on the bottom and right edges, which also take the
// top-right and bottom-left corners.
#include "foundation/ColorRef.h"

#include <QRect>

class QPainter;

void Draw3dRect(QPainter& painter, const QRect& rect, COLORREF topLeft, COLORREF bottomRight);
