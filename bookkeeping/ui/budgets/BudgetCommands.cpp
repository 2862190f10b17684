/*
 * Carries out the add, change and delete commands of the budget panel and keeps its list in step
 * with the stores. Period budgets are found by the code in the row data: a budget row holds the
 * code, and a row that belongs to it, directly below, holds the negated code. Home budget rows
 * hold the BudgetID instead. In deletes and home budget saves the store is changed first, and the
 * list follows only on success.
 */
#include "BudgetCommands.h"

#include "CBudgetHomeInput.h"
#include "CCtrlWndAccountBudget.h"
#include "CReBudgetInput.h"

#include "bookkeeping/BudgetStore.h"
#include "bookkeeping/HomeBudgetStore.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

BudgetCommands::BudgetCommands(CCtrlWndAccountBudget& panel) : m_panel(panel) {}

void BudgetCommands::EditPeriodBudget(int row)
{
    if (row < 0 || row >= m_panel.m_list->GetItemCount())
        return;
    const int key = m_panel.m_list->GetItemDataInt(row);
    const int code = std::abs(key);
    if (code == 0)
        return;
    // With 201 in row 3 and -201 in row 4, a command on row 4 is turned to row 3.
    const int budgetRow = key < 0 ? row - 1 : row;
    CReBudgetInput dialog(m_panel.CurrentCommand() == Panel::IncomeView, true, &m_panel);
    dialog.m_code = code;
    if (dialog.DoModal() != IDOK)
        return;
    // The dialog may hand back another code than it was given; with the same one the row is
    // refreshed in place.
    if (dialog.m_code == code) {
        m_panel.RefreshPeriod(code, budgetRow);
        return;
    }
    // The budget moved to another code, so its old rows go first. After the first deletion the
    // lower row has moved up to the same index. The new place is searched last, as the deletions
    // shift the rows.
    m_panel.m_list->DeleteItem(budgetRow);
    if (budgetRow < m_panel.m_list->GetItemCount() && m_panel.m_list->GetItemDataInt(budgetRow) == -code)
        m_panel.m_list->DeleteItem(budgetRow);
    m_panel.RefreshPeriod(dialog.m_code, m_panel.FindBudgetRow(dialog.m_code, false));
}

void BudgetCommands::AddBudget()
{
    if (!m_panel.IsBudgetView())
        return;
    CReBudgetInput dialog(m_panel.CurrentCommand() == Panel::IncomeView, false, &m_panel);
    // Budgets saved while the dialog is open are refreshed by the signal; the code it holds at OK
    // is refreshed below.
    QObject::connect(&dialog, &CReBudgetInput::budgetSaved, &m_panel, &CCtrlWndAccountBudget::RefreshPeriodOf);
    if (dialog.DoModal() == IDOK)
        m_panel.RefreshPeriodOf(dialog.m_code);
}

void BudgetCommands::DeleteBudgetRows(const QList<int>& chosen)
{
    if (OwnMessageBoxId(559, 0, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    QList<int> rows = chosen;
    // From the bottom up, so that a deletion never shifts a row still to come; duplicates would
    // hit the row that moved up.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    bool refused = false;
    for (const int row : rows) {
        if (row >= m_panel.m_list->GetItemCount())
            continue;
        const int code = m_panel.m_list->GetItemDataInt(row);
        if (code < 0) {
            // Rows with a negated code cannot be deleted alone; the message comes once, however
            // many were chosen.
            if (!refused)
                OwnMessageBoxId(164, 0, MB_ICONSTOP);
            refused = true;
            continue;
        }
        if (!BudgetStore::Delete(m_panel.Side(), code))
            continue;
        m_panel.m_list->DeleteItem(row);
        if (row < m_panel.m_list->GetItemCount() && m_panel.m_list->GetItemDataInt(row) == -code)
            m_panel.m_list->DeleteItem(row);
    }
    m_panel.m_list->Refresh();
}

// On failure the list stays as it was. `row` is read only for a change, so a new budget passes -1.
bool BudgetCommands::SaveHomeBudget(HomeBudgetItem& item, bool change, int row)
{
    if (change) {
        if (!HomeBudgetStore::Update(item))
            return false;
        // The old row must go before the search below, or it would count in the position found for
        // the changed dates or type.
        m_panel.m_list->DeleteItem(row);
    } else {
        const long id = HomeBudgetStore::Insert(item);
        if (id == 0)
            return false;
        item.BudgetID = id;
    }
    const int at = m_panel.FindHomeBudgetRow(item.TypeID, item.StartDate, item.EndDate);
    m_panel.m_list->InsertItem(at);
    m_panel.SetHomeBudgetRow(item, at);
    m_panel.m_list->SetCurSel(at);
    m_panel.m_list->EnsureCurSelVisible(false);
    m_panel.m_list->Refresh();
    return true;
}

void BudgetCommands::EditHomeBudget(int row)
{
    if (m_panel.m_forecastShown || row < 0 || row >= m_panel.m_list->GetItemCount())
        return;
    const long id = m_panel.m_list->GetItemDataInt(row);
    HomeBudgetItem stored;
    // The list can be older than the store: a budget that no longer loads is reported and its row
    // removed.
    if (!HomeBudgetStore::Load(id, &stored)) {
        dropGoneHomeBudget(row);
        return;
    }
    CBudgetHomeInput dialog(true, &m_panel);
    dialog.m_item.BudgetID = id;
    bool gone = false;
    dialog.SetSaver([this, row, &gone, &dialog](HomeBudgetItem& item) {
        if (SaveHomeBudget(item, true, row))
            return true;
        // Deleted by another member while the form was open: nothing was saved.
        HomeBudgetItem still;
        // Loading again tells a deleted budget from another failed save. Only the deleted one
        // closes the form; its row is dropped after DoModal returns.
        if (!HomeBudgetStore::Load(item.BudgetID, &still)) {
            gone = true;
            dialog.reject();
        }
        return false;
    });
    dialog.DoModal();
    if (gone)
        dropGoneHomeBudget(row);
}

void BudgetCommands::dropGoneHomeBudget(int row)
{
    OwnMessageBoxId(HomeBudgetGoneText, 0, MB_ICONINFORMATION, &m_panel);
    m_panel.m_list->DeleteItem(row);
    m_panel.m_list->Refresh();
}

void BudgetCommands::AddHomeBudget()
{
    if (m_panel.m_forecastShown)
        return;
    CBudgetHomeInput dialog(false, &m_panel);
    dialog.SetSaver([this](HomeBudgetItem& item) { return SaveHomeBudget(item, false, -1); });
    dialog.DoModal();
}

void BudgetCommands::DeleteHomeBudgetRows(const QList<int>& chosen)
{
    if (OwnMessageBoxId(559, 0, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    QList<int> rows = chosen;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        // A row whose budget could not be deleted stays in the list.
        if (row < m_panel.m_list->GetItemCount() && HomeBudgetStore::Delete(m_panel.m_list->GetItemDataInt(row)))
            m_panel.m_list->DeleteItem(row);
    }
    m_panel.m_list->Refresh();
}
