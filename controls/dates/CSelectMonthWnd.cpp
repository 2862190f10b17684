/*
 * Runs a popup from which one month of a year is taken. Mouse, wheel, keys and the two buttons
 * change only m_model, and a repaint then draws the grid from it. The model keeps the chosen month
 * apart from the highlighted one; choose() is the way out with a result and reports the
 * highlighted one.
 */
#include "CSelectMonthWnd.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "PickerButton.h"
#include "PickerPainting.h"
#include "foundation/paint/QtColor.h"

#include <QKeyEvent>
#include <QPainter>

using namespace PickerPainting;

CSelectMonthWnd::CSelectMonthWnd(QWidget* owner) : QWidget(owner, Qt::Popup)
{
    setObjectName(QStringLiteral("SelectMonthWnd"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(220, 150);
    // A hidden widget gets its resize event only when it is shown, so the grid is laid out here
    // for the size just set.
    m_model.Layout(rect());
    m_previous = AddPickerButton(this, PreviousYearId, m_faceColour, 672, 668);
    m_next = AddPickerButton(this, NextYearId, m_faceColour, 670, 670);
    connect(m_previous, &CButtonST::clicked, this, [this] { m_model.PreviousYear(); update(); });
    connect(m_next, &CButtonST::clicked, this, [this] { m_model.NextYear(); update(); });
    m_previous->move(20, 5);
    // Mirrors the left button: at a width of 220 the 20 pixel button starts at 180 and leaves 20
    // pixels free.
    m_next->move(width() - 40, 5);
}

void CSelectMonthWnd::SetBkColor(COLORREF colour)
{
    m_faceColour = colour;
    SetButtonBackColor(m_previous, colour);
    SetButtonBackColor(m_next, colour);
}

void CSelectMonthWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_model.Layout(rect());
    m_next->move(width() - 40, 5);
}

void CSelectMonthWnd::SetDate(int year, int month)
{
    if (m_model.SetDate(year, month))
        update();
}

void CSelectMonthWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    DrawFrame(painter, client, m_faceColour);

    painter.setFont(PickerFont(14));
    DrawCentred(painter, m_model.Grid().Row(0), QString::asprintf("%d年", m_model.Year()), ToQColor(TitleBlue));

    painter.setFont(PickerFont(12));
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    for (int m = 1; m <= 12; ++m) {
        const QRect cell = m_model.MonthCell(m);
        QColor text = Qt::black;
        // The chosen month is tested first, so its mark wins when it is also the highlighted one.
        if (m == m_model.Month()) {
            DrawMark(painter, cell, highlight);
            text = Qt::white;
        } else if (m == m_model.HotMonth()) {
            DrawMark(painter, cell, ToQColor(HotGreen));
        }
        DrawCentred(painter, cell, QString::asprintf("%d月", m), text);
    }
}

void CSelectMonthWnd::choose()
{
    // Hidden before the signal, so a receiver finds the popup already closed. The model's own
    // month stays as it was.
    hide();
    emit monthChosen(m_model.Year(), m_model.HotMonth());
}

void CSelectMonthWnd::keyPressEvent(QKeyEvent* event)
{
    int delta = 0;
    switch (event->key()) {
    case Qt::Key_Escape: hide(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: choose(); return;
    case Qt::Key_PageUp: m_model.PreviousYear(); update(); return;
    case Qt::Key_PageDown: m_model.NextYear(); update(); return;
    // The grid has four columns, so a step of 4 is one row.
    case Qt::Key_Down: delta = 4; break;
    case Qt::Key_Up: delta = -4; break;
    case Qt::Key_Left: delta = -1; break;
    case Qt::Key_Right: delta = 1; break;
    default: break;
    }
    if (delta != 0 && m_model.MoveHot(delta)) {
        // Only the month rows change. At a height of 150 this starts at 37, above the first month
        // row at 40.
        update(QRect(0, height() / 4, width(), height() - height() / 4));
        return;
    }
    QWidget::keyPressEvent(event);
}

void CSelectMonthWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_model.SetHot(m_model.HitTest(event->position().toPoint())))
        update(QRect(0, height() / 4, width(), height() - height() / 4));
}

void CSelectMonthWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int month = m_model.HitTest(event->position().toPoint());
    // A release counts only over the highlighted month; 0 means no month was hit.
    if (month > 0 && month == m_model.HotMonth())
        choose();
}

void CSelectMonthWnd::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() < 1)
        m_model.PreviousYear();
    else
        m_model.NextYear();
    update();
}
