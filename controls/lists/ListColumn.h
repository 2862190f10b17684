#pragma once
// One column of the grid list, in display order.
#include "foundation/text/CellKind.h"

#include <QString>

struct ListColumn
{
    enum Align { Left = 0, Center = 1, Right = 2 };
    // Plain kinds by their old names; CellKind says more (decimals, percentages, date forms).
    enum Type { Text = CellKind::Text, Numeric = CellKind::Number, Date = CellKind::Date };

    QString title;    // empty: a blank header cell
    int width = 0;    // pixels
    int align = Left; // cell text and in-place edit alignment
    bool visible = false;
    CellKind kind;    // what the cells hold: sorted and exported by it
    bool fixed = false; // always visible
};
