#pragma once
// The plan dialog: the entry dialog without a date, below the plan's rule, way of booking and
// state. It collects and checks a plan; the plan list (or the confirmation window) stores it.
#include "CChargeUp.h"
#include "CChargeupPlanList.h"

#include "bookkeeping/PlanRuleBoxes.h"

class CButtonST;
class PlanRulePanel;

class CChargeupPlan : public CChargeUp
{
    Q_OBJECT
public:
    static constexpr int PlanTemplateId = 673;
    static constexpr int TokenButtonId = 1046;

    // `record`: a due plan changed for one run (edit), or null. Otherwise the caller sets the
    // view command (a new plan) or m_planId (a stored plan) before the run.
    CChargeupPlan(bool edit, ChargeupPlan* record, QWidget* parent = nullptr);

    int m_planId = 0;
    // Results after OK.
    PlanRule m_rule;
    int m_state = 0;

    // The rule, the way of booking and the state cannot be changed (the confirmation window).
    void SetLockFrequency(bool locked) { m_locked = locked; }
    int GetChargeupType() const;
    // The plan and its entry as OK left them.
    PlanInput Result() const;

    PlanRulePanel* RulePanel() const { return m_rules; }
    CButtonST* TokenButton() const { return m_token; }
    void OnInsertToken();

public slots:
    bool Store() override;

protected:
    void OnInitDialog() override;
    void InitHook() override;
    void LoadEntry() override;

private:
    void loadPlan(const ChargeupPlan& plan);

    ChargeupPlan* m_record;
    bool m_locked = false;
    bool m_mayChangePlan = true;
    PlanRulePanel* m_rules;
    CButtonST* m_token;
};

// Runs the plan dialog for the plan list: a new plan of the view (planId 0) or a stored plan.
// OK stores through `save` and closes only when it stored; true when it did.
bool RunPlanDialog(QWidget* parent, int viewCommand, int planId, const PlanSaver& save);
