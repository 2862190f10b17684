#pragma once
// "选择明细表查询范围": the item and the month range of a detail table. OK refuses a code that no
// item has and a start month after the end month.
#include "controls/dialogs/OwnDialog.h"
#include "foundation/calendar/DateTime.h"

class CButtonST;
class CDateEditEx;
class QLabel;
class QLineEdit;

class CSelectDetailScope : public COwnDialog
{
    Q_OBJECT
public:
    static constexpr int ItemEditId = 1043;
    static constexpr int FindButtonId = 1046;

    // showNames: the item is shown by its path and name and chosen with the find button only;
    // otherwise the user types its code. presetDates: the fields start with m_fromMonth and
    // m_toMonth, else with today.
    CSelectDetailScope(bool showNames, const QString& itemNo, bool presetDates, QWidget* parent = nullptr);

    QString m_itemName;
    QString m_itemNo;
    CDateTime m_fromMonth;
    CDateTime m_toMonth;

    QLineEdit* ItemEdit() const { return m_itemEdit; }
    CDateEditEx* FromField() const { return m_fromField; }
    CDateEditEx* ToField() const { return m_toField; }
    CButtonST* FindButton() const { return m_findButton; }

    bool Store() override;
    // Button 1046: chooses the item in the chart-of-accounts dialog.
    void OnItemButton();

protected:
    void OnInitDialog() override;

private:
    // The item's name from the database; false when no item has the code.
    static bool readItemName(const QString& itemNo, QString* name);
    void showItem();

    QLabel* m_itemLabel;
    QLineEdit* m_itemEdit;
    CButtonST* m_findButton;
    CDateEditEx* m_fromField;
    CDateEditEx* m_toField;
    CButtonST* m_ok;
    CButtonST* m_cancel;
    bool m_showNames;
    bool m_presetDates;
};
