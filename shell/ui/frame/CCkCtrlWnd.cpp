/*
 * Links a panel's lists and category items to what is stored for the user and to the history step
 * being reopened. The load and save methods carry widths, visibility and sort between a list and a
 * ListLayoutStore made for a user and a table id. CurrentUser fills the cached user and settings
 * database together, so it has to run before a SettingsDatabaseScope is made from the cached
 * value. The history getters and RestoreListPosition start from HistoryTarget and treat a null
 * step as nothing to restore.
 */
#include "CCkCtrlWnd.h"

#include "controls/dialogs/CSort.h"
#include "shell/CDisplaySetting.h"
#include "shell/CMainFrameBase.h"
#include "controls/lists/CListWnd.h"
#include "shell/CExcelWrapper.h"
#include "shell/FrameLayout.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "shell/HistoryEntry.h"
#include "shell/ListLayoutStore.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/settings/SettingsBatch.h"

CCkCtrlWnd::CCkCtrlWnd() = default;

bool CCkCtrlWnd::OpenView(int command, bool)
{
    SetCurrentCommand(command);
    return true;
}

bool CCkCtrlWnd::OnCommand(int id)
{
    if (id != ExportCommand)
        return false;
    // The command is consumed even when the view has no list to write.
    if (CListWnd* list = ExportedList())
        ExportListToExcel(list, ExportTitle());
    return true;
}

void CCkCtrlWnd::FillExportColumns(CExcelWrapper* sheet, CListWnd* list)
{
    if (!sheet || !list)
        return;
    const CMainFrameBase* frame = GetMainFrame();
    // Widths become characters by integer division: with a font height of 16, half is 8 and a
    // column 120 wide gets 15 characters.
    const int half = FontSizeToHeight(frame ? frame->FontSizeIndex() : 0) / 2;
    const QList<ListColumn>& columns = list->model().columns();
    for (int i = 0; i < columns.size(); ++i)
        sheet->SetCellText(1, i, columns.at(i).title, CExcelWrapper::AlignCenter, columns.at(i).width / half);
}

void CCkCtrlWnd::FillCategoryNav(int position, const QMap<QString, int>& categories, int iconId)
{
    // QMap iterates in key order, so the list comes out sorted by name without a sort of its own.
    QList<QPair<QString, int>> byName;
    for (auto it = categories.cbegin(); it != categories.cend(); ++it)
        byName.append({it.key(), it.value()});
    ::FillCategoryNav(paneTree(), position, byName, iconId, CategoryMessage);
    // The rebuild can drop items that the pane's hover, press and last-click pointers still refer
    // to.
    ForgetRemovedItems();
}

const HistoryEntry* CCkCtrlWnd::HistoryTarget() const
{
    CMainFrameBase* frame = GetMainFrame();
    return frame ? frame->GetHistoryTarget() : nullptr;
}

QList<QString> CCkCtrlWnd::GetHistoryTextList() const
{
    const HistoryEntry* target = HistoryTarget();
    return target ? target->strings : QList<QString>();
}

QList<int> CCkCtrlWnd::GetHistoryIntList() const
{
    const HistoryEntry* target = HistoryTarget();
    return target ? target->numbers : QList<int>();
}

QList<QVariant> CCkCtrlWnd::GetHistoryExtraList() const
{
    const HistoryEntry* target = HistoryTarget();
    return target ? target->extras : QList<QVariant>();
}

void CCkCtrlWnd::OnPaneMessage(const PaneItemMessage& message)
{
    if (message.message != CategoryMessage)
        return;
    OnCategoryMessage(message.value1.toInt(), message.groupPosition, message.itemPosition);
}

void CCkCtrlWnd::OnCategoryMessage(int categoryId, int groupPosition, int itemPosition)
{
    OnCategorySelected(categoryId);
    // The group is looked up by position, and only after the handler has run, because an override
    // may rebuild the pane and replace its items.
    if (PaneItem* group = FindItem(nullptr, groupPosition))
        SetCurrentItemById(group, itemPosition);
    Refresh();
}

int CCkCtrlWnd::CurrentUser() const
{
    if (m_sessionUser < 0) {
        const CMainFrameBase* frame = GetMainFrame();
        // Nothing is cached without a frame, so a call made once the panel has its parent tries
        // again.
        if (!frame)
            return 0;
        m_sessionUser = frame->CurrentUser();
        m_settingsDatabase = SettingsDatabase();
    }
    return m_sessionUser;
}

void CCkCtrlWnd::LoadListColumns(CListWnd* list, int tableId, bool redraw)
{
    if (!list)
        return;
    const int user = CurrentUser();
    const SettingsDatabaseScope database(m_settingsDatabase);
    const ListLayoutStore store(user, tableId);
    QList<int> own;
    for (const ListColumn& column : list->model().columns())
        own << column.width;
    const QList<int> widths = store.LoadWidths(own);
    for (int i = 0; i < widths.size(); ++i) {
        // Only widths that differ are set: a list at 80 and 120 that loads 80 and 150 has just
        // column 1 changed.
        if (widths.at(i) != own.at(i))
            list->SetColumnWidth(i, widths.at(i));
    }
    if (list->IsSortEnabled()) {
        ListLayoutStore::Sort own;
        list->GetSort(&own.column, &own.ascending);
        const ListLayoutStore::Sort sort = store.LoadSort(own);
        list->SetSort(true, sort.column, sort.ascending);
    }
    if (redraw)
        list->Refresh();
}

