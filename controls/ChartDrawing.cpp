/*
 * Helpers without state of their own that draw through the caller's painter. Where one changes the
 * pen or the render hints, it saves and restores the painter, so the caller's settings survive.
 */
#include "ChartDrawing.h"

#include "foundation/ConstTexts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace chartdraw {

COLORREF LightenColor(COLORREF c, double k)
{
    // Such a k gives all bits set rather than the unchanged colour, and the formula below would
    // divide by zero at -1.
    if (k <= 0)
        return 0xFFFFFFFF;
    // With k = 2 a channel of 100 becomes (100 + 510) / 3 = 203, while 255 stays 255.
    const auto channel = [k](int v) { return std::min(255, int((v + 255 * k) / (k + 1))); };
    return RGB(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}

void FillGradientRect(QPainter& painter, const QRect& rect, COLORREF from, COLORREF to, bool vertical)
{
    const int l = rect.x();
    const int t = rect.y();
    // For a top of 10 and a height of 20 the vertical gradient runs from 9 to 30, so the edge
    // pixels are already slightly blended.
    QLinearGradient gradient = vertical ? QLinearGradient(l, t - 1, l, t + rect.height())
                                        : QLinearGradient(l - 1, t, l + rect.width(), t);
    gradient.setColorAt(0, ToQColor(from));
    gradient.setColorAt(1, ToQColor(to));
    painter.fillRect(rect, gradient);
}

void FillGradientPie(QPainter& painter, const QRect& rect, COLORREF from, COLORREF to, double start,
                     double sweep)
{
    const QRectF bounds(rect);
    QPainterPath path;
    path.moveTo(bounds.center());
    path.arcTo(bounds, -start, -sweep); // Qt counts anticlockwise
    path.closeSubpath();
    // The gradient spans the whole rectangle, not the slice, so slices of one pie shade alike at
    // the same height.
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, ToQColor(from));
    gradient.setColorAt(1, ToQColor(to));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, gradient);
    painter.restore();
}

void DrawSmoothLine(QPainter& painter, QPoint from, QPoint to, COLORREF colour, int width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    painter.restore();
}

QFont TitleFont()
{
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    // Lets Qt choose another serif face where this one is not installed.
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(14);
    font.setWeight(QFont::Bold);
    return font;
}

QFont DefaultChartFont()
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    return font;
}

} // namespace chartdraw
