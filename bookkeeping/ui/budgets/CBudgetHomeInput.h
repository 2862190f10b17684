#pragma once
// One forecast item: its description, type, frequency, optional start and end months, amount
// (or rate, or share of the income) and growth. The rows that the type does not use are
// hidden and the dialog shrinks to the rows shown.
#include "bookkeeping/HomeBudgetItem.h"
#include "controls/dialogs/OwnDialog.h"

#include <functional>

class CButtonST;
class CComboEx;
class CDateEditEx;
class CNumberEdit;
class QLabel;
class QLineEdit;

class CBudgetHomeInput : public COwnDialog
{
    Q_OBJECT

public:
    // Writes a taken item (its BudgetID set when it is new); false keeps the dialog open.
    using Saver = std::function<bool(HomeBudgetItem& item)>;

    CBudgetHomeInput(bool edit, QWidget* parent);

    // In change mode the caller sets BudgetID before the dialog runs.
    HomeBudgetItem m_item;
    void SetSaver(Saver saver) { m_saver = std::move(saver); }

    // Takes the fields into m_item; false (after its message, the focus on the field at
    // fault) when one is wrong.
    bool SaveFields();
    bool GrowthRowsShown() const;
    bool RepaymentRowsShown() const;

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void OnSaveAndNew();
    void OnTypeChanged();
    void OnCashTypeChanged();
    void OnIncreaseTypeChanged();
    void ToggleDate(CDateEditEx* field, CButtonST* button);
    void SetDateEnabled(CDateEditEx* field, CButtonST* button, bool enabled);
    void Relayout();
    void Load();
    static void FillFrequencies(CComboEx* combo, int chosen);

    bool m_edit;
    Saver m_saver;
    int m_rowHeight = 32;
    QLineEdit* m_content;
    CComboEx* m_type;
    CComboEx* m_frequency;
    CDateEditEx* m_start;
    CButtonST* m_startButton;
    CDateEditEx* m_end;
    CButtonST* m_endButton;
    CComboEx* m_cashType;
    QLabel* m_cashLabel;
    CNumberEdit* m_cash;
    CComboEx* m_increaseFrequency;
    CComboEx* m_increaseType;
    QLabel* m_increaseLabel;
    CNumberEdit* m_increase;
    CComboEx* m_payFrequency;
    CNumberEdit* m_payPeriods;
    CNumberEdit* m_pay;
    QList<QWidget*> m_growthRow[2];
    QList<QWidget*> m_repayRow[2];
    CButtonST* m_saveAndNew;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
