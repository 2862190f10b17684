#pragma once
// The scheduled bookkeeping plans of one ledger view: new, change, delete, switch on and off.
#include "ToolbarListDialog.h"

#include "bookkeeping/PlanStore.h"

#include <functional>

class CCkCtrlWnd;

// What the plan dialog gives back: the plan's rule, way, state and entry type, and the entry.
struct PlanInput
{
    ChargeupPlan plan;
    EntryValues entry;
};

// Stores what the plan dialog's OK gives; false (the user told why) when it did not.
using PlanSaver = std::function<bool(const PlanInput& input)>;

class CChargeupPlanList : public ToolbarListDialog
{
    Q_OBJECT
public:
    enum PlanCommand { SwitchOn = 816, SwitchOff = 817, PlanRecords = 772, AllRecords = 773 };
    static constexpr int PlanKindColumn = 1; // 记账方式
    // Runs the plan dialog for a new plan (planId 0) or a stored one; its OK stores through
    // `save` and closes only on success. False when cancelled.
    using PlanEditor = std::function<bool(QWidget* parent, int viewCommand, int planId, const PlanSaver& save)>;

    explicit CChargeupPlanList(QWidget* parent = nullptr);

    // Set by the caller before DoModal.
    int m_viewCommand = 0;
    int m_personNo = 0;
    // The session's rights as the plan dialog needs them (item management, the item dialog's mode).
    bool m_systemSet = false;
    int m_voucherInput = 0;
    std::function<QString(int)> m_userName;
    PlanEditor m_editor;

    bool OnCommand(int command) override;
    void OnAdd() override;
    // Changes the plan of a row.
    void EditRow(int row) override;
    // Deletes the checked plans, the last first; the entries they booked stay.
    void DeleteRows() override;
    // Switches the checked plans on (0) or off (1); a plan already so is not written.
    void SetPlanState(int state);
    // Stores the plan and updates (edit) or appends its row; false when nothing was stored.
    bool SavePlan(const PlanInput& input, bool edit, int row);
    // The entries of the one checked plan (message 565 unless exactly one is checked).
    void OnPlanRecords();

protected:
    void OnInitDialog() override;

private:
    void writeRow(int row, const PlanListRow& texts);
    // The records window of the plan (0: of every plan) for the list's view.
    void showRecords(int planId);
};

// Opens the plan list of a ledger view (for the search result, the view it was made from) for
// the panel's user.
void OpenPlanList(CCkCtrlWnd* panel, int viewCommand);
