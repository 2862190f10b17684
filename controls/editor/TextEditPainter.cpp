/*
 * Draws the visible part of a laid-out text in passes: background and picture, then the selection
 * bars, then the characters on top of them. Both line passes take their cells from the layout's
 * forEachCell, so bar and glyph agree on x, and the text view has to be the one the layout was
 * made from. The caret is a separate call that belongs after the body, whose background fill would
 * cover it.
 */
#include "TextEditPainter.h"

#include "controls/pictures/BackgroundPicture.h"
#include "TextUnits.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>
#include <limits>

void TextEditPainter::paintBody(QPainter& painter, QSize body, int scrollY, const TextSelection& selection,
                                const TextEditLook& look) const
{
    painter.fillRect(QRect(QPoint(0, 0), body), ToQColor(look.backColour));
    if (look.picture)
        look.picture->paint(painter, body, scrollY);

    // Lines cut by the top or bottom edge are included: with lineHeight 24, scrollY 50 and a body
    // 100 high, first is 2, drawn at top -2, and last is at most 150 / 24 = 6. An empty layout
    // gives last = -1, and neither loop runs.
    const int lineHeight = m_layout.metrics().lineHeight;
    const int first = qMax(0, scrollY / lineHeight);
    const int last = qMin(m_layout.lineCount() - 1, (scrollY + body.height()) / lineHeight);
    painter.save();
    painter.setFont(look.font);
    if (!selection.isEmpty())
        for (int line = first; line <= last; ++line)
            paintSelection(painter, line, line * lineHeight - scrollY, selection);
    for (int line = first; line <= last; ++line)
        paintLine(painter, line, line * lineHeight - scrollY, selection, look.textColour);
    painter.restore();
}

void TextEditPainter::paintSelection(QPainter& painter, int line, int top, const TextSelection& selection) const
{
    // A negative right means no cell of the line is selected, as when the selection covers only
    // its line break; nothing is drawn then, and left is never converted from its huge start
    // value.
    double left = std::numeric_limits<double>::max();
    double right = -1;
    const int column = m_layout.metrics().columnWidth;
    m_layout.forEachCell(m_text, line, [&](const TextLayout::Cell& cell) {
        if (!selection.contains(cell.pos))
            return;
        left = qMin(left, cell.x);
        // The cell's columns count here, not its advance, so the bar stops before the
        // justification gap of the last selected character. Gaps between selected characters are
        // covered, since one bar spans them all.
        right = qMax(right, cell.x + double(cell.columns) * column);
    });
    if (right < 0)
        return;
    const int x = m_layout.leftMargin() + int(left);
    const int width = int(right) - int(left) + 1;
    painter.fillRect(QRect(x, top, width, m_layout.metrics().lineHeight), Qt::black);
}

void TextEditPainter::paintLine(QPainter& painter, int line, int top, const TextSelection& selection,
                                COLORREF colour) const
{
    const int column = m_layout.metrics().columnWidth;
    const int height = m_layout.metrics().lineHeight;
    const QColor normal = ToQColor(colour);
    m_layout.forEachCell(m_text, line, [&](const TextLayout::Cell& cell) {
        const int x = m_layout.leftMargin() + int(cell.x);
        const QRect rect(x, top, cell.columns * column + column / 2, height);
        painter.setPen(selection.contains(cell.pos) ? QColor(Qt::white) : normal);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         m_text.mid(cell.pos, cell.length).toString());
    });
}

QRect TextEditPainter::caretRect(QPoint caretPoint, int scrollY) const
{
    const TextCellMetrics& metrics = m_layout.metrics();
    // With lineHeight 24 and charHeight 16 the bar is max(12, 18) = 18 high and starts 3 pixels
    // below the line's top.
    const int height = qMax(metrics.lineHeight / 2, metrics.charHeight + 2);
    const int top = caretPoint.y() - scrollY + (metrics.lineHeight - height) / 2;
    return QRect(m_layout.leftMargin() + caretPoint.x(), top, 2, height);
}

void TextEditPainter::paintCaret(QPainter& painter, QPoint caretPoint, int scrollY, COLORREF colour) const
{
    painter.fillRect(caretRect(caretPoint, scrollY), ToQColor(colour));
}
