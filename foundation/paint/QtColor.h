#pragma once
// COLORREF values to and from QColor, where the program paints.
#include "foundation/ColorRef.h"

#include <QColor>

// alpha 0 to 255.
inline QColor ToQColor(COLORREF c, int alpha = 255)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c), alpha);
}
inline COLORREF FromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}
