#pragma once
// Small pixel-exact primitives of the owner-drawn controls. Each leaves the painter's state
// (pen, brush, render hints, clipping) as it found it.
// Rectangles given as l, t, r, b have exclusive right and bottom edges; QRect is Qt's own.
#include "foundation/ColorRef.h"

#include <QPoint>
#include <QRect>

class QPainter;
class QPixmap;

enum ArrowDirection { ArrowDown = 0, ArrowUp = 1, ArrowLeft = 2, ArrowRight = 3 };
enum ArrowSize { ArrowSmall = 0, ArrowLarge = 1 }; // 7 x 4 and 9 x 5 pixels
enum BitmapMode { BitmapCentred = 0, BitmapStretched = 1, BitmapTiled = 2 };

// Fixed colours of the primitives.
inline constexpr COLORREF DisabledGrey = 0x99A8AC;
inline constexpr COLORREF HotChevron = 0x85614D;
inline constexpr COLORREF CheckBoxFrame = 0xC03C3C;
inline constexpr COLORREF CheckBoxTick = 0x008000;
inline constexpr COLORREF ExpandBoxFrame = 0x808080;
inline constexpr COLORREF TextShadowGrey = 0x808080;

// A one-pixel black dotted outline; `shift` moves it one pixel right and down.
void DrawDottedRect(QPainter& painter, int l, int t, int r, int b, bool shift);
// A filled triangle centred in the rectangle: black when enabled, else grey with a white edge.
void DrawArrow(QPainter& painter, int l, int t, int r, int b, int direction, int size, bool shift, bool enabled);
// A chevron of three parallel strokes centred in a 9 x 5 box (5 x 9 for left and right).
void DrawChevron(QPainter& painter, int l, int t, int r, int b, int direction, bool shift, bool hot);
// A picture in the area (0, 0, w, h) shifted up by yOffset. Stretched: drawn a second time
// right below, so that a scrolled background continues. With a clip rectangle only the part
// of the area under it is drawn.
void DrawBitmapInRect(QPainter& painter, int w, int h, const QPixmap& picture, int mode, int yOffset,
                      const QRect* clip);
// A 13 x 13 white box at the rectangle's left edge, vertically centred, with a green tick
// when checked.
void DrawCheckBox(QPainter& painter, const QRect& rect, bool checked);
// The icon numbered iconId in the rectangle, in its disabled look when not enabled.
void DrawIconState(QPainter& painter, int iconId, int l, int t, int r, int b, bool enabled);
// An 11 x 11 box around the point with a minus, or a plus when collapsed.
void DrawExpandBox(QPainter& painter, const QPoint& centre, bool collapsed);
