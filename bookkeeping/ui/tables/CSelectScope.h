#pragma once
// Chooses a range of years, months or days; OK refuses a first value after the last.
#include "controls/dialogs/OwnDialog.h"
#include "foundation/calendar/DateTime.h"

class CButtonST;
class CDateEditEx;
class QLabel;
class QLineEdit;

class CSelectScope : public COwnDialog
{
    Q_OBJECT
public:
    enum Mode { Years = 0, Months = 1, Days = 2 };

    // With `preset` the caller sets the dates before the run; without it both start as now.
    CSelectScope(bool preset, int mode, QWidget* parent = nullptr);

    CDateTime m_fromDate;
    CDateTime m_toDate;

    CDateEditEx* FromField() const { return m_fromField; }
    CDateEditEx* ToField() const { return m_toField; }
    QLineEdit* FromYearEdit() const { return m_fromYearEdit; }
    QLineEdit* ToYearEdit() const { return m_toYearEdit; }

    bool Store() override;

protected:
    void OnInitDialog() override;

private:
    // Reads a year edit; false, with the range message, outside 1900 to 2100.
    bool readYear(QLineEdit* edit, int* year);

    QLineEdit* m_fromYearEdit;
    QLineEdit* m_toYearEdit;
    CButtonST* m_ok;
    CButtonST* m_cancel;
    int m_fromYear = 2000;
    int m_toYear = 2000;
    CDateEditEx* m_fromField;
    CDateEditEx* m_toField;
    QLabel* m_fromLabel;
    QLabel* m_toLabel;
    bool m_preset;
    int m_mode;
};
