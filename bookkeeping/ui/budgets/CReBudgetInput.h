#pragma once
// The budget of one period on one side: the kind of period, the period, and an amount per
// leaf item in an editable list. Saving replaces the period's budget in one transaction.
#include "controls/dialogs/OwnDialog.h"

#include <QFont>

class CButtonST;
class CComboEx;
class CDateEditEx;
class CListWnd;
class QLabel;
class QSpinBox;

class CReBudgetInput : public COwnDialog
{
    Q_OBJECT

public:
    CReBudgetInput(bool income, bool edit, QWidget* panel);

    // The period code: the one to change (set before the dialog runs), then the one saved.
    int m_code = 0;

    CListWnd* ItemList() const { return m_list; }
    // The amounts typed so far, by item code, in list order.
    QList<QPair<QString, double>> Amounts() const;
    double Total() const;
    // Takes the fields and writes the budget; false (after its message) when it stays open.
    bool Save();

signals:
    // Save and add wrote the budget of the code (the dialog stays open).
    void budgetSaved(int code);

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void OnSaveAndNew();
    void OnKindChanged();
    void UpdateTotal();
    // The period code of the fields; false after refusing an early year.
    bool TakePeriod(int* code);

    bool m_income;
    bool m_edit;
    int m_kind = 0; // BudgetPeriod::Class
    CComboEx* m_kindCombo;
    CDateEditEx* m_month;
    QSpinBox* m_year;
    QLabel* m_yearLabel;
    CComboEx* m_quarter;
    CListWnd* m_list;
    QLabel* m_total;
    CButtonST* m_saveAndNew;
    CButtonST* m_ok;
    CButtonST* m_cancel;
    QFont m_font; // the list keeps a pointer to it
};
