#pragma once
// "预约记账确认" before the plans that ask for it are booked, "预约记账结果" after the plans that
// want to be told were booked: the plan window over an OK button. Shown by the scheduled
// bookkeeping as a top-level window without owner, so the main window stays usable while it
// waits.
#include "bookkeeping/PlanRunHost.h"
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class CChargeupPlanWnd;

class CChargeupPlanConfirm : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    static constexpr int WindowId = 2001;

    CChargeupPlanConfirm(QList<ChargeupPlan>* plans, PlanWindowMode mode, QWidget* parent = nullptr);
    ~CChargeupPlanConfirm() override;

    CChargeupPlanWnd* Window() const { return m_window; }
    CButtonST* OkButton() const { return m_ok; }

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();

    PlanWindowMode m_mode;
    CChargeupPlanWnd* m_window;
    CButtonST* m_ok;
};