bool CCkCtrlWnd::SaveListColumns(CListWnd* list, int tableId)
{
    if (!list)
        return false;
    // Reported as success, so a caller that checks the result does not take the skipped write for
    // a refused one.
    if (m_offScreen)
        return true;
    const SettingsBatch batch;
    const int user = CurrentUser();
    const SettingsDatabaseScope database(m_settingsDatabase);
    const ListLayoutStore store(user, tableId);
    QList<int> widths;
    QList<bool> hidden;
    for (const ListColumn& column : list->model().columns()) {
        widths << column.width;
        hidden << !column.visible;
    }
    bool written = store.SaveWidths(widths, hidden);
    if (list->IsSortEnabled()) {
        int column = 0;
        bool ascending = false;
        list->GetSort(&column, &ascending);
        // SaveSort stands left of && so that the sort is written even after the widths failed,
        // while the result still reports either failure.
        written = store.SaveSort({column, ascending}) && written;
    }
    return written;
}

bool CCkCtrlWnd::SaveHiddenColumns(CListWnd* list, int tableId)
{
    if (!list)
        return false;
    if (m_offScreen)
        return true;
    const int user = CurrentUser();
    const SettingsDatabaseScope database(m_settingsDatabase);
    QList<bool> hidden;
    for (const ListColumn& column : list->model().columns())
        hidden << !column.visible;
    return ListLayoutStore(user, tableId).SaveHidden(hidden);
}

void CCkCtrlWnd::LoadHiddenColumns(CListWnd* list, int tableId)
{
    if (!list)
        return;
    const int user = CurrentUser();
    const SettingsDatabaseScope database(m_settingsDatabase);
    QList<bool> own;
    for (const ListColumn& column : list->model().columns())
        own << !column.visible;
    const QList<bool> hidden = ListLayoutStore(user, tableId).LoadHidden(own);
    // Columns from index HiddenBits on keep the visibility they already have.
    for (int i = 0; i < hidden.size() && i < ListLayoutStore::HiddenBits; ++i)
        list->SetColumnVisible(i, !hidden.at(i));
}

bool CCkCtrlWnd::ShowDisplaySetting(CListWnd* list, int tableId)
{
    if (!list || list->GetColumnCount() == 0)
        return false;
    const ListColumn* own = list->GetColumnArray();
    // The dialog gets a copy of the columns, so cancelling leaves the list's own visibility as it
    // was.
    QList<ListColumn> columns(own, own + list->GetColumnCount());
    CDisplaySetting dialog(columns.data(), int(columns.size()), window());
    // Written before the dialog closes: a refused write keeps the dialog and the choice.
    dialog.store = [&] {
        QList<bool> shown;
        for (int i = 0; i < columns.size(); ++i) {
            shown << list->GetColumnArray()[i].visible;
            // The choice goes into the list before saving because both save methods read the list,
            // not the copy. The old flags are kept in shown, so that a refused write can put them
            // back.
            list->SetColumnVisible(i, columns.at(i).visible);
        }
        const bool layout = SaveListColumns(list, tableId);
        if (layout && SaveHiddenColumns(list, tableId))
            return true;
        for (int i = 0; i < shown.size(); ++i)
            list->SetColumnVisible(i, shown.at(i));
        OwnMessageBox(QStringLiteral("显示设置没有保存。"), QString(), MB_ICONERROR, &dialog);
        return false;
    };
    if (dialog.DoModal() != IDOK)
        return false;
    list->Refresh();
    return true;
}

bool CCkCtrlWnd::ShowSortDialog(CListWnd* list)
{
    if (!list || list->GetColumnCount() == 0)
        return false;
    QStringList keys;
    QList<unsigned> ids;
    for (int c = 0; c < list->GetColumnCount(); ++c) {
        keys.append(list->GetColumnArray()[c].title);
        // The column index serves as the item's id, so the chosen dialog.key goes straight back
        // into SetSort as a column.
        ids.append(unsigned(c));
    }
    CSort dialog(window());
    dialog.SetSortItems(keys, ids);
    int column = 0;
    bool ascending = true;
    list->GetSort(&column, &ascending);
    // A negative sort column would turn into a huge unsigned key, so column 0 is preset instead.
    dialog.key = unsigned(std::max(column, 0));
    dialog.ascending = ascending;
    if (dialog.DoModal() != IDOK)
        return false;
    list->SetSort(true, int(dialog.key), dialog.ascending);
    list->Refresh();
    return true;
}

void CCkCtrlWnd::RestoreListPosition(int, CListWnd* list, int mode)
{
    if (!list)
        return;
    // A history step wins: mode is not looked at while one is being reopened. A stored selection
    // of -1 is still passed on, since only values up to -2 are skipped.
    if (const HistoryEntry* target = HistoryTarget()) {
        list->SetInitialScrollPos(target->x, target->y);
        if (target->selection > -2)
            list->SetCurSel(target->selection);
    } else if (mode == 1) {
        list->SetInitialScrollPos(0, 100000000);
    }
}
