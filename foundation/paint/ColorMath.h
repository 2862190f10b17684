#pragma once
// Colour arithmetic, the chart palette and proportional rectangle mapping.
#include "foundation/ColorRef.h"

#include <QRect>

// Each channel (a + b) / 2, truncated.
COLORREF AverageColor(COLORREF a, COLORREF b);
// Each channel (c + 255 k) / (k + 1), truncated and at most 255; 0xFFFFFFFF when k <= 0.
COLORREF LightenColor(COLORREF c, double k);
// The chart palette, 18 colours repeating.
COLORREF GetChartColor(int index);
// r mapped proportionally from the space of `from` into the space of `to`, truncating.
// The right and bottom edges map as the exclusive edges x + width and y + height.
// `from` must not be empty.
QRect MapRect(const QRect& from, const QRect& to, const QRect& r);
