/*
 * Draws or measures text with a QPainter. One routine places lines at a fixed pitch without
 * wrapping; the other two let Qt's font metrics compute the size, under the painter's own font or
 * one lent for the call.
 */
#include "TextDrawing.h"

#include <QPainter>

QRect DrawMultiLineText(QPainter& painter, const QString& text, int left, int top, int right, int bottom,
                        int lineHeight, TextAlign align, bool measureOnly, bool upward)
{
    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    flags |= align == TextAlign::Center ? Qt::AlignHCenter : align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
    // Left-aligned lines get room on the right so that they are not cut.
    const int widen = align == TextAlign::Left ? (upward ? 300 : 20) : 0;
    const int step = upward ? -lineHeight : lineHeight;
    int lastTop = top;
    int lastBottom = bottom;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // QRect's corner points are inclusive, hence the - 1 on right and bottom.
        if (!measureOnly)
            painter.drawText(QRect(QPoint(left, top), QPoint(right + widen - 1, bottom - 1)), flags, line);
        // Kept before stepping: with top 0, bottom 20, lineHeight 20 and three lines the result
        // spans 40 to 60, not 60 to 80.
        lastTop = top;
        lastBottom = bottom;
        top += step;
        bottom += step;
    }
    return QRect(QPoint(left, lastTop), QPoint(right - 1, lastBottom - 1));
}

int DrawTextCalcRect(QPainter& painter, const QString& text, QRect& rect, int flags)
{
    const QRect bounds = painter.fontMetrics().boundingRect(rect, flags, text);
    // Only the size changes; the caller's top left corner stays.
    rect.setSize(bounds.size());
    return bounds.height();
}

int DrawTextCalcRectFont(QPainter& painter, const QFont& font, const QString& text, QRect& rect, int flags)
{
    const QFont previous = painter.font();
    painter.setFont(font);
    const int height = DrawTextCalcRect(painter, text, rect, flags);
    painter.setFont(previous);
    return height;
}
