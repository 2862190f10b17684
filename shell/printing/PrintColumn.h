#pragma once
// One column of a printed table. A panel fills them from its list's columns; the print-format
// dialog switches the print flags; captions, widths and alignment stay the panel's.
#include <QString>

struct PrintColumn
{
    QString caption;
    int width = 0;   // relative: the printed columns share the page width in proportion
    int align = 0;   // 0 left, 1 centre, 2 right
    bool print = true;
};
