/*
 * Paints shapes and text through a QPainter, turning percentages into alpha values and COLORREF
 * values into QColor on the way. Functions that change the pen, brush, render hints or clip do so
 * between save and restore, while the plain rectangle fills need neither, because fillRect takes
 * its brush as an argument. Text goes through one routine that first lays out lines, then
 * optionally draws them, and finally overwrites the caller's rectangle, so measuring and drawing
 * agree on the same layout.
 */
#include "AlphaDrawing.h"

#include "DrawingHelpers.h"
#include "foundation/paint/QtColor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextLayout>

// The percentage is clamped first, so 150 gives 255 and -5 gives 0. The division truncates: 50
// gives 12750 / 100 = 127.
int AlphaFromOpacity(int opacityPercent)
{
    // Integer arithmetic, so that 100 per cent is exactly 255.
    return qBound(0, opacityPercent, 100) * 255 / 100;
}

int AlphaFromTransparency(int transparencyPercent)
{
    // Clamped before the subtraction, so the result stays within 0 to 255. A transparency of 30
    // gives 70 * 255 / 100 = 178.
    return (100 - qBound(0, transparencyPercent, 100)) * 255 / 100;
}

void DrawSmoothPolyline(QPainter& painter, const QList<QPoint>& points, COLORREF colour, int width)
{
    // One point makes no segment, so nothing is drawn for it, not even a dot.
    if (points.size() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.restore();
}

void DrawSmoothLine(QPainter& painter, int x1, int y1, int x2, int y2, COLORREF colour, int width)
{
    DrawSmoothPolyline(painter, {QPoint(x1, y1), QPoint(x2, y2)}, colour, width);
}

void FillRectAlpha(QPainter& painter, int l, int t, int r, int b, int opacityPercent, COLORREF colour)
{
    // QRect takes a width and a height, so r - l and b - t keep the right and bottom edges
    // exclusive.
    painter.fillRect(QRect(l, t, r - l, b - t), ToQColor(colour, AlphaFromOpacity(opacityPercent)));
}

void FillTransparentShape(QPainter& painter, int l, int t, int r, int b, COLORREF colour, int transparencyPercent,
                          ShapeKind shape)
{
    const QColor c = ToQColor(colour, AlphaFromTransparency(transparencyPercent));
    if (shape == ShapeRectangle) {
        painter.fillRect(QRect(l, t, r - l, b - t), c);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c);
    painter.drawEllipse(QRectF(l, t, r - l, b - t));
    painter.restore();
}

void FillGradientRect(QPainter& painter, int l, int t, int r, int b, COLORREF from, COLORREF to,
                      GradientDirection direction)
{
    // With t = 0 and b = 10 the vertical gradient runs from -1 to 10, so neither the first nor the
    // last row is painted in a pure end colour.
    QLinearGradient gradient = direction == GradientVertical ? QLinearGradient(l, t - 1, l, b)
                                                             : QLinearGradient(l - 1, t, r, t);
    gradient.setColorAt(0, ToQColor(from));
    gradient.setColorAt(1, ToQColor(to));
    painter.fillRect(QRect(l, t, r - l, b - t), gradient);
}

void DrawRadioMark(QPainter& painter, int l, int t, int r, int b, bool checked)
{
    Q_UNUSED(r);
    // The half-pixel offset puts the one-pixel outline on whole pixels: for t = 0 and b = 20 the
    // circle spans 4.5 to 15.5, and its pen covers 4 to 16, which is 12 pixels.
    const QRectF circle(l + 0.5, t + (b - t - 12) / 2 + 0.5, 11, 11);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ToQColor(CheckBoxFrame), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(circle);
    if (checked) {
        const QPointF centre = circle.center();
        const QRectF dot(centre.x() - 3.5, centre.y() - 3.5, 7, 7);
        // The focal point lies 1.2 pixels up and left of the centre, inside the radius of 3.5, so
        // the light spot sits off-centre and the dot looks domed.
        QRadialGradient gradient(centre, 3.5, centre - QPointF(1.2, 1.2));
        gradient.setColorAt(0, QColor(0xB0, 0xF0, 0xB0));
        gradient.setColorAt(1, ToQColor(CheckBoxTick));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawEllipse(dot);
    }
    painter.restore();
}

void FillGradientPie(QPainter& painter, int l, int t, int r, int b, COLORREF from, COLORREF to, double startAngle,
                     double sweepAngle)
{
    const QRectF bounds(l, t, r - l, b - t);
    QPainterPath path;
    // Starting at the centre makes arcTo add the first straight side by itself; closing the
    // subpath adds the second.
    path.moveTo(bounds.center());
    // Qt counts angles anticlockwise.
    path.arcTo(bounds, -startAngle, -sweepAngle);
    path.closeSubpath();
    // The gradient spans the whole rectangle, not the slice, so slices drawn with the same bounds
    // and colours shade alike at the same height.
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, ToQColor(from));
    gradient.setColorAt(1, ToQColor(to));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, gradient);
    painter.restore();
}

