#pragma once
// One slice of a pie chart and its legend entry.
#include "foundation/ColorRef.h"

#include <QString>

struct PieItem
{
    QString name;
    double value = 0;     // an amount, or a fraction when percent is set
    bool percent = false; // the tip shows value × 100 with a percent sign
    COLORREF colour = 0;
};
