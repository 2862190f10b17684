#pragma once
// The month calendar of the day picker: the month shown, its chosen and highlighted day,
// the grid of 7 columns and 8 rows (title, weekdays, six weeks), hit tests and key moves.
#include "PickerGrid.h"

#include <QPoint>

class DayPickerModel
{
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 8;

    DayPickerModel(); // today, nothing highlighted

    // Ignored (false) for a year outside 1900..2200, a month outside 1..12 or a day outside
    // 0..31; the day is limited to the month's length and becomes the highlighted day.
    bool SetDate(int year, int month, int day);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int Day() const { return m_day; }
    int HotDay() const { return m_hotDay; }
    int DaysInMonth() const { return m_daysInMonth; }
    int FirstWeekday() const { return m_firstWeekday; } // 0 Sunday .. 6 Saturday

    void PreviousYear();
    void NextYear();
    void PreviousMonth(); // also PageUp and the wheel back
    void NextMonth();     // also PageDown and the wheel forward

    // Arrow keys: the highlighted day moves by delta, kept inside the month.
    void MoveHot(int delta);
    // Mouse: a day > 0 becomes the highlighted day; false for no day.
    bool SetHot(int day);

    void Layout(const QRect& client) { m_grid = PickerGrid::FromClient(client, kColumns, kRows); }
    const PickerGrid& Grid() const { return m_grid; }
    // The day under the point, 0 outside the day cells.
    int HitTest(const QPoint& point) const;
    QRect DayCell(int day) const;

private:
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_hotDay = 0;
    int m_daysInMonth = 0;
    int m_firstWeekday = 0;
    PickerGrid m_grid;
};
