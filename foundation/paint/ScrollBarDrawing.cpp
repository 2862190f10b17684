/*
 * Paints a complete scroll bar in one of two looks: background first, then the two end buttons,
 * then the thumb. Both public drawing functions lead to one routine that differs only by
 * orientation, and the button rectangles come from the same functions that callers can use, so
 * what is painted matches what they compute. The caller supplies the thumb's rectangle, in the
 * same coordinates as the bar. The inner helpers change pen and brush freely, because the shared
 * routine saves and restores the painter around them.
 */
#include "ScrollBarDrawing.h"

#include "AlphaDrawing.h"
#include "ColorMath.h"
#include "DrawingHelpers.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>

namespace {
enum Edge { Raised, Sunken };

// A two-pixel three-dimensional frame inside the rectangle.
void drawEdge(QPainter& p, const QRect& r, Edge edge)
{
    const QColor light = Qt::white;
    const QColor lightInner = QColor(0xE3, 0xE3, 0xE3);
    const QColor dark = QColor(0x40, 0x40, 0x40);
    const QColor shadow = QColor(0x80, 0x80, 0x80);
    // The bottom and right sides are painted last, so they own the top-right and bottom-left
    // corners. Here bottom() and right() are the last pixels inside the rectangle.
    const auto frame = [&p](const QRect& rr, const QColor& topLeft, const QColor& bottomRight) {
        p.fillRect(QRect(rr.left(), rr.top(), rr.width(), 1), topLeft);
        p.fillRect(QRect(rr.left(), rr.top(), 1, rr.height()), topLeft);
        p.fillRect(QRect(rr.left(), rr.bottom(), rr.width(), 1), bottomRight);
        p.fillRect(QRect(rr.right(), rr.top(), 1, rr.height()), bottomRight);
    };
    if (edge == Raised) {
        frame(r, lightInner, dark);
        // The second ring lies one pixel further in, which makes the frame two pixels thick.
        frame(r.adjusted(1, 1, -1, -1), light, shadow);
    } else {
        frame(r, shadow, light);
        frame(r.adjusted(1, 1, -1, -1), dark, lightInner);
    }
}

void drawButton(QPainter& p, int style, const QRect& r, int direction, COLORREF face, bool pressed)
{
    if (r.isEmpty())
        return;
    p.fillRect(r, ToQColor(face));
    const int l = r.left();
    const int t = r.top();
    // The glyph functions expect exclusive edges. QRect's right() would be one less than left +
    // width and could shift the centre by a pixel.
    const int rr = r.left() + r.width();
    const int b = r.top() + r.height();
    if (style == ScrollBarClassic) {
        drawEdge(p, r, pressed ? Sunken : Raised);
        // The pressed flag is passed as the shift, so the chevron moves one pixel right and down
        // as the edge turns sunken.
        DrawChevron(p, l, t, rr, b, direction, pressed, true);
    } else {
        p.setPen(ToQColor(FlatScrollFrame));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        DrawArrow(p, l, t, rr, b, direction, ArrowSmall, pressed, true);
    }
}

void drawThumb(QPainter& p, int style, const QRect& thumb, COLORREF face, Qt::Orientation orientation)
{
    // An empty thumb leaves just the background and the buttons.
    if (thumb.isEmpty())
        return;
    if (style == ScrollBarClassic) {
        p.fillRect(thumb, ToQColor(face));
        drawEdge(p, thumb, Raised);
        return;
    }
    // Shaded across the bar, like a rounded rod.
    FillGradientRect(p, thumb.left(), thumb.top(), thumb.left() + thumb.width(), thumb.top() + thumb.height(),
                     LightenColor(face, 0.5), face,
                     orientation == Qt::Vertical ? GradientHorizontal : GradientVertical);
    // The frame goes over the gradient, which fills the thumb right up to its edges.
    p.setPen(ToQColor(FlatScrollFrame));
    p.setBrush(Qt::NoBrush);
    p.drawRect(thumb.adjusted(0, 0, -1, -1));
}

void drawBar(QPainter& p, int style, const QRect& bar, const QRect& thumb, COLORREF back, COLORREF face,
             ScrollButtonsPressed pressed, Qt::Orientation orientation)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The order decides overlaps: the thumb is not limited to the space between the buttons, and
    // would cover them if its rectangle reached that far.
    p.fillRect(bar, ToQColor(back));
    const bool vertical = orientation == Qt::Vertical;
    drawButton(p, style, ScrollBarFirstButton(bar, orientation), vertical ? ArrowUp : ArrowLeft, face, pressed.first);
    drawButton(p, style, ScrollBarSecondButton(bar, orientation), vertical ? ArrowDown : ArrowRight, face,
               pressed.second);
    drawThumb(p, style, thumb, face, orientation);
    p.restore();
}
} // namespace

QRect ScrollBarFirstButton(const QRect& bar, Qt::Orientation orientation)
{
    // The button is a square whose side is the bar's thickness, whatever the bar's length.
    return orientation == Qt::Vertical ? QRect(bar.left(), bar.top(), bar.width(), bar.width())
                                       : QRect(bar.left(), bar.top(), bar.height(), bar.height());
}

QRect ScrollBarSecondButton(const QRect& bar, Qt::Orientation orientation)
{
    // A vertical bar 16 wide and 200 high starting at 0 has its second button at 184. If it were
    // only 20 high, that button would start at 4 and, being painted later, cover most of the
    // first.
    return orientation == Qt::Vertical
               ? QRect(bar.left(), bar.top() + bar.height() - bar.width(), bar.width(), bar.width())
               : QRect(bar.left() + bar.width() - bar.height(), bar.top(), bar.height(), bar.height());
}

void DrawVertScrollBar(QPainter& painter, int style, const QRect& bar, const QRect& thumb, COLORREF back,
                       COLORREF face, ScrollButtonsPressed pressed)
{
    drawBar(painter, style, bar, thumb, back, face, pressed, Qt::Vertical);
}

void DrawHorzScrollBar(QPainter& painter, int style, const QRect& bar, const QRect& thumb, COLORREF back,
                       COLORREF face, ScrollButtonsPressed pressed)
{
    drawBar(painter, style, bar, thumb, back, face, pressed, Qt::Horizontal);
}