namespace {
// One line of the layout: start and length index UTF-16 units of the text, and width is its
// measured advance, used for the resulting bounds.
struct LaidLine
{
    int start;
    int length;
    double width;
};

// The engraved look needs the white copy first, one pixel right and down, so that the grey text
// covers it; colour is then ignored. The pen is left changed, so the caller must save and restore
// the painter.
void drawTextAt(QPainter& painter, const QPointF& baseline, const QString& text, COLORREF colour,
                TextColouring colouring)
{
    if (colouring == TextInColour) {
        painter.setPen(ToQColor(colour));
        painter.drawText(baseline, text);
        return;
    }
    painter.setPen(Qt::white);
    painter.drawText(baseline + QPointF(1, 1), text);
    painter.setPen(ToQColor(TextShadowGrey));
    painter.drawText(baseline, text);
}
} // namespace

// On entry rect gives the width to fit and the height to centre or count lines in; on return it
// holds the measured bounds, for drawing as well as measuring. A caller that needs the original
// rectangle again must keep a copy.
TextFit DrawGdiplusTextEx(QPainter& painter, TextLines lines, const QString& text, QRect& rect, COLORREF colour,
                          TextColouring colouring, TextAction action)
{
    TextFit fit;
    // Measured for the painter's own device, so that the widths match what is drawn there.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double lineHeight = metrics.height();
    QList<LaidLine> laid;
    if (lines == TextSingleLine) {
        // Cut at the last character that fits; trailing spaces count.
        int n = 0;
        double width = 0;
        while (n < text.size()) {
            // A surrogate pair is taken as one step, so the cut never splits it. It adds 2 to
            // charactersFitted, which counts UTF-16 units.
            const int step = text[n].isHighSurrogate() && n + 1 < text.size() ? 2 : 1;
            // The whole prefix is measured each time, since kerning and shaping make it differ
            // from a sum of single widths.
            const double w = metrics.horizontalAdvance(text.left(n + step));
            if (w > rect.width())
                break;
            n += step;
            width = w;
        }
        // Non-empty text yields a line even when no character fits, so the bounds keep one line's
        // height and linesFilled is 1.
        if (!text.isEmpty())
            laid.append({0, n, width});
        fit.charactersFitted = n;
        fit.linesFilled = text.isEmpty() ? 0 : 1;
    } else {
        QTextLayout layout(text, painter.font(), painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        double y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(rect.width());
            // Lines below the rectangle are kept too: they are drawn and enlarge the bounds, but
            // do not count in the fit.
            laid.append({line.textStart(), line.textLength(), line.naturalTextWidth()});
            // A line counts as filled when it lies wholly inside the rectangle.
            if (y + lineHeight <= rect.height() + 0.01) {
                // With a line height of 15 and a rectangle 40 high, the lines ending at 15 and 30
                // count and the one ending at 45 does not. The 0.01 absorbs floating-point error
                // on an exact fit.
                fit.charactersFitted = line.textStart() + line.textLength();
                ++fit.linesFilled;
            }
            y += lineHeight;
        }
        layout.endLayout();
    }

    double widest = 0;
    for (const LaidLine& line : laid)
        widest = qMax(widest, line.width);
    const double height = lineHeight * laid.size();
    // A single line taller than the rectangle gets a top above it, spilling equally at both ends;
    // the clip below then trims the drawing.
    const double top = lines == TextSingleLine ? rect.top() + (rect.height() - lineHeight) / 2 : rect.top();

    if (action == TextDraw) {
        painter.save();
        if (lines == TextSingleLine)
            painter.setClipRect(rect, Qt::IntersectClip);
        // drawText places text by its baseline, hence the ascent added to the top.
        double y = top + metrics.ascent();
        for (const LaidLine& line : laid) {
            drawTextAt(painter, QPointF(rect.left(), y), text.mid(line.start, line.length), colour, colouring);
            y += lineHeight;
        }
        painter.restore();
    }
    // The size is rounded up so that a fraction of a pixel is not lost. Empty single-line text
    // gives a width and height of 0.
    rect = QRect(rect.left(), qRound(top), qCeil(widest), qCeil(height));
    return fit;
}

void DrawGdiplusText(QPainter& painter, TextLines lines, const QString& text, QRect& rect, COLORREF colour,
                     TextColouring colouring, TextAction action)
{
    DrawGdiplusTextEx(painter, lines, text, rect, colour, colouring, action);
}
