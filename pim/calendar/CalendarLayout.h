#pragma once
// The month grid of the perpetual calendar: where the title, the weekday names and each day
// go in a client rectangle, and the font heights that follow from its size. Weeks begin on
// Sunday; row 0 is the title, row 1 the weekday names, rows 2 to 7 the weeks.
#include "foundation/text/TextFit.h"

#include <QRect>
#include <QString>

class CalendarLayout
{
public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 8;

    CalendarLayout(const QRect& client, int year, int month);

    // The client rectangle less a twentieth of its width and height on every side.
    QRect DrawingRect() const { return m_area; }
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }
    QRect Cell(int row, int column) const;
    // The cell of a day of the month; an empty rectangle for a day the month lacks.
    QRect DayCell(int day) const;
    int DayRow(int day) const { return (m_firstWeekday + day - 1) / Columns + 2; }
    int DayColumn(int day) const { return (m_firstWeekday + day - 1) % Columns; }
    int DaysInMonth() const { return m_days; }
    // Week rows the month uses (4 to 6).
    int WeekRows() const { return DayRow(m_days) - 1; }

    // Font heights: the title, the lunar-year line and day numbers, the day texts, the
    // festival texts.
    int TitleFontHeight() const { return m_area.height() / 15; }
    int NumberFontHeight() const { return m_area.height() / 22; }
    int DayTextFontHeight() const;
    int FestivalFontHeight() const;

    // The tooltip's area of a cell: at most 60 × 60 pixels around its centre.
    static QRect TipRect(const QRect& cell);

private:
    QRect m_area;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_left = 0;
    int m_top = 0;
    int m_firstWeekday = 0; // of the 1st, 0 Sunday
    int m_days = 0;
};

// A festival text in its half of a day cell: lines as wide as the box, broken only between
// words or before a bracket, as many as the box's height holds; the last ends with "…" when
// text is left over (the tooltip shows it whole).
QStringList FitFestivalText(const QString& text, const QSize& box, int lineHeight, const TextMeasure& measure);
