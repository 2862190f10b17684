/*
 * Lists the plans of one view and lets the user add, change, delete, switch on or off and look up
 * their records. Each row carries its plan id as item data, and the commands go from the checked
 * or edited row through that id to PlanStore. The list is changed only after the store has
 * succeeded or the plan is found to be gone. Editing runs through m_editor, which hands its result
 * back to SavePlan. OpenPlanList sets the view, user and editor before the dialog runs.
 */
#include "CChargeupPlanList.h"

#include "CChargeupPlan.h"
#include "CChargeupPlanResult.h"

#include "bookkeeping/EntryTypes.h"
#include "controls/bars/CDToolBar.h"
#include "controls/bars/ToolBarItem.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/CMainFrame.h"

namespace {
constexpr int StateColumn = 2;
}

CChargeupPlanList::CChargeupPlanList(QWidget* parent)
    : ToolbarListDialog(QStringLiteral("676"), QStringLiteral("预约记账列表"), QSize(800, 600), parent)
{
    AddEditButtons();
    AddButton(QStringLiteral("启用"), SwitchOn);
    AddButton(QStringLiteral("停用"), SwitchOff);
    AddSeparator();
    // The entries of every plan, and in its list those of the checked plan.
    AddButton(QStringLiteral("记账记录"), AllRecords);
    // The position is that of the button added just before, so this call must directly follow it.
    ToolBar()->AddButton(ToolBar()->buttons().buttons().size() - 1, ToolBarButtonKind,
                         QStringLiteral("所选预约的记账记录"), 0, 0, PlanRecords);
    AddSeparator();
    AddButton(QStringLiteral("关闭"), CloseCommand);

    CListWnd* list = List();
    list->SetColumnCount(7, true, true);
    list->SetColumn(0, 120, QStringLiteral("预约日期"));
    list->SetColumn(PlanKindColumn, 140, QStringLiteral("记账方式"));
    list->SetColumn(2, 60, QStringLiteral("状态"), ListColumn::Center);
    list->SetColumn(3, 80, QStringLiteral("记账类型"));
    list->SetColumn(4, 160, QStringLiteral("说  明"));
    list->SetColumn(5, 80, QStringLiteral("金  额"), ListColumn::Right, true, CellKind::Amount());
    list->SetColumn(6, 80, QStringLiteral("制  单"), ListColumn::Right);
}

void CChargeupPlanList::OnInitDialog()
{
    ToolbarListDialog::OnInitDialog();
    CListWnd* list = List();
    list->DeleteAllItems();
    for (const PlanListRow& row : PlanStore::LoadPlanRows(m_viewCommand, m_userName))
        writeRow(list->AddItem(), row);
    list->FitColumnToContents(PlanKindColumn);
    list->Refresh();
}

void CChargeupPlanList::writeRow(int row, const PlanListRow& texts)
{
    CListWnd* list = List();
    // The id kept here is what editing, deleting, switching and the records read back later.
    list->SetItemData(row, QString::number(texts.planId));
    for (int col = 0; col < 7; ++col)
        list->SetItemText(row, col, texts.texts[col]);
}

bool CChargeupPlanList::OnCommand(int command)
{
    switch (command) {
    case SwitchOn:
    case SwitchOff:
        SetPlanState(command == SwitchOn ? PlanState::On : PlanState::Off);
        return true;
    case PlanRecords:
        OnPlanRecords();
        return true;
    case AllRecords:
        showRecords(0);
        return true;
    default:
        return ToolbarListDialog::OnCommand(command);
    }
}

void CChargeupPlanList::OnAdd()
{
    // The row is -1 because a new plan has none yet; SavePlan adds it once the plan is stored.
    if (m_editor)
        m_editor(this, m_viewCommand, 0, [this](const PlanInput& input) { return SavePlan(input, false, -1); });
}

void CChargeupPlanList::EditRow(int row)
{
    CListWnd* list = List();
    if (row < 0 || row >= list->GetItemCount())
        return;
    // The saver keeps the row's index, so rows must not be added above it, removed or reordered
    // while the editor is open.
    if (m_editor)
        m_editor(this, m_viewCommand, list->GetItemData(row).toInt(),
                 [this, row](const PlanInput& input) { return SavePlan(input, true, row); });
}

