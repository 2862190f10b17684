#pragma once
// How the owner wants one cell coloured; returned by the cell-style callback and owned by the owner.
#include "foundation/ColorRef.h"

class QFont;

struct ListCellStyle
{
    COLORREF back = 0xFFFFFFFF; // 0xFFFFFFFF or the list background: keep the row colour
    COLORREF text = 0xFFFFFFFF; // 0xFFFFFFFF: keep
    const QFont* font = nullptr; // nullptr: keep
};
