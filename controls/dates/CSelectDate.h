#pragma once
// Asks for one date (mode 0) or one month (mode 1), with a prompt line the caller sets.
#include "foundation/calendar/DateTime.h"

#include "controls/dialogs/OwnDialog.h"

class CDateEditEx;
class QLabel;
class CButtonST;

class CSelectDate : public COwnDialog
{
    Q_OBJECT
public:
    enum Mode { DayMode = 0, MonthMode = 1 };
    enum class Start { Today, GivenDate };

    CSelectDate(int mode, Start start, QWidget* parent = nullptr);


    CDateTime date;  // the given date (Start::GivenDate), and the result after OK
    QString prompt;  // the line above the field; set before the dialog runs
    int mode;

    CDateEditEx* DateField() const { return m_field; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    Start m_start;
    QLabel* m_prompt;
    QLabel* m_label;
    CDateEditEx* m_field;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
