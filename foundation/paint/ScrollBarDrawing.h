#pragma once
// Self-drawn scroll bars of the scroll windows and lists.
#include "foundation/ColorRef.h"

#include <QRect>

class QPainter;

enum ScrollBarStyle { ScrollBarClassic = 0, ScrollBarFlat = 1 };

inline constexpr COLORREF FlatScrollFrame = 0xFF8080;

// Which of the two end buttons is held down.
struct ScrollButtonsPressed
{
    bool first = false;  // up or left
    bool second = false; // down or right
};

// The bar in the back colour, square end buttons in the face colour and the thumb.
// An empty thumb rectangle draws no thumb.
void DrawVertScrollBar(QPainter& painter, int style, const QRect& bar, const QRect& thumb, COLORREF back,
                       COLORREF face, ScrollButtonsPressed pressed);
void DrawHorzScrollBar(QPainter& painter, int style, const QRect& bar, const QRect& thumb, COLORREF back,
                       COLORREF face, ScrollButtonsPressed pressed);

// The rectangles of the two end buttons: as high as a vertical bar is wide (and as wide as
// a horizontal bar is high), at its two ends.
QRect ScrollBarFirstButton(const QRect& bar, Qt::Orientation orientation);
QRect ScrollBarSecondButton(const QRect& bar, Qt::Orientation orientation);
