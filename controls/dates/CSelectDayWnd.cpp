/*
 * Shows one month as a popup and reports the day the user takes. A DayPickerModel holds the month,
 * the selected day, the hot day and the cell positions; this class turns keys, mouse and wheel
 * into model calls and repaints from it. The hot day follows the mouse and the arrow keys, and it
 * is the hot day, not the selected one, that dayChosen sends. Taking a day hides the window
 * without destroying it, so the owner can show it again.
 */
#include "CSelectDayWnd.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "PickerButton.h"
#include "PickerPainting.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/calendar/DateTime.h"
#include "foundation/paint/QtColor.h"

#include <QKeyEvent>
#include <QPainter>

using namespace PickerPainting;

CSelectDayWnd::CSelectDayWnd(QWidget* owner) : QWidget(owner, Qt::Popup)
{
    setObjectName(QStringLiteral("SelectDayWnd"));
    // Without tracking, move events come only while a button is held, and the hot day would not
    // follow the mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(220, 150);
    // Qt holds back the resize event of a hidden widget until it is shown, so the grid is laid out
    // here to be valid at once.
    m_model.Layout(rect());
    m_buttons[0] = AddPickerButton(this, PreviousYearId, m_faceColour, 671, 668);
    m_buttons[1] = AddPickerButton(this, PreviousMonthId, m_faceColour, 672, 667);
    m_buttons[2] = AddPickerButton(this, NextMonthId, m_faceColour, 670, 669);
    m_buttons[3] = AddPickerButton(this, NextYearId, m_faceColour, 669, 670);
    // Changing the month or year also changes the title, so these handlers repaint the whole
    // window, not just the days.
    connect(m_buttons[0], &CButtonST::clicked, this, [this] { m_model.PreviousYear(); update(); });
    connect(m_buttons[1], &CButtonST::clicked, this, [this] { m_model.PreviousMonth(); update(); });
    connect(m_buttons[2], &CButtonST::clicked, this, [this] { m_model.NextMonth(); update(); });
    connect(m_buttons[3], &CButtonST::clicked, this, [this] { m_model.NextYear(); update(); });
    placeButtons();
}

void CSelectDayWnd::SetBkColor(COLORREF colour)
{
    m_faceColour = colour;
    for (CButtonST* button : m_buttons)
        SetButtonBackColor(button, colour);
}

void CSelectDayWnd::placeButtons()
{
    const int right = width();
    // The array order is the order on screen: the two backward buttons sit at fixed places, the
    // two forward ones are measured from the right edge, at 161 and 190 for a width of 220.
    m_buttons[0]->move(10, 5);
    m_buttons[1]->move(39, 5);
    m_buttons[2]->move(right - 59, 5);
    m_buttons[3]->move(right - 30, 5);
}

void CSelectDayWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_model.Layout(rect());
    placeButtons();
}

void CSelectDayWnd::SetDate(int year, int month, int day)
{
    if (m_model.SetDate(year, month, day))
        update();
}

void CSelectDayWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    DrawFrame(painter, client, m_faceColour);
    const PickerGrid& grid = m_model.Grid();

    painter.setFont(PickerFont(14));
    DrawCentred(painter, grid.Row(0),
                QString::asprintf("%d年%d月", m_model.Year(), m_model.Month()), ToQColor(TitleBlue));

    painter.setFont(PickerFont(12));
    for (int column = 0; column < DayPickerModel::kColumns; ++column) {
        // Columns 0 and 6 are the weekend, so the week starts on Sunday.
        const bool weekend = column == 0 || column == 6;
        DrawCentred(painter, grid.Cell(column, 1), ConstText::WeekdayLetters[column],
                    weekend ? ToQColor(WeekendRed) : QColor(Qt::black));
    }

    const CDateTime today = CDateTime::GetCurrentTime();
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    for (int d = 1; d <= m_model.DaysInMonth(); ++d) {
        const QRect cell = m_model.DayCell(d);
        // FirstWeekday is the column of day 1. If it is 3, day 5 gives (3 + 5 - 1) % 7 = 0 and
        // opens the next row in red.
        const int column = (m_model.FirstWeekday() + d - 1) % DayPickerModel::kColumns;
        QColor text = column == 0 || column == 6 ? ToQColor(WeekendRed) : QColor(Qt::black);
        // Tested before the hot day, so a day that is both keeps the selected look and its white
        // number.
        if (d == m_model.Day()) {
            DrawMark(painter, cell, highlight);
            text = Qt::white;
        } else if (d == m_model.HotDay()) {
            DrawMark(painter, cell, ToQColor(HotGreen));
        }
        DrawCentred(painter, cell, QString::number(d), text);
        // Drawn last, so today's frame stays visible over either mark. Year and month are compared
        // too, or the same day number would be framed in every month.
        if (today.GetYear() == m_model.Year() && today.GetMonth() == m_model.Month() && today.GetDay() == d) {
            painter.setPen(ToQColor(TitleBlue));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence
            // the -1 to stay inside the cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}

void CSelectDayWnd::repaintDays()
{
    // Moving the hot day leaves the title and the buttons above y 35 unchanged.
    update(QRect(0, 35, width(), height() - 35));
}

void CSelectDayWnd::choose()
{
    // Hidden before the signal, so that a receiver that sets the focus, as CDateEditEx::take does,
    // is not working behind an open popup.
    hide();
    emit dayChosen(m_model.Year(), m_model.Month(), m_model.HotDay());
}

void CSelectDayWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: hide(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: choose(); return;
    // Up and Down move by 7 days, one row of the grid, so the hot day stays in its column within
    // the month.
    case Qt::Key_Down: m_model.MoveHot(+7); repaintDays(); return;
    case Qt::Key_Up: m_model.MoveHot(-7); repaintDays(); return;
    case Qt::Key_Left: m_model.MoveHot(-1); repaintDays(); return;
    case Qt::Key_Right: m_model.MoveHot(+1); repaintDays(); return;
    case Qt::Key_PageUp: m_model.PreviousMonth(); update(); return;
    case Qt::Key_PageDown: m_model.NextMonth(); update(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void CSelectDayWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_model.SetHot(m_model.HitTest(event->position().toPoint())))
        repaintDays();
}

void CSelectDayWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int day = m_model.HitTest(event->position().toPoint());
    // The day under the mouse must also be the hot one, because choose sends the hot day and takes
    // no argument.
    if (day > 0 && day == m_model.HotDay())
        choose();
}

void CSelectDayWnd::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() < 1)
        m_model.PreviousMonth();
    else
        m_model.NextMonth();
    // A turn of the wheel changes the month, so the title has to be redrawn along with the days.
    update();
}
