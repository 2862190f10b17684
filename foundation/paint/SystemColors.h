#pragma once
#include "foundation/ColorRef.h"

// System colours, read once from the application's palette on first use.
struct SystemColors
{
    COLORREF menuBack;      // button face
    COLORREF menuSecond;    // menu
    COLORREF controlFace;   // button face
    COLORREF controlWindow; // window
    COLORREF selection;     // highlight
    COLORREF disabledText;  // disabled text
    COLORREF dialogTheme;   // button face: the dialog base's colours until a theme is set
};

const SystemColors& CachedSystemColors();
