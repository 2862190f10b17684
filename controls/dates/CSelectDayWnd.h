#pragma once
// Drop-down calendar of one month from which the date field takes a day. It reports the
// chosen day and hides itself on a choice, on Escape and when the user clicks elsewhere.
#include "DayPickerModel.h"
#include "foundation/ColorRef.h"

#include <QWidget>

class CButtonST;

class CSelectDayWnd : public QWidget
{
    Q_OBJECT
public:
    // Ids of the navigation buttons, also their object names.
    enum ButtonId { PreviousYearId = 200, PreviousMonthId = 201, NextMonthId = 202, NextYearId = 203 };

    explicit CSelectDayWnd(QWidget* owner);

    // Ignored outside 1900..2200, months 1..12 and days 0..31.
    void SetDate(int year, int month, int day);
    // Background of the calendar and of its buttons.
    void SetBkColor(COLORREF colour);
    const DayPickerModel& Model() const { return m_model; }

signals:
    void dayChosen(int year, int month, int day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeButtons();
    void choose();
    void repaintDays();

    DayPickerModel m_model;
    COLORREF m_faceColour = 0xFFFFFF;
    CButtonST* m_buttons[4] = {};
};
