#pragma once
// One column of the grid list, in display order.
#include <QString>

struct ListColumn
{
    enum Align { Left = 0, Center = 1, Right = 2 };
    enum Type { Text = 0, Numeric = 1 };

    QString title;    // empty: a blank header cell
    int width = 0;    // pixels
    int align = Left; // cell text and in-place edit alignment
    bool visible = false;
    int type = Text;  // Numeric sorts by value
    bool fixed = false; // always visible
};
