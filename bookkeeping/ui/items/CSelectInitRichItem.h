#pragma once
// Chooses the income item against which the opening entries are booked.
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class CSelectItemWnd;

class CSelectInitRichItem : public COwnDialog
{
    Q_OBJECT
public:
    explicit CSelectInitRichItem(QWidget* parent = nullptr);

    // The chosen item code after OK.
    QString m_itemNo;

    CSelectItemWnd* Selector() const { return m_selector; }

    bool Store() override;

protected:
    void OnInitDialog() override;

private:
    void OnItemSettings();
    void fill();

    CButtonST* m_ok;
    CButtonST* m_cancel;
    CSelectItemWnd* m_selector;
};
