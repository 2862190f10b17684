#pragma once
// The drawn borders of the scroll windows, styles 0 to 6.
#include "foundation/ColorRef.h"

#include <QRect>

class QPainter;

struct ScrollBorderStyle
{
    int style = 0; // a style out of range becomes 0
    int width = 0;
    bool flatBars = false;
};

ScrollBorderStyle ScrollBorderFor(int style);
// Rectangle after rectangle from the outside in, each with its top-left and bottom-right colour.
void DrawScrollBorder(QPainter& painter, const QRect& client, int style);
