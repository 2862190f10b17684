#pragma once
// The date field of the dialogs: a date edit with a drop button at its right that opens a
// calendar of one month (day mode) or the twelve months of a year (month mode).
#include "CDateEdit.h"
#include "controls/fields/DialogField.h"
#include "foundation/ColorRef.h"

#include <QWidget>

class CSelectDayWnd;
class CSelectMonthWnd;

class CDateEditEx : public QWidget, public CDialogField
{
    Q_OBJECT
public:
    static constexpr int kEditId = 500;   // object name of the inner edit
    static constexpr int kButtonWidth = 17;

    explicit CDateEditEx(QWidget* parent = nullptr);

    void SetFormat(bool withDay, bool yearEditable, bool monthEditable, bool dayEditable);
    void SetSnapMode(int mode);
    void SetDate(const CDateTime& date);
    // The shown date, mended and written back; false for a year before 1900. The year written
    // back for a refused one was never typed, so the field stays refused until it is changed.
    [[nodiscard]] bool GetDate(CDateTime* out);
    bool GetCTime(QDateTime* out);
    void SetMaskText(const QString& mask, const QString& text);
    QString GetText() const;
    int GetEditId() const { return kEditId; }
    // Drop button and both pickers.
    void SetBkColor(COLORREF colour);
    void ApplyDialogTheme(COLORREF back, COLORREF) override { SetBkColor(back); }

    bool WithDay() const { return m_withDay; }
    CDateEdit* Edit() const { return m_edit; }
    // Opens the picker of the mode on the shown date (today when none is shown); F4 and
    // Alt+Down do the same as a click on the drop button.
    void DropDown();
    // The picker windows, null until first opened.
    CSelectDayWnd* DayPicker() const { return m_dayPicker; }
    CSelectMonthWnd* MonthPicker() const { return m_monthPicker; }
    QSize sizeHint() const override;

signals:
    // A date was taken from a picker.
    void datePicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect buttonRect() const;
    void showPicker(QWidget* picker);
    void take(int year, int month, int day);

    CDateEdit* m_edit;
    CSelectDayWnd* m_dayPicker = nullptr;
    CSelectMonthWnd* m_monthPicker = nullptr;
    bool m_withDay = true;
    bool m_pressed = false;
    bool m_refused = false; // shows what a refused reading wrote back, unchanged since
    COLORREF m_faceColour;
};