// Stores the plan first and shows it afterwards. For an edit the id comes from the row, not from
// the input; for a new plan it is 0. False goes back to the editor, which then stays open with
// what was typed.
bool CChargeupPlanList::SavePlan(const PlanInput& input, bool edit, int row)
{
    CListWnd* list = List();
    ChargeupPlan plan = input.plan;
    plan.Input_Type = StoredEntryType(plan.Input_Type);
    plan.PlanID = edit ? list->GetItemData(row).toInt() : 0;
    const int planId = PlanStore::SavePlan(plan, input.entry, m_personNo, Clock::now().date());
    if (planId == 0) {
        // A database failure was shown where it happened; a plan deleted meanwhile is told here.
        if (edit && !PlanStore::PlanExists(plan.PlanID))
            OwnMessageBox(QStringLiteral("这个预约记账已被删除，无法保存。"), QString(), MB_ICONINFORMATION, this);
        return false; // the list stays as it was
    }
    // A new plan has its id only now, and the row must carry it, or later commands on the row
    // would not find the plan.
    plan.PlanID = planId;
    plan.Content = input.entry.content;
    if (!edit)
        row = list->AddItem();
    // The name is that of the session's user. This fits an edit too, since the plan dialog lets
    // only a plan's creator store it.
    writeRow(row, PlanStore::MakePlanRow(plan, input.entry.amount1, m_userName ? m_userName(m_personNo) : QString()));
    List()->FitColumnToContents(PlanKindColumn);
    ShowRow(row);
    return true;
}

void CChargeupPlanList::DeleteRows()
{
    QList<int> rows = CheckedRowsOrRefuse();
    if (rows.isEmpty() || !ConfirmDelete())
        return;
    // Deleting from the bottom up keeps the remaining indexes valid. With rows 1 and 3, row 3 goes
    // first; the other way round, row 3 would have moved to 2 before its turn.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    CListWnd* list = List();
    for (int row : rows) {
        // The first failure ends the loop. Rows deleted before it stay deleted, and the failed one
        // and those above it remain.
        if (!PlanStore::DeletePlan(list->GetItemData(row).toInt()))
            break;
        list->DeleteItem(row);
    }
    list->Refresh();
}

void CChargeupPlanList::SetPlanState(int state)
{
    CListWnd* list = List();
    QList<int> rows = list->GetCheckedItems();
    if (rows.isEmpty()) {
        OwnMessageBoxId(565, 552, MB_ICONSTOP, this);
        return;
    }
    // Sorted downwards because the loop may remove the row of a vanished plan, which would shift
    // the rows below it.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    const QString text = GetPlanStateName(state);
    for (int row : rows) {
        // Rows that already show the wanted state are skipped without asking the store.
        if (list->GetItemText(row, StateColumn) == text)
            continue;
        const int planId = list->GetItemData(row).toInt();
        // A plan deleted elsewhere is not shown as switched.
        if (!PlanStore::PlanExists(planId)) {
            OwnMessageBox(QStringLiteral("这个预约记账已被删除。"), QString(), MB_ICONINFORMATION, this);
            list->DeleteItem(row);
            continue;
        }
        // A failure stops the switching; rows switched earlier keep their new state, and this row
        // keeps its old text.
        if (!PlanStore::SetPlanState(planId, state, Clock::now().date()))
            break;
        list->SetItemText(row, StateColumn, text);
    }
    list->Refresh();
}

void CChargeupPlanList::OnPlanRecords()
{
    const QList<int> rows = List()->GetCheckedItems();
    // Records are shown for exactly one plan, so none or several checked rows are refused.
    if (rows.size() != 1) {
        OwnMessageBoxId(565, 552, MB_ICONSTOP, this);
        return;
    }
    showRecords(List()->GetItemData(rows.first()).toInt());
}

void CChargeupPlanList::showRecords(int planId)
{
    // Plan id 0 stands for the records of all plans, as the command for all records passes it.
    CChargeupPlanResult records(planId, this);
    records.SetViewCommand(m_viewCommand);
    records.DoModal();
}

void OpenPlanList(CCkCtrlWnd* panel, int viewCommand)
{
    CChargeupPlanList dialog(panel);
    dialog.m_viewCommand = viewCommand;
    dialog.m_editor = RunPlanDialog;
    // Without a main frame the user, rights and name lookup keep their defaults, and the list
    // still opens.
    if (auto* frame = panel ? qobject_cast<CMainFrame*>(panel->GetMainFrame()) : nullptr) {
        dialog.m_personNo = frame->CurrentUser();
        UserRights rights;
        frame->GetUserRights(frame->CurrentUser(), &rights);
        dialog.m_systemSet = rights.has(UserRights::SystemSet);
        dialog.m_voucherInput = frame->UserSettings().voucherInput;
        // The lambda holds the bare frame pointer, so the frame must live until the modal dialog
        // returns.
        dialog.m_userName = [frame](int personNo) { return frame->GetUserName(personNo); };
    }
    dialog.DoModal();
}
