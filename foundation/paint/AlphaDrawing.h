#pragma once
// Anti-aliased lines, fills with transparency and gradients, and measured text. Each leaves
// the painter's state as it found it. l, t, r, b: right and bottom edges exclusive.
#include "foundation/ColorRef.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// Alpha of an opacity or a transparency in per cent (0 to 100).
int AlphaFromOpacity(int opacityPercent);
int AlphaFromTransparency(int transparencyPercent);

void DrawSmoothPolyline(QPainter& painter, const QList<QPoint>& points, COLORREF colour, int width);
void DrawSmoothLine(QPainter& painter, int x1, int y1, int x2, int y2, COLORREF colour, int width);
void FillRectAlpha(QPainter& painter, int l, int t, int r, int b, int opacityPercent, COLORREF colour);
enum ShapeKind { ShapeRectangle = 0, ShapeEllipse = 1 };
void FillTransparentShape(QPainter& painter, int l, int t, int r, int b, COLORREF colour, int transparencyPercent,
                          ShapeKind shape);
// A linear gradient top to bottom, or left to right; its ends lie one pixel outside.
enum GradientDirection { GradientHorizontal = 0, GradientVertical = 1 };
void FillGradientRect(QPainter& painter, int l, int t, int r, int b, COLORREF from, COLORREF to,
                      GradientDirection direction);
// A 12 x 12 circle at the rectangle's left edge, vertically centred, with a green dot when checked.
void DrawRadioMark(QPainter& painter, int l, int t, int r, int b, bool checked);
// A pie of the ellipse in the rectangle; angles in degrees, clockwise from three o'clock,
// filled with a vertical gradient over the rectangle.
void FillGradientPie(QPainter& painter, int l, int t, int r, int b, COLORREF from, COLORREF to, double startAngle,
                     double sweepAngle);

enum TextLines { TextMultiLine = 0, TextSingleLine = 1 };
enum TextColouring { TextEngraved = 0, TextInColour = 1 }; // engraved: white under grey
enum TextAction { TextDraw = 0, TextMeasureOnly = 1 };

struct TextFit
{
    int charactersFitted = 0;
    int linesFilled = 0;
};

// The text in the painter's font. Single line: no wrapping, vertically centred, cut at a
// character. Multi-line: wrapped at words, not clipped. `rect` receives the measured bounds.
TextFit DrawGdiplusTextEx(QPainter& painter, TextLines lines, const QString& text, QRect& rect, COLORREF colour,
                          TextColouring colouring, TextAction action = TextDraw);
void DrawGdiplusText(QPainter& painter, TextLines lines, const QString& text, QRect& rect, COLORREF colour,
                     TextColouring colouring, TextAction action = TextDraw);
