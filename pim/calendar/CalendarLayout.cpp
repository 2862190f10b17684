/*
 * Works out the month grid once in the constructor: cell size, origin, first weekday and month
 * length. Cell and DayCell only derive rectangles from these, and the font heights follow the
 * drawing area, so a resize or another month needs a new object.
 */
#include "CalendarLayout.h"

#include "foundation/calendar/CalendarMath.h"

#include <algorithm>

CalendarLayout::CalendarLayout(const QRect& client, int year, int month)
{
    // For an 800 × 600 client the area is 720 × 540 and a cell 102 × 67; the 6 and 4 pixels left
    // over shift the grid by 3 and 2.
    const int dx = client.width() / 20;
    const int dy = client.height() / 20;
    m_area = client.adjusted(dx, dy, -dx, -dy);
    m_cellWidth = m_area.width() / Columns;
    m_cellHeight = m_area.height() / Rows;
    // The remainder is shared on both sides.
    m_left = m_area.left() + (m_area.width() - m_cellWidth * Columns) / 2;
    m_top = m_area.top() + (m_area.height() - m_cellHeight * Rows) / 2;
    m_firstWeekday = GetDayOfWeek(year, month, 1);
    m_days = GetDaysInMonth(year, month);
}

QRect CalendarLayout::Cell(int row, int column) const
{
    return QRect(m_left + column * m_cellWidth, m_top + row * m_cellHeight, m_cellWidth, m_cellHeight);
}

QRect CalendarLayout::DayCell(int day) const
{
    if (day < 1 || day > m_days)
        return {};
    return Cell(DayRow(day), DayColumn(day));
}

int CalendarLayout::DayTextFontHeight() const
{
    const int d = NumberFontHeight();
    return std::max(12, d < 20 ? d * 3 / 4 : d * 2 / 3);
}

int CalendarLayout::FestivalFontHeight() const
{
    // The result leaves 12 only once the day text reaches 20.
    return std::clamp(DayTextFontHeight() * 2 / 3, 12, 14);
}

QRect CalendarLayout::TipRect(const QRect& cell)
{
    const int w = std::min(cell.width(), 60);
    const int h = std::min(cell.height(), 60);
    return QRect(cell.left() + (cell.width() - w) / 2, cell.top() + (cell.height() - h) / 2, w, h);
}

QStringList FitFestivalText(const QString& text, const QSize& box, int lineHeight, const TextMeasure& measure)
{
    // A box lower than one line still gets one, and a line height of 0 is never divided by.
    const int lines = lineHeight > 0 ? std::max(1, box.height() / lineHeight) : 1;
    return FitToLines(text, box.width(), lines, measure);
}
