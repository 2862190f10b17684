/*
 * Computes where columns, rows, cells and tree boxes lie and which of them a point hits. Nothing
 * is cached, so a changed width or visibility counts at once. Horizontal positions begin after the
 * check-box and row-number columns and add up the visible widths. Vertical positions count visible
 * rows only, so the model translates between row indexes and places on screen when branches are
 * collapsed.
 */
#include "ListLayout.h"

#include "ListModel.h"

#include <algorithm>

int ListLayout::dataStart() const
{
    return m_model.checkWidth() + m_model.rowNumberWidth();
}

int ListLayout::totalColumnWidth() const
{
    int width = dataStart();
    for (const ListColumn& c : m_model.columns())
        if (c.visible)
            width += c.width;
    return width;
}

int ListLayout::columnLeft(int col) const
{
    const ListColumn* column = m_model.column(col);
    if (!column || !column->visible)
        return -1;
    int x = dataStart();
    for (int i = 0; i < col; ++i)
        if (m_model.columns().at(i).visible)
            x += m_model.columns().at(i).width;
    return x;
}

int ListLayout::columnRight(int col) const
{
    const int left = columnLeft(col);
    return left < 0 ? -1 : left + m_model.columns().at(col).width;
}

QRect ListLayout::cellRect(int row, int col) const
{
    const int position = m_model.visiblePosition(row);
    const int left = columnLeft(col);
    if (position < 0 || left < 0)
        return {};
    return QRect(left, position * RowHeight, m_model.columns().at(col).width, RowHeight);
}

int ListLayout::rowAt(int y) const
{
    // Tested before the division, which rounds toward zero and would put y = -5 on the first row.
    if (y < 0)
        return -2;
    const int position = y / RowHeight;
    const int shown = m_model.visibleCount();
    if (position < shown)
        return m_model.rowAtVisible(position);
    // With 10 rows of which 7 are shown, y = 165 is position 8 and gives 10 + (8 - 7) = 11, so
    // callers must check the result against the row count.
    return m_model.rowCount() + (position - shown);
}

int ListLayout::columnAt(int x, int viewX) const
{
    if (inCheckColumn(viewX))
        return -1;
    int left = dataStart();
    for (int i = 0; i < m_model.columnCount(); ++i) {
        const ListColumn& c = m_model.columns().at(i);
        if (!c.visible)
            continue;
        if (x > left && x < left + c.width)
            return i;
        left += c.width;
    }
    return -1;
}

int ListLayout::headerColumnAt(int x) const
{
    int left = dataStart();
    if (x < left)
        return -1;
    for (int i = 0; i < m_model.columnCount(); ++i) {
        const ListColumn& c = m_model.columns().at(i);
        if (!c.visible)
            continue;
        left += c.width;
        if (x <= left)
            return i;
    }
    return -1;
}

int ListLayout::separatorAt(int viewX, int scrollX) const
{
    int right = dataStart();
    for (int i = 0; i < m_model.columnCount(); ++i) {
        const ListColumn& c = m_model.columns().at(i);
        if (!c.visible)
            continue;
        right += c.width;
        const int edge = right - scrollX;
        // An edge at 100 is hit from 95 to 104. The zone is cut off at the check-box column, and
        // where two zones overlap the left column wins.
        const int from = std::max(edge - SeparatorHalfWidth, m_model.checkWidth());
        if (viewX >= from && viewX < edge + SeparatorHalfWidth)
            return i;
    }
    return -1;
}

bool ListLayout::inCheckColumn(int viewX) const
{
    return m_model.checkWidth() > 0 && viewX >= 1 && viewX <= m_model.checkWidth();
}

QRect ListLayout::expandBox(int row) const
{
    if (!m_model.hasChildren(row))
        return {};
    const QRect cell = cellRect(row, 0);
    if (cell.isEmpty())
        return {};
    // A level 3 row has its box 2 * 12 + 2 = 26 pixels into the cell. In a column 30 wide the box
    // is clipped to 4 pixels, and in one 20 wide there is none.
    const int left = cell.left() + (m_model.level(row) - 1) * TreeIndent + 2;
    const int top = cell.top() + RowHeight / 2 - 5;
    const int right = std::min(left + 9, cell.left() + cell.width());
    return right > left ? QRect(left, top, right - left, 9) : QRect();
}

int ListLayout::contentWidth(int col, const TextMeasure& header, const TextMeasure& rows) const
{
    const ListColumn* column = m_model.column(col);
    if (!column)
        return 0;
    int widest = header(column->title) + (m_model.sortEnabled() ? SortArrowWidth : 0);
    for (int row = 0; row < m_model.rowCount(); ++row) {
        // One step more than expandBox uses, which leaves room for the box: a level 2 text of 60
        // pixels needs 24 + 60, and 89 with the insets and grid line.
        const int indent = col == 0 ? std::max(0, m_model.level(row)) * TreeIndent : 0;
        widest = std::max(widest, indent + rows(m_model.text(row, col)));
    }
    // Both insets and a pixel for the grid line.
    return widest + 2 * TextInset + 1;
}
