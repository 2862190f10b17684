/*
 * Paints the list's header and body from the model's columns and rows and the layout's widths.
 * Both passes turn content coordinates into layer ones by subtracting the scroll offset, start by
 * clearing the layer and end with the column-resize line. The check-box column does not scroll, so
 * it is painted after the cell texts and covers those that move under it. The body walks visible
 * positions and asks the model for the row at each, so rows hidden under a collapsed one take no
 * space.
 */
#include "ListPainter.h"

#include "foundation/paint/FontMeasure.h"

#include "ListLayout.h"
#include "ListModel.h"
#include "foundation/paint/AlphaDrawing.h"
#include "foundation/paint/ColorMath.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/DrawingHelpers.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int TextInset = ListLayout::TextInset;
constexpr int SortArrowWidth = ListLayout::SortArrowWidth;

// Gives the horizontal part only, since drawCellText adds the vertical centring. A value other
// than Center or Right reads as left.
Qt::Alignment alignmentOf(int align)
{
    switch (align) {
    case ListColumn::Center: return Qt::AlignHCenter;
    case ListColumn::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// Covers y0 up to but not including y1, and draws nothing for an empty or reversed range, so
// callers may pass a bottom that scrolling has made negative.
void vLine(QPainter& p, int x, int y0, int y1, const QColor& c)
{
    if (y1 > y0)
        p.fillRect(QRect(x, y0, 1, y1 - y0), c);
}

void hLine(QPainter& p, int x0, int x1, int y, const QColor& c)
{
    if (x1 > x0)
        p.fillRect(QRect(x0, y, x1 - x0, 1), c);
}

// One line, vertically centred, in the rectangle.
void drawCellText(QPainter& p, const QRect& r, Qt::Alignment align, const QString& text)
{
    // Insets or a deep tree indent can use up a narrow cell; there is then no width to elide to.
    if (r.width() <= 0)
        return;
    // Without the save and restore the clip would stay on the painter and cut off the cells drawn
    // next.
    p.save();
    p.setClipRect(r);
    // A text wider than its cell ends with "…" rather than in a cut character.
    p.drawText(r, int(align | Qt::AlignVCenter | Qt::TextSingleLine), ElideToWidth(text, r.width(), WidthIn(p.font())));
    p.restore();
}

} // namespace

void ListPainter::drawHeaderBand(QPainter& painter, const QRect& r) const
{
    // The far edges are left + width and top + height because QRect::right() and bottom() are one
    // pixel less.
    FillGradientRect(painter, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(),
                     LightenColor(colors.headerBand, 1.0), colors.headerBand, GradientVertical);
}

void ListPainter::drawDragLine(QPainter& painter, int scrollX, int bottom) const
{
    if (dragLineX >= 0)
        vLine(painter, dragLineX - scrollX, 0, bottom, Qt::black);
}

void ListPainter::paintHeader(QPainter& painter, QSize layer, int scrollX) const
{
    const int headerHeight = layer.height();
    const int total = m_layout.totalColumnWidth();
    const int checkWidth = m_model.checkWidth();
    const QColor grid = ToQColor(colors.headerGrid);
    painter.fillRect(QRect(QPoint(0, 0), layer), ToQColor(colors.listBack));
    drawHeaderBand(painter, QRect(0, 0, total - scrollX + 1, headerHeight));

    if (borderWidth == 0) {
        vLine(painter, -scrollX, 0, headerHeight, grid);
        hLine(painter, 0, total, 0, grid);
    }
    // Takes no scroll offset, unlike the other column edges, because this column stays in place.
    if (checkWidth > 0)
        vLine(painter, checkWidth - 1, 0, headerHeight, grid);
    // The number column's edge is skipped once it slides under the check boxes: with widths 20 and
    // 35 and a scroll of 40 it lands at 15, which is not beyond 20.
    const int numberRight = checkWidth - scrollX + m_model.rowNumberWidth();
    if (m_model.rowNumberWidth() > 0 && numberRight > checkWidth)
        vLine(painter, numberRight - 1, 0, headerHeight, grid);
    hLine(painter, 0, total, headerHeight - 1, grid);

    painter.setFont(headerFont);
    painter.setPen(ToQColor(colors.headerText));
    if (m_model.rowNumberWidth() > 0) {
        const QRect cell(checkWidth - scrollX, 0, m_model.rowNumberWidth(), headerHeight);
        drawCellText(painter, cell.adjusted(TextInset, TextInset, -TextInset, -TextInset), Qt::AlignHCenter,
                     ConstText::RowNumberColumn);
    }
    int x = m_layout.dataStart() - scrollX;
    for (int col = 0; col < m_model.columnCount(); ++col) {
        const ListColumn& c = m_model.columns().at(col);
        if (!c.visible)
            continue;
        const int right = x + c.width;
        if (right - 1 > checkWidth && right - 1 < layer.width())
            vLine(painter, right - 1, 0, headerHeight, grid);
        QRect text = QRect(x, 0, c.width, headerHeight).adjusted(TextInset, TextInset, -TextInset, -TextInset);
        if (!c.title.isEmpty() && text.right() >= 0 && text.left() < layer.width()) {
            if (m_model.sortEnabled() && col == m_model.sortColumn()) {
                // The arrow gets a strip at the right end and the title is centred in what
                // remains. The width must shrink before l is taken, as l is both the title's new
                // right edge and the arrow's left.
                text.setWidth(text.width() - SortArrowWidth);
                const int l = text.left() + text.width();
                DrawArrow(painter, l, text.top(), l + SortArrowWidth, text.top() + text.height(),
                          m_model.sortAscending() ? ArrowUp : ArrowDown, ArrowLarge, false, true);
            }
            painter.setPen(ToQColor(colors.headerText));
            drawCellText(painter, text, Qt::AlignHCenter, c.title);
        }
        x = right;
    }
    if (checkWidth > 0) {
        // Hides titles scrolled under the check column; one pixel less in height keeps the grid
        // line along the bottom.
        drawHeaderBand(painter, QRect(0, 0, checkWidth, headerHeight - 1));
        const int inset = (checkWidth - ListLayout::CheckBoxSize) / 2;
        DrawCheckBox(painter, QRect(inset, 0, checkWidth - 2 * inset, headerHeight - 1), m_model.checkAll());
    }
    drawDragLine(painter, scrollX, headerHeight);
}

void ListPainter::paintBody(QPainter& painter, QSize layer, QPoint scroll) const
{
    const int rowHeight = ListLayout::RowHeight;
    const int total = m_layout.totalColumnWidth();
    const int checkWidth = m_model.checkWidth();
    const int numberWidth = m_model.rowNumberWidth();
    const int current = m_model.currentRow();
    const QColor listBack = ToQColor(colors.listBack);
    painter.fillRect(QRect(QPoint(0, 0), layer), listBack);
    painter.setFont(rowFont);

    // The visible columns' left edges in layer coordinates, worked out once.
    struct Span
    {
        int col;
        int left;
        int width;
    };
    // Hidden columns get no span, so col keeps the model's index for text and style lookups while
    // left follows only the shown widths.
    std::vector<Span> spans;
    int x = m_layout.dataStart() - scroll.x();
    for (int col = 0; col < m_model.columnCount(); ++col) {
        const ListColumn& c = m_model.columns().at(col);
        if (!c.visible)
            continue;
        spans.push_back({col, x, c.width});
        x += c.width;
    }
    const int rowRight = std::min(total - scroll.x(), layer.width());

    const int shown = m_model.visibleCount();
    // Rounds down so that a row partly above the layer is still drawn: were rows 20 high, a scroll
    // of 50 would start at position 2 with y = -10.
    const int first = std::max(0, scroll.y() / rowHeight);
    for (int position = first; position < shown; ++position) {
        const int y = position * rowHeight - scroll.y();
        if (y > layer.height())
            break;
        // From here on index is the model's row, not the screen position; texts, styles and the
        // current-row test all need it.
        const int index = m_model.rowAtVisible(position);
        const ListRow& row = m_model.rows().at(index);
        const bool isCurrent = index == current;
        const bool isChecked = row.checked;
        // The current row's colours win over the checked ones, and those over the row's own.
        COLORREF back = row.back == ListDefaultColor ? colors.listBack : row.back;
        COLORREF text = colors.rowText;
        if (isCurrent) {
            back = colors.currentBack;
            text = colors.currentText;
        } else if (isChecked) {
            back = colors.checkedBack;
            text = colors.checkedText;
        }
        const QColor rowBack = ToQColor(back);
        if (rowRight > 0)
            painter.fillRect(QRect(0, y, rowRight, rowHeight), rowBack);
        // Numbers follow the model's rows, so a collapsed second row with two children gives 1, 2,
        // 5.
        if (numberWidth > 0) {
            painter.setPen(ToQColor(text));
            drawCellText(painter,
                         QRect(checkWidth - scroll.x(), y, numberWidth, rowHeight)
                             .adjusted(TextInset, TextInset, -TextInset, -TextInset),
                         Qt::AlignHCenter, QString::number(index + 1));
        }
        for (const Span& span : spans) {
            // Comes before the style lookup, so cellStyle is not called for columns outside the
            // layer.
            if (span.left + span.width < 0 || span.left > layer.width())
                continue;
            const ListColumn& c = m_model.columns().at(span.col);
            // Calling an empty std::function would throw, hence the test; a null result means no
            // style.
            const ListCellStyle* style = cellStyle ? cellStyle(index, span.col) : nullptr;
            const QRect cell(span.left, y, span.width, rowHeight);
            // A style background equal to the list's counts as none, leaving the row's own colour
            // visible. Current and checked rows keep their highlight.
            if (style && !isCurrent && !isChecked && style->back != ListDefaultColor && style->back != colors.listBack)
                painter.fillRect(cell, ToQColor(style->back));
            int indent = 0;
            // The expand box sits one step left of the text: at level 2 it starts from one
            // TreeIndent, the text from two. Childless rows are indented too, so siblings line up.
            if (span.col == 0 && row.level >= 1) {
                if (m_model.hasChildren(index))
                    DrawExpandBox(painter,
                                  QPoint(span.left + (row.level - 1) * ListLayout::TreeIndent + 6, y + rowHeight / 2),
                                  !row.expanded);
                indent = row.level * ListLayout::TreeIndent;
            }
            const QString& value = m_model.text(index, span.col);
            if (value.isEmpty())
                continue;
            // The style's text colour, unlike its background, also applies to current and checked
            // rows.
            const bool ownColour = style && style->text != ListDefaultColor;
            painter.setPen(ToQColor(ownColour ? style->text : text));
            // Must precede drawCellText, which measures with the painter's font when eliding.
            if (style && style->font)
                painter.setFont(*style->font);
            drawCellText(painter,
                         QRect(span.left + indent, y, span.width - indent, rowHeight)
                             .adjusted(TextInset, TextInset, -TextInset, -TextInset),
                         alignmentOf(c.align), value);
            // The font stays on the painter, so later cells would inherit it.
            if (style && style->font)
                painter.setFont(rowFont);
        }
        if (checkWidth > 0) {
            painter.fillRect(QRect(0, y, checkWidth, rowHeight), Qt::white);
            if (row.checkable)
                DrawCheckBox(painter, QRect(3, y, checkWidth - 6, rowHeight), row.checked);
        }
    }

    // The grid follows the rows because their fills would cover it.
    const QColor grid = ToQColor(colors.bodyGrid);
    const int bottom = std::min(shown * rowHeight, layer.height());
    if (borderWidth == 0)
        vLine(painter, -scroll.x(), 0, bottom, grid);
    if (checkWidth > 0)
        vLine(painter, checkWidth - 1, 0, bottom, grid);
    if (numberWidth > 0 && checkWidth - scroll.x() + numberWidth > checkWidth)
        vLine(painter, checkWidth - scroll.x() + numberWidth - 1, 0, bottom, grid);
    for (const Span& span : spans) {
        const int right = span.left + span.width - 1;
        if (right > checkWidth && right < layer.width())
            vLine(painter, right, 0, bottom, grid);
    }
    for (int position = first; position < shown; ++position) {
        // The line takes the last pixel of its own row, so the next row's fill starts just below
        // it.
        const int y = (position + 1) * rowHeight - 1 - scroll.y();
        if (y >= layer.height())
            break;
        if (y >= 0)
            hLine(painter, 0, total - scroll.x(), y, grid);
    }
    // Ends at the last row's bottom edge, so a list without rows shows no line in the body.
    drawDragLine(painter, scroll.x(), std::min(shown * rowHeight - scroll.y(), layer.height()));
}
