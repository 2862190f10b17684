#pragma once
// Chooses the date token that the plan dialog inserts into a plan's content.
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class QButtonGroup;

class CChargeupPlanContent : public COwnDialog
{
    Q_OBJECT
public:
    explicit CChargeupPlanContent(QWidget* parent = nullptr);

    // Out: 0 "<Y>", 1 "<M>", 2 "<D>", 3 "<W>".
    int m_nChoice = 0;

    QButtonGroup* Choices() const { return m_choices; }

public:
    bool Store() override;

protected:
    void OnInitDialog() override;

private:
    QButtonGroup* m_choices;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
