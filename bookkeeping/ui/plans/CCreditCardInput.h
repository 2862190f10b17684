#pragma once
// One credit card: its name, bill day, payment rule, way of repayment and paying item.
#include "bookkeeping/CreditCardRecord.h"
#include "controls/dialogs/OwnDialog.h"

#include <functional>

class CButtonST;
class CComboEx;
class CSelectItemWnd;
class QLineEdit;

class CCreditCardInput : public COwnDialog
{
    Q_OBJECT
public:
    enum PayRule { Monthly = 0, AfterBill = 1 };

    CCreditCardInput(bool edit, QWidget* parent = nullptr);

    // Set by the caller: the card item's code; when changing, also the name and the card.
    QString m_strItemNo;
    QString m_strName;
    CreditCardRecord m_card;
    // Out: the parent's entries move to the new card item.
    bool m_bTransfer = false;

    QLineEdit* NameEdit() const { return m_name; }
    CComboEx* BillDayBox() const { return m_billDay; }
    CComboEx* PayRuleBox() const { return m_payRule; }
    QLineEdit* DaysEdit() const { return m_days; }
    CComboEx* RepaymentBox() const { return m_repayment; }
    CSelectItemWnd* PayItemSelector() const { return m_payItem; }

    // Set by the caller: OK stores through it and closes only when it stored; a refusal or a
    // database failure (told where it happened) keeps the dialog open with everything typed.
    std::function<bool()> m_store;

public:
    // OK: checks the input first; the dialog stays open on a refusal.
    bool Store() override;

protected:
    void OnInitDialog() override;

private:
    bool m_bEdit;
    QLineEdit* m_name;
    CComboEx* m_billDay;
    CComboEx* m_payRule;
    QLineEdit* m_days;
    CComboEx* m_repayment;
    CSelectItemWnd* m_payItem;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
