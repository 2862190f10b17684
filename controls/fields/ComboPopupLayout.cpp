/*
 * Pure geometry of the open list, with no state kept between calls. Compute() gives rectangles
 * relative to the popup, apart from the popup's own, which is in the field's coordinates; the
 * other two functions convert between row positions and pixel offsets.
 */
#include "ComboPopupLayout.h"

#include <algorithm>

ComboPopupLayout ComboPopupLayout::Compute(const QRect& field, const ComboPopupMetrics& m)
{
    ComboPopupLayout out;
    const bool scrolls = m.rowCount > m.maxRows;
    int w = m.longestTextWidth + 10 + (scrolls ? m.barWidth : 0);
    // Rectangles by edges: right and bottom are exclusive, as the painter draws them.
    int text2Left = w - 5;
    int text2Right = w - 5;
    // With a text width of 60, no bar and 4 characters of 7 pixels, w goes 70, 110, 138 and the
    // second column spans 105 to 133.
    if (m.longestText2Chars > 0) {
        w += 40;
        text2Left = w - 5;
        w += m.longestText2Chars * m.aveCharWidth;
        text2Right = w - 5;
    }
    out.textRect = QRect(QPoint(5, 0), QPoint(w - 5 - 1, m.rowHeight - 1));
    out.text2Rect = QRect(QPoint(text2Left, 0), QPoint(text2Right - 1, m.rowHeight - 1));
    out.contentWidth = w;

    int left = field.left();
    const int right = field.left() + field.width();
    // A wider list keeps the field's right edge and grows leftwards; a narrower one takes the
    // field's width.
    if (w > field.width())
        left = right - w;
    const int width = right - left;
    out.visibleRows = std::min(m.rowCount, m.maxRows);
    if (scrolls)
        out.barRect = QRect(width - m.barWidth, 0, m.barWidth, m.rowHeight * m.maxRows);
    const int height = m.rowHeight * out.visibleRows + (m.withButton ? 2 * m.rowHeight : 0);
    out.popup = QRect(left, field.top() + field.height(), width, height);
    if (m.withButton)
        out.buttonRect = QRect(QPoint(10, height - 32), QPoint(89, height - 8));
    return out;
}

int ComboPopupLayout::KeepVisibleTop(int position, bool movedDown, int rowHeight, int maxRows, int viewTop)
{
    const int top = rowHeight * position;
    if (top >= viewTop && top + rowHeight <= viewTop + rowHeight * maxRows)
        return viewTop;
    // Moving down puts the row last in view, moving up puts it first.
    return movedDown ? (position - maxRows + 1) * rowHeight : top;
}

int ComboPopupLayout::PositionAt(int y, int viewTop, int rowHeight, int rowCount)
{
    // Division rounds towards zero, so a small negative y would otherwise count as row 0.
    if (y < 0 || rowHeight <= 0)
        return -1;
    const int position = (viewTop + y) / rowHeight;
    return position < rowCount ? position : -1;
}
