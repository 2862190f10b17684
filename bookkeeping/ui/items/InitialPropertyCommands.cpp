/*
 * Connects the opening-entry grid model with the list shown in the account panel. m_grid holds the
 * rows and the editing rules, while the list only displays copies of its cells and calls back
 * through AttachList for editability, colour and checking. Active() guards these calls, since row
 * numbers mean the same in both only while their counts agree. Saving ends the open edit, settles
 * the counter item and writes the grid; a save the grid does not complete reloads the rows and
 * lays the typed edits over them.
 */
#include "InitialPropertyCommands.h"

#include "CCtrlWndAccountEasy.h"
#include "CSelectInitRichItem.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemCache.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/WholeCharacters.h"
#include "controls/lists/CListWnd.h"
#include "controls/lists/CListWndEdit.h"
#include "foundation/settings/RegistrySettings.h"
#include "foundation/text/StringTable.h"
#include "shell/CMainFrame.h"
#include "shell/CommandRouter.h"

namespace {

const QString kIncomeItemSetting = QStringLiteral("InitRichItem");
constexpr int kCaptionError = 552;

} // namespace

// The styles are members because GetGridCellColour hands out pointers to them, which must outlive
// the call.
InitialPropertyCommands::InitialPropertyCommands(CCtrlWndAccountEasy& panel)
    : QObject(&panel), m_panel(panel)
{
    m_editableStyle.back = InitialPropertyGrid::EditableColour;
    m_changedStyle.back = InitialPropertyGrid::ChangedColour;
}

void InitialPropertyCommands::AttachList(CListWnd* list)
{
    // The callbacks capture this, so the list must not call them once this object is gone.
    list->SetEditableCallback([this](CListWnd*, int row, int column) { return GridCellEditable(row, column); });
    list->SetCellColorCallback([this](CListWnd*, int row, int column) { return GetGridCellColour(row, column); });
    list->SetEditBeginCallback(
        [this](CListWnd*, int row, int column, CListWndEdit* edit) { OnGridEditBegin(row, column, edit); });
    list->SetValidateCallback(
        [this](CListWnd*, int row, int column, const QString& text) { return ValidateGridEdit(row, column, text); });
    connect(list, &CListWnd::editStored, this, &InitialPropertyCommands::OnGridCellEdited);
}

// The row counts differ while the list is being refilled or shows something else, and a list row
// could then index past the grid. A true result also tells callers that List() is not null.
bool InitialPropertyCommands::Active() const
{
    return m_panel.CurrentView() == AccountCommand::OpeningEntry && m_panel.List()
           && m_panel.List()->GetItemCount() == m_grid.rowCount();
}

int InitialPropertyCommands::user() const
{
    const auto* frame = qobject_cast<const CMainFrameBase*>(m_panel.GetMainFrame());
    return frame ? frame->CurrentUser() : 0;
}

QString InitialPropertyCommands::userName() const
{
    const auto* frame = qobject_cast<const CMainFrame*>(m_panel.GetMainFrame());
    // Without a CMainFrame the user number stands in for the name, "0" if there is no frame at
    // all.
    return frame ? frame->GetUserName(frame->CurrentUser()) : QString::number(user());
}

void InitialPropertyCommands::FillInitialPropertyRows()
{
    // The panel's rows are loaded first; the fill then works on them with the current items and
    // time.
    m_grid.Load(m_panel.Model().rows());
    QList<ItemEntry> items;
    GetItemList(items);
    m_grid.FillInitialPropertyRows(items, CDateTime::GetCurrentTime());
    showRows();
}

void InitialPropertyCommands::showRows()
{
    CListWnd* list = m_panel.List();
    if (!list)
        return;
    // Emptying the list loses the selection, so the row number is kept and set again if that row
    // still exists.
    const int current = list->GetCurSel();
    list->DeleteAllItems();
    list->ReserveItems(m_grid.rowCount());
    for (const InitialPropertyGrid::Row& row : m_grid.rows()) {
        const int r = list->AddItem();
        list->SetItemData(r, row.key());
        for (int c = 0; c < row.cells.size(); ++c)
            list->SetItemText(r, c, row.cells.at(c));
    }
    if (current >= 0 && current < list->GetItemCount())
        list->SetCurSel(current);
    list->Refresh();
}

void InitialPropertyCommands::ShowHelp()
{
    m_panel.RemoveItem(nullptr, CCtrlWndAccountEasy::RangePosition);
    PaneItem* group = m_panel.AddItem(nullptr, CCtrlWndAccountEasy::RangePosition, QStringLiteral("操作说明"), 0);
    m_panel.AddItem(group, 1,
                    QStringLiteral("请在表格中编辑日期、说明、财产及负债数据，绿色背景的单元格表示是可编辑的"), 0);
    m_panel.SetItemExpanded(group, true);
}

bool InitialPropertyCommands::GridCellEditable(int row, int column) const
{
    return Active() && m_grid.GridCellEditable(row, column, user(), m_panel.IsSearchView());
}

const ListCellStyle* InitialPropertyCommands::GetGridCellColour(int row, int column) const
{
    if (!Active())
        return nullptr;
    const COLORREF colour = m_grid.GetGridCellColour(row, column, user(), m_panel.IsSearchView());
    if (colour == InitialPropertyGrid::ChangedColour)
        return &m_changedStyle;
    if (colour == InitialPropertyGrid::EditableColour)
        return &m_editableStyle;
    return nullptr;
}

void InitialPropertyCommands::OnGridEditBegin(int, int column, CListWndEdit* edit)
{
    // The text to compare with stays in the grid's row until the edit is stored.
    LimitWholeCharacters(edit, Active() && column == InitialPropertyGrid::ContentColumn
                                   ? InitialPropertyGrid::ContentLimit
                                   : 0);
}

