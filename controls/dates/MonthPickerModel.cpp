/*
 * Holds a year with a chosen and a highlighted month and maps months to grid cells and back. Year
 * steps go through SetDate, which also puts the highlight back on the chosen month.
 */
#include "MonthPickerModel.h"

#include "foundation/calendar/DateTime.h"

MonthPickerModel::MonthPickerModel()
{
    const CDateTime today = CDateTime::GetCurrentTime();
    SetDate(today.GetYear(), today.GetMonth());
}

bool MonthPickerModel::SetDate(int year, int month)
{
    if (year < 1900 || year > 2050 || month < 1 || month > 12)
        return false;
    m_year = year;
    m_month = month;
    m_hotMonth = month;
    return true;
}

void MonthPickerModel::PreviousYear()
{
    // From 1900 the step would ask for 1899, which SetDate refuses.
    if (m_year != 1901)
        SetDate(m_year - 1, m_month);
}

void MonthPickerModel::NextYear()
{
    if (m_year != 2050)
        SetDate(m_year + 1, m_month);
}

bool MonthPickerModel::MoveHot(int delta)
{
    // A move out of range is refused, not shortened: 11 + 4 = 15 leaves the highlight on 11.
    return SetHot(m_hotMonth + delta);
}

bool MonthPickerModel::SetHot(int month)
{
    if (month < 1 || month > 12)
        return false;
    m_hotMonth = month;
    return true;
}

int MonthPickerModel::HitTest(const QPoint& point) const
{
    const PickerGrid& g = m_grid;
    if (g.cellWidth <= 0 || g.cellHeight <= 0)
        return 0;
    if (point.x() <= g.left || point.x() >= g.left + kColumns * g.cellWidth)
        return 0;
    if (point.y() <= g.top + g.cellHeight || point.y() >= g.top + kRows * g.cellHeight)
        return 0;
    // Row 0 is the title, so January in row 1 gives 0 + 4 - 3 = 1.
    return (point.x() - g.left) / g.cellWidth + ((point.y() - g.top) / g.cellHeight) * kColumns - 3;
}

QRect MonthPickerModel::MonthCell(int month) const
{
    return m_grid.Cell((month - 1) % kColumns, (month - 1) / kColumns + 1).adjusted(1, 2, -1, -2);
}
