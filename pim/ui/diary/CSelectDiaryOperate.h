#pragma once
// Asks what to do when the chosen day and category already hold another page of the user:
// append the current page to it (0) or replace it (1).
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class QRadioButton;

class CSelectDiaryOperate : public COwnDialog
{
    Q_OBJECT

public:
    explicit CSelectDiaryOperate(QWidget* parent = nullptr);

    int m_nOperate = 0; // valid after IDOK

    QRadioButton* appendButton() const { return m_append; }
    QRadioButton* replaceButton() const { return m_replace; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    QRadioButton* m_append;
    QRadioButton* m_replace;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
