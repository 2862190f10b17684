#pragma once
// Multi-line text into fixed rectangles, for printing and the home page.
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// Draws the text line by line ("\n"), each line in the rectangle left, top, right, bottom,
// moving down (or up) by lineHeight. Returns the rectangle of the last line.
QRect DrawMultiLineText(QPainter& painter, const QString& text, int left, int top, int right, int bottom,
                        int lineHeight, TextAlign align, bool measureOnly = false, bool upward = false);
// Measures the text with Qt text flags into rect (its width kept for wrapping); returns the height.
int DrawTextCalcRect(QPainter& painter, const QString& text, QRect& rect, int flags);
// The same with a font selected for the measuring only.
int DrawTextCalcRectFont(QPainter& painter, const QFont& font, const QString& text, QRect& rect, int flags);
