#pragma once
// What the day and the month picker draw alike.
#include "foundation/ColorRef.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace PickerPainting {
inline constexpr COLORREF TitleBlue = 0xFF0000;
inline constexpr COLORREF WeekendRed = 0x0000FF;
inline constexpr COLORREF HotGreen = 0xDCFAE1;

// The pickers' face in a height of 14 (title) or 12 (cells) pixels.
QFont PickerFont(int pixelHeight);
// Background, one-pixel black frame.
void DrawFrame(QPainter& painter, const QRect& client, COLORREF face);
// An ellipse filling the cell behind a chosen (highlight colour) or highlighted cell.
void DrawMark(QPainter& painter, const QRect& cell, const QColor& colour);
void DrawCentred(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour);
} // namespace PickerPainting