// Returns the grid's verdict, where 1 or more accepts the text. An inactive grid accepts it
// unchecked, and a refusal shows a message only if the grid supplied one.
int InitialPropertyCommands::ValidateGridEdit(int row, int column, const QString& text)
{
    if (!Active())
        return 1;
    int message = 0;
    const int verdict = m_grid.ValidateGridEdit(row, column, text, &message);
    if (verdict < 1 && message != 0)
        OwnMessageBoxId(message, 0, MB_ICONHAND, &m_panel);
    // The key is copied again after an accepted check, so that the list's item data keeps matching
    // the grid row.
    if (verdict >= 1 && m_panel.List())
        m_panel.List()->SetItemData(row, m_grid.rows().at(row).key());
    return verdict;
}

void InitialPropertyCommands::OnGridCellEdited(int row, int column, const QString& text)
{
    if (!Active())
        return;
    m_grid.OnGridCellEdited(row, column, text);
    CListWnd* list = m_panel.List();
    if (column == InitialPropertyGrid::PropertyColumn || column == InitialPropertyGrid::DebtColumn) {
        // The amount is read back from the grid, so the list shows the cell as the grid stored it.
        list->SetItemText(row, column, m_grid.rows().at(row).cells.at(column));
        // A changed amount alters the running balance from its own row down: with ten rows, an
        // edit in row 3 rewrites the balances of rows 3 to 9.
        for (int r = row; r < m_grid.rowCount(); ++r)
            list->SetItemText(r, InitialPropertyGrid::BalanceColumn,
                              m_grid.rows().at(r).cells.at(InitialPropertyGrid::BalanceColumn));
    }
    list->Refresh();
}

QString InitialPropertyCommands::ChooseInitialIncomeItem()
{
    AppRegKey key = OpenAppRegKey();
    bool mustAsk = false;
    QList<ItemEntry> items;
    GetItemList(items);
    // The grid model checks the remembered code against the current items and sets mustAsk when
    // the user has to choose.
    const QString code = InitialPropertyGrid::ChooseInitialIncomeItem(RegGetString(key, kIncomeItemSetting), items, &mustAsk);
    if (!mustAsk)
        return code;
    CSelectInitRichItem dialog(&m_panel);
    // An empty result means no item was chosen, and SaveInitialProperty then stops without
    // writing.
    if (dialog.DoModal() != IDOK || dialog.m_itemNo.isEmpty())
        return {};
    RegSetString(key, kIncomeItemSetting, dialog.m_itemNo);
    return dialog.m_itemNo;
}

bool InitialPropertyCommands::SaveInitialProperty()
{
    CListWnd* list = m_panel.List();
    // The open edit is ended first so that its text reaches the grid and is saved too; if it
    // cannot end, nothing is saved. Active() comes first because it rules out a null list.
    if (!Active() || !list->EndEdit())
        return false;
    const QString counter = ChooseInitialIncomeItem();
    if (counter.isEmpty())
        return false;
    QString refusal;
    const bool saved = m_grid.Save(counter, user(), userName(), &refusal);
    if (saved) {
        showRows();
        return true;
    }
    if (!refusal.isEmpty())
        OwnMessageBox(refusal, LoadStringText(kCaptionError), MB_ICONHAND, &m_panel);
    // The rows follow the book and the chart as they are now; what was typed stays.
    ReloadKeepingEdits();
    return false;
}

// Returns whether the view may be left. The open edit is ended before NeedsSaving is asked, or a
// change still in the edit field would be missed.
bool InitialPropertyCommands::AskSaveInitialProperty()
{
    if (!Active())
        return true;
    if (!m_panel.List()->EndEdit())
        return false;
    if (!m_grid.NeedsSaving())
        return true;
    switch (OwnMessageBoxId(UnsavedMessage, UnsavedCaption, MB_YESNOCANCEL | MB_ICONQUESTION, &m_panel)) {
    case IDYES:
        // A save that did not happen keeps the user in the view with the rows as they were.
        return SaveInitialProperty();
    case IDNO:
        // The typed edits are discarded. List and grid are emptied together, which keeps their row
        // counts equal.
        m_grid.ClearMarks();
        m_panel.List()->DeleteAllItems();
        ReleaseGrid();
        return true;
    default:
        return false;
    }
}

void InitialPropertyCommands::ReleaseGrid()
{
    m_grid.Clear();
}

void InitialPropertyCommands::ReloadKeepingEdits()
{
    CListWnd* list = m_panel.List();
    // List and grid do not match here, so there are no edits to carry over.
    if (!Active()) {
        m_panel.Reload();
        return;
    }
    // An edit the check refuses is dropped: its cell keeps the text it had.
    if (!list->EndEdit())
        list->EditCancel();
    // A copy is needed because Reload fills m_grid anew in place. KeepEditsOn then carries the
    // edits from the copy to the fresh rows, and showRows brings them into the list.
    const InitialPropertyGrid before = m_grid;
    m_panel.Reload(); // loads the rows anew (FillInitialPropertyRows)
    before.KeepEditsOn(m_grid);
    showRows();
}

bool InitialPropertyCommands::OnCommand(int id)
{
    if (id != SaveCommand || m_panel.CurrentView() != AccountCommand::OpeningEntry)
        return false;
    // The command counts as handled even if the save was refused or cancelled.
    SaveInitialProperty();
    return true;
}

bool InitialPropertyCommands::OnUpdateCommand(int id, CommandState& state)
{
    if (id != SaveCommand)
        return false;
    // Outside the opening-entry view the save command is still answered here, but as disabled.
    state.enabled = Active();
    return true;
}
