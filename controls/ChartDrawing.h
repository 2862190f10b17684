#pragma once
// Fills, lines and fonts the charts draw with.
#include "foundation/ColorRef.h"

#include <QFont>
#include <QRect>

class QPainter;

namespace chartdraw {

// Each channel (c + 255 k) / (k + 1), at most 255.
COLORREF LightenColor(COLORREF c, double k);
// A linear gradient left to right, or top to bottom when vertical; its ends lie one pixel outside.
void FillGradientRect(QPainter& painter, const QRect& rect, COLORREF from, COLORREF to, bool vertical);
// A pie of the ellipse in the rectangle, degrees clockwise from three o'clock, with a vertical
// gradient over the rectangle.
void FillGradientPie(QPainter& painter, const QRect& rect, COLORREF from, COLORREF to, double start,
                     double sweep);
void DrawSmoothLine(QPainter& painter, QPoint from, QPoint to, COLORREF colour, int width);

// Chart and pie titles: 14 pixels, bold, the program's serif face.
QFont TitleFont();
// The texts' font when the owner sets none.
QFont DefaultChartFont();

} // namespace chartdraw
