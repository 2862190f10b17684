/*
 * Holds the month on show and maps its days to grid cells and back. The year and month steps go
 * through SetDate, which renews the month's length and first weekday, the two values that the cell
 * arithmetic depends on.
 */
#include "DayPickerModel.h"

#include "foundation/calendar/CalendarMath.h"
#include <algorithm>

DayPickerModel::DayPickerModel()
{
    const CDateTime today = CDateTime::GetCurrentTime();
    SetDate(today.GetYear(), today.GetMonth(), today.GetDay());
    // SetDate highlights the day it sets; this takes that back.
    m_hotDay = 0;
}

bool DayPickerModel::SetDate(int year, int month, int day)
{
    if (year < 1900 || year > 2200 || month < 1 || month > 12 || day < 0 || day > 31)
        return false;
    m_daysInMonth = GetDaysInMonth(year, month);
    m_firstWeekday = GetDayOfWeek(year, month, 1);
    m_year = year;
    m_month = month;
    // Needs the new month's length. A shortened day stays short: 31 January, stepped twice, ends
    // on 28 or 29 March.
    m_day = std::clamp(day, 1, m_daysInMonth);
    m_hotDay = m_day;
    return true;
}

// The previous-year step stops at 1902 while the month steps reach January 1901.
void DayPickerModel::PreviousYear()
{
    SetDate(m_year > 1902 ? m_year - 1 : m_year, m_month, m_day);
}

void DayPickerModel::NextYear()
{
    SetDate(m_year < 2050 ? m_year + 1 : m_year, m_month, m_day);
}

void DayPickerModel::PreviousMonth()
{
    if (m_year == 1901 && m_month == 1)
        return;
    if (m_month == 1)
        SetDate(m_year - 1, 12, m_day);
    else
        SetDate(m_year, m_month - 1, m_day);
}

void DayPickerModel::NextMonth()
{
    if (m_year == 2050 && m_month == 12)
        return;
    if (m_month == 12)
        SetDate(m_year + 1, 1, m_day);
    else
        SetDate(m_year, m_month + 1, m_day);
}

void DayPickerModel::MoveHot(int delta)
{
    m_hotDay = std::clamp(m_hotDay + delta, 1, m_daysInMonth);
}

bool DayPickerModel::SetHot(int day)
{
    if (day <= 0 || day > m_daysInMonth)
        return false;
    m_hotDay = day;
    return true;
}

int DayPickerModel::HitTest(const QPoint& point) const
{
    const PickerGrid& g = m_grid;
    if (g.cellWidth <= 0 || g.cellHeight <= 0 || point.y() < g.top)
        return 0;
    if (point.x() <= g.left || point.x() >= g.left + kColumns * g.cellWidth)
        return 0;
    // Days start in row 2. With the 1st on a Tuesday its cell gives 14 + 2 - 2 - 13 = 1. The two
    // upper rows give 0 or less, and rows below the grid exceed the month.
    const int d = ((point.y() - g.top) / g.cellHeight) * kColumns + (point.x() - g.left) / g.cellWidth
        - m_firstWeekday - 13;
    return d >= 1 && d <= m_daysInMonth ? d : 0;
}

QRect DayPickerModel::DayCell(int day) const
{
    // The inverse of HitTest. At most 6 + 30 = 36, which is row 7, the last one.
    const int i = m_firstWeekday + day - 1;
    return m_grid.Cell(i % kColumns, i / kColumns + 2);
}
