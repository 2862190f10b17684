#pragma once
// Enters or changes one festival, birthday or anniversary of the calendar.
#include "controls/dialogs/OwnDialog.h"
#include "pim/FestaInputModel.h"

class CButtonST;
class CComboEx;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QSpinBox;

class CFestaInput : public COwnDialog
{
    Q_OBJECT

public:
    // mode 0: a new row; otherwise the row festaId is changed. OK writes the row (a new row's
    // number into festaId); a failed write keeps the dialog open.
    explicit CFestaInput(int mode, QWidget* parent = nullptr);

    int festaId = -1;
    int mode;
    FestaInputModel model;

    // Change mode: a row that is gone (deleted meanwhile) is refused with a message, before the
    // dialog opens or at OK; the dialog ends with IDCANCEL and RowGone() tells it.
    int DoModal() override;
    bool RowGone() const { return m_rowGone; }

    QLineEdit* nameField() const { return m_name; }
    QSpinBox* yearField() const { return m_year; }
    QCheckBox* fixedDayBox() const { return m_fixedDay; }
    CComboEx* monthList() const { return m_month; }
    CComboEx* dayList() const { return m_day; }
    CComboEx* nthList() const { return m_nth; }
    CComboEx* weekdayList() const { return m_weekday; }
    QButtonGroup* typeButtons() const { return m_types; }
    QButtonGroup* calendarButtons() const { return m_calendars; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void refuseGoneRow();
    void takeControls();
    void fillMonths();
    void fillDays();
    void enableControls();

    QLineEdit* m_name;
    QButtonGroup* m_types;
    QButtonGroup* m_calendars;
    QSpinBox* m_year;
    CComboEx* m_month;
    QCheckBox* m_fixedDay;
    CComboEx* m_day;
    CComboEx* m_nth;
    CComboEx* m_weekday;
    CButtonST* m_ok;
    CButtonST* m_cancel;
    bool m_rowGone = false;
};
