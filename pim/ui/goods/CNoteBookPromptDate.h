#pragma once
// Asks, for a memo dated after today, how many days ahead its reminder starts.
#include "controls/dialogs/OwnDialog.h"
#include "foundation/calendar/DateTime.h"

class CButtonST;
class CComboEx;

class CNoteBookPromptDate : public COwnDialog
{
    Q_OBJECT

public:
    explicit CNoteBookPromptDate(QWidget* parent = nullptr);

    CDateTime m_date; // in: the memo's day
    int m_nDays = 0;  // out after IDOK ("是"): the lead time in days

    CComboEx* DayList() const { return m_days; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    CComboEx* m_days;
    CButtonST* m_yes;
    CButtonST* m_no;
};
