/*
 * The window paints itself and handles its own keys, mouse and wheel, with the year and month kept
 * in a MonthPickerModel. Outside code reads that model through a const reference, sets the month
 * with SetDate and receives a choice through monthChosen.
 */
#pragma once
// Drop-down grid of the twelve months of one year from which the date field takes a month.
#include "MonthPickerModel.h"
#include "foundation/ColorRef.h"

#include <QWidget>

class QToolButton;

class CSelectMonthWnd : public QWidget
{
    Q_OBJECT
public:
    enum ButtonId { PreviousYearId = 200, NextYearId = 201 };

    explicit CSelectMonthWnd(QWidget* owner);

    // Ignored outside 1900..2050 and months 1..12.
    void SetDate(int year, int month);
    // Only stores the colour; a window already on screen shows it at its next paint.
    void SetBkColor(COLORREF colour) { m_faceColour = colour; }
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
    QToolButton* addButton(ButtonId id, int stringId, const QString& text);
    void choose();

    MonthPickerModel m_model;
    COLORREF m_faceColour = 0xFFFFFF;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
};
