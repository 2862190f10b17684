#pragma once
// The twelve-month grid of the month picker: 4 columns and 4 rows (title, three rows of months).
#include "PickerGrid.h"

#include <QPoint>

class MonthPickerModel
{
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 4;

    MonthPickerModel(); // the current month

    // Ignored (false) for a year outside 1900..2050 or a month outside 1..12.
    bool SetDate(int year, int month);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int HotMonth() const { return m_hotMonth; }

    void PreviousYear(); // stops at 1901
    void NextYear();     // stops at 2050

    // Arrow keys: false (the key is not used) when the result leaves 1..12.
    bool MoveHot(int delta);
    bool SetHot(int month);

    void Layout(const QRect& client) { m_grid = PickerGrid::FromClient(client, kColumns, kRows); }
    const PickerGrid& Grid() const { return m_grid; }
    // The month under the point, 0 outside the month cells.
    int HitTest(const QPoint& point) const;
    QRect MonthCell(int month) const;

private:
    int m_year = 0;
    int m_month = 0;
    int m_hotMonth = 0;
    PickerGrid m_grid;
};
