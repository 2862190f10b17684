#pragma once
// Drop-down grid of the twelve months of one year from which the date field takes a month.
#include "MonthPickerModel.h"
#include "foundation/ColorRef.h"

#include <QWidget>

class CButtonST;

class CSelectMonthWnd : public QWidget
{
    Q_OBJECT
public:
    enum ButtonId { PreviousYearId = 200, NextYearId = 201 };

    explicit CSelectMonthWnd(QWidget* owner);

    // Ignored outside 1900..2050 and months 1..12.
    void SetDate(int year, int month);
    // Background of the grid and of its buttons.
    void SetBkColor(COLORREF colour);
    const MonthPickerModel& Model() const { return m_model; }

signals:
    void monthChosen(int year, int month);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void choose();

    MonthPickerModel m_model;
    COLORREF m_faceColour = 0xFFFFFF;
    CButtonST* m_previous = nullptr;
    CButtonST* m_next = nullptr;
};
