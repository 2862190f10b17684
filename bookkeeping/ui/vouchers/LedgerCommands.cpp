/*
 * Carries out the ledger panel's entry commands. A command id arrives at OnCommand, which picks
 * the right-clicked, checked or current row and hands it to the method that edits, deletes, audits
 * or shows it. Rows come in as list rows and are matched by key to rows of the panel's model.
 * Changes go through a LedgerEditor made for the one operation, and the list is brought in line
 * with the model afterwards. Existing entries are checked against their voucher before a change,
 * and SaveEntry checks again because a dialog was open in between.
 */
#include "LedgerCommands.h"

#include "CChargeUp.h"
#include "CCtrlWndAccountEasy.h"
#include "CSelectChargeup.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/LedgerColumns.h"
#include "bookkeeping/VoucherAudit.h"
#include "bookkeeping/VoucherStore.h"
#include "controls/base/MenuResource.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/CListWnd.h"
#include "shell/CMainFrame.h"
#include "shell/CommandRouter.h"
#include "foundation/text/StringTable.h"

#include <QMenu>
#include <QSet>

namespace {

using namespace AccountCommand;

constexpr int kCaptionError = 552;
const QString kVoucherMovedText = QStringLiteral("这条记录已被更改或删除。");

// Year and month as one number that sorts by time: March 2024 gives 2024 * 100 + 3 = 202403.
int monthOf(const CDateTime& date)
{
    return date.GetYear() * 100 + date.GetMonth();
}

// Shows each message of one command at most once.
class OnceMessages
{
public:
    explicit OnceMessages(QWidget* parent) : m_parent(parent) {}
    void show(int id, int caption, unsigned type)
    {
        // Id 0 stands for "nothing to say". The id alone decides what counts as a repeat, so a
        // second call with another caption or type is dropped too.
        if (id == 0 || m_shown.contains(id))
            return;
        m_shown.insert(id);
        OwnMessageBoxId(id, caption, type, m_parent);
    }

private:
    QWidget* m_parent;
    QSet<int> m_shown;
};

} // namespace

LedgerCommands::LedgerCommands(CCtrlWndAccountEasy& panel)
    : QObject(&panel), m_panel(panel)
{
}

void LedgerCommands::RegisterMenu()
{
    // The change, delete and audit entries use the ids that act on the right-clicked row; the ids
    // for checked rows are separate cases in OnCommand.
    RegisterMenuResource(ContextMenu, [](QMenu& menu) {
        menu.setTitle(QStringLiteral("记账"));
        AddMenuCommand(menu, NewEntryCommand, QStringLiteral("新增..."));
        AddMenuCommand(menu, ChangeCommand, QStringLiteral("更改..."));
        AddMenuCommand(menu, DeleteCommand, QStringLiteral("删除"));
        menu.addSeparator();
        AddMenuCommand(menu, PlansCommand, QStringLiteral("预约记账..."));
        AddMenuCommand(menu, SearchCommand, QStringLiteral("查找..."));
        menu.addSeparator();
        AddMenuCommand(menu, AuditCommand, QStringLiteral("审核"));
        AddMenuCommand(menu, UnauditCommand, QStringLiteral("取消审核"));
        menu.addSeparator();
        AddMenuCommand(menu, CCkCtrlWnd::ExportCommand, QStringLiteral("导出"));
    });
}

void LedgerCommands::AttachList(CListWnd* list)
{
    list->SetMenu(ContextMenu);
    // A double click skips OnCommand, so the view is tested here as it is for the change commands.
    connect(list, &CListWnd::rowDoubleClicked, this, [this](int row) {
        if (entryView())
            EditEntry(row);
    });
    // The row passed by the signal is not used: ShowRelatedTables reads the panel's current row
    // itself.
    connect(list, &CListWnd::rowSelected, this, [this] { ShowRelatedTables(); });
}

bool LedgerCommands::entryView() const
{
    return GetAccountCommandKind(m_panel.CurrentView()) != AccountCommandKind::None
           && m_panel.LedgerView() != OpeningEntry;
}

int LedgerCommands::user() const
{
    const auto* frame = qobject_cast<const CMainFrameBase*>(m_panel.GetMainFrame());
    return frame ? frame->CurrentUser() : 0;
}

QString LedgerCommands::userName() const
{
    const auto* frame = qobject_cast<const CMainFrame*>(m_panel.GetMainFrame());
    return frame ? frame->GetUserName(frame->CurrentUser()) : QString::number(user());
}

// Without a CMainFrame there are no rights to ask for, and the user counts as holding the system
// right.
bool LedgerCommands::systemSet() const
{
    const auto* frame = qobject_cast<const CMainFrame*>(m_panel.GetMainFrame());
    if (!frame)
        return true;
    UserRights rights;
    frame->GetUserRights(frame->CurrentUser(), &rights);
    return rights.has(UserRights::SystemSet);
}

// Gives a dialog the user, the rights, the input setting and the view it works for. It has to run
// before DoModal, for new, changed and read-only entries alike.
void LedgerCommands::prepareDialog(CChargeUp& dialog) const
{
    const auto* frame = qobject_cast<const CMainFrame*>(m_panel.GetMainFrame());
    dialog.SetUser(user(), systemSet(), frame ? frame->UserSettings().voucherInput : 0);
    dialog.m_viewCommand = m_panel.LedgerView();
}

int LedgerCommands::modelRow(int listRow) const
{
    const CListWnd* list = m_panel.List();
    if (!list || listRow < 0 || listRow >= list->GetItemCount())
        return -1;
    const QString key = list->GetItemData(listRow);
    const QList<LedgerRow>& rows = m_panel.m_model.rows();
    // The usual case is that list and model are in step, and the same index holds the same key.
    // Otherwise the key is searched for from the top, and -1 tells the caller that the model no
    // longer has the row.
    if (listRow < rows.size() && rows[listRow].key == key)
        return listRow;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].key == key)
            return i;
    }
    return -1;
}

// The editor works on the panel's own model and gets the range by pointer, so what it changes
// there is what the panel sees. One is made for each operation, with today's month taken afresh.
LedgerEditor LedgerCommands::editor()
{
    const CDateTime today = CDateTime::GetCurrentTime();
    return LedgerEditor(m_panel.m_model, &m_panel.m_range, monthOf(today));
}

void LedgerCommands::showRows(int currentRow, const QList<LedgerRow>* shown)
{
    CListWnd* list = m_panel.List();
    if (!list)
        return;
    // The old rows let SyncRows compare before and after; without them the list is emptied and
    // filled again.
    if (shown) {
        CCtrlWndAccountEasy::SyncRows(list, *shown, m_panel.m_model.rows());
    } else {
        list->DeleteAllItems();
        CCtrlWndAccountEasy::ShowRows(list, m_panel.m_model.rows());
    }
    // A current row of -1, or one past the end, sets no selection here.
    if (currentRow >= 0 && currentRow < list->GetItemCount()) {
        list->SetCurSel(currentRow);
        list->EnsureCurSelVisible(true);
    }
    list->Refresh();
}

bool LedgerCommands::rowsStillCurrent(const QList<int>& listRows)
{
    const LedgerEditor e = editor();
    for (int listRow : listRows) {
        const int key = m_panel.RowKey(listRow);
        if (key <= 0 || !CCtrlWndAccountEasy::IsEntryKey(key))
            continue; // refused on its own below
        if (!e.RowShowsVoucher(modelRow(listRow))) {
            // The month was renumbered behind the list: act on nothing by its old number.
            OwnMessageBox(kVoucherMovedText + QStringLiteral("列表已重新载入，请重新选择后再操作。"),
                          LoadStringText(kCaptionError), MB_ICONINFORMATION, &m_panel);
            // The reload may give the list rows other positions, so a caller that gets false must
            // drop the row numbers it holds.
            m_panel.OnCommand(CCtrlWndAccountEasy::BookChangedCommand);
            return false;
        }
    }
    return true;
}

// Callers test for a result of 0 or more, since row 0 is a valid row.
int LedgerCommands::rightClickRow() const
{
    const int row = m_panel.RightClickRow();
    if (row < 0 || !m_panel.List() || row >= m_panel.List()->GetItemCount()) {
        OwnMessageBoxId(238, kCaptionError, MB_ICONHAND, &m_panel);
        return -1;
    }
    return row;
}

// True means the id belongs to this class, even when the command was refused with a message or did
// nothing in this view. Only an unknown id gives false.
bool LedgerCommands::OnCommand(int id)
{
    switch (id) {
    case NewEntryCommand:
        NewEntry();
        return true;
    case ChangeCommand:
        if (entryView()) {
            if (const int row = rightClickRow(); row >= 0)
                EditEntry(row);
        }
        return true;
    case DeleteCommand:
        if (const int row = rightClickRow(); row >= 0)
            DeleteEntries({row});
        return true;
    case AuditCommand:
    case UnauditCommand:
        if (const int row = rightClickRow(); row >= 0)
            AuditEntries({row}, id == AuditCommand);
        return true;
    case ChangeCheckedCommand: {
        const QList<int> rows = m_panel.CheckedRows();
        // The entry dialog changes one entry at a time, so no checked row and several checked rows
        // get the same message.
        if (rows.size() != 1)
            OwnMessageBoxId(237, kCaptionError, MB_ICONHAND, &m_panel);
        else if (entryView())
            EditEntry(rows.first());
        return true;
    }
    case DeleteCheckedCommand:
    case AuditCheckedCommand:
    case UnauditCheckedCommand: {
        const QList<int> rows = m_panel.CheckedRows();
        if (rows.isEmpty())
            OwnMessageBoxId(221, kCaptionError, MB_ICONHAND, &m_panel);
        else if (id == DeleteCheckedCommand)
            DeleteEntries(rows);
        else
            AuditEntries(rows, id == AuditCheckedCommand);
        return true;
    }
    case ShowEntryCommand: {
        const QList<int> checked = m_panel.CheckedRows();
        // The first checked row wins over the current row; the current row counts only when
        // nothing is checked.
        const int row = checked.isEmpty() ? m_panel.CurrentRow() : checked.first();
        if (row < 0)
            OwnMessageBoxId(checked.isEmpty() ? 237 : 238, kCaptionError, MB_ICONHAND, &m_panel);
        else
            ShowEntryReadOnly(row);
        return true;
    }
    case SearchCommand:
        FindEntries();
        return true;
    case DisplaySettingsCommand:
        // A search result passes 0 instead of the table id of the current view.
        if (m_panel.List())
            m_panel.ShowDisplaySetting(m_panel.List(), m_panel.IsSearchView() ? 0 : GetLedgerTableId(m_panel.CurrentView()));
        return true;
    default:
        return false;
    }
}

bool LedgerCommands::OnUpdateCommand(int id, CommandState& state)
{
    switch (id) {
    case PlansCommand:
    case CreditCardsCommand:
        // The panel brings their dialogs (it is asked first).
        state.enabled = false;
        return true;
    case SearchCommand:
        // The same test on the view opens FindEntries, so an enabled search command is not turned
        // away there.
        state.enabled = m_panel.List() != nullptr && GetAccountCommandKind(m_panel.LedgerView()) == AccountCommandKind::Ledger;
        return true;
    case NewEntryCommand:
        // The same conditions on the view guard NewEntry; a search result and the opening entries
        // take no new entry.
        state.enabled = m_panel.List() && !m_panel.IsSearchView() && m_panel.LedgerView() != OpeningEntry;
        return true;
    case ChangeCommand:
    case ChangeCheckedCommand:
        state.enabled = m_panel.List() && m_panel.LedgerView() != OpeningEntry;
        return true;
    case DeleteCommand:
    case DeleteCheckedCommand:
    case AuditCommand:
    case UnauditCommand:
    case AuditCheckedCommand:
    case UnauditCheckedCommand:
    case ShowEntryCommand:
    case DisplaySettingsCommand:
        state.enabled = m_panel.List() != nullptr;
        return true;
    default:
        return false;
    }
}

bool LedgerCommands::OnPaneMessage(const PaneItemMessage& message)
{
    if (message.message != ItemLinkMessage)
        return false;
    // The two values come from the links that ShowRelatedTables builds.
    if (auto* frame = m_panel.GetMainFrame())
        frame->OpenHomeLink(message.value1.toInt(), message.value2);
    return true;
}

void LedgerCommands::FindEntries()
{
    if (GetAccountCommandKind(m_panel.LedgerView()) != AccountCommandKind::Ledger)
        return;
    // The dialog writes to this local on OK, so the panel's present view stays untouched if the
    // user cancels.
    SearchCriteria criteria;
    CSelectChargeup dialog(m_panel.LedgerView(), &criteria, &m_panel);
    if (dialog.DoModal() == IDOK)
        m_panel.ShowSearch(criteria);
}

void LedgerCommands::NewEntry()
{
    if (m_panel.IsSearchView() || m_panel.LedgerView() == OpeningEntry)
        return;
    CChargeUp dialog(false, &m_panel);
    prepareDialog(dialog);
    // Both ways of saving store a new entry with no row to replace (-1). Saving may happen several
    // times while this one dialog is open, and each call makes its own editor.
    dialog.SetSaveAndNewHandler([this](CChargeUp& d) { return SaveEntry(d, false, -1); });
    dialog.SetStoreHandler([this](CChargeUp& d) { return SaveEntry(d, false, -1); });
    dialog.DoModal();
}

void LedgerCommands::EditEntry(int row)
{
    const int key = m_panel.RowKey(row);
    // A negative key marks a generated row, which has no entry of its own to change. The message
    // depends on the model row, so nothing is said when that row is gone.
    if (key < 0) {
        const int r = modelRow(row);
        if (r >= 0)
            OwnMessageBoxId(LedgerEditor::GeneratedRowMessage(m_panel.m_model.rows()[r]), 0, MB_ICONINFORMATION, &m_panel);
        return;
    }
    if (!CCtrlWndAccountEasy::IsEntryKey(key)) {
        OwnMessageBoxId(747, kCaptionError, MB_ICONHAND, &m_panel);
        return;
    }
    if (!rowsStillCurrent({row}))
        return;
    CChargeUp dialog(true, &m_panel);
    prepareDialog(dialog);
    dialog.m_voucherNo = key;
    // The handler keeps the list row, not the model row: SaveEntry looks the model row up again
    // when the user saves.
    dialog.SetStoreHandler([this, row](CChargeUp& d) { return SaveEntry(d, true, row); });
    dialog.DoModal();
}

void LedgerCommands::ShowEntryReadOnly(int row)
{
    const int key = m_panel.RowKey(row);
    if (key == 0 || (key > 0 && !CCtrlWndAccountEasy::IsEntryKey(key))) {
        OwnMessageBoxId(747, kCaptionError, MB_ICONHAND, &m_panel);
        return;
    }
    CChargeUp dialog(true, &m_panel);
    prepareDialog(dialog);
    // A generated row carries its voucher's number negated, so key -57 opens voucher 57. This is
    // why negative keys are let through here but not in EditEntry.
    dialog.m_voucherNo = std::abs(key);
    // No store handler is set for this dialog, as nothing is to be written from it.
    dialog.m_viewOnly = true;
    dialog.DoModal();
}

bool LedgerCommands::SaveEntry(CChargeUp& dialog, bool edit, int row)
{
    // From here on the row is a model row; -1 means a new entry, or a changed one whose row has
    // vanished, which the test below tells apart by the edit flag.
    const int replacing = edit ? modelRow(row) : -1;
    QString refusal;
    LedgerEditor e = editor();
    if (edit && (replacing < 0 || !e.RowShowsVoucher(replacing))) {
        // Changed or deleted elsewhere while the dialog was open: nothing is overwritten.
        OwnMessageBox(kVoucherMovedText, LoadStringText(kCaptionError), MB_ICONINFORMATION, &dialog);
        return false;
    }
    // Taken before the save because the editor changes the model in place; showRows needs the
    // earlier rows to find the differences. QList shares its data until one side is changed, so
    // the copy costs little.
    const QList<LedgerRow> shown = m_panel.m_model.rows();
    const LedgerEditor::Result result = e.SaveEntry(dialog.Entry(), user(), replacing, &refusal);
    // Number 0 means that nothing was stored. The false result is passed back to the dialog.
    if (result.number == 0) {
        // A database failure was reported where it happened.
        if (!refusal.isEmpty())
            OwnMessageBox(refusal, LoadStringText(kCaptionError), MB_ICONHAND, &dialog);
        return false;
    }
    if (result.reloaded) {
        // The editor has read the widened range already.
        m_panel.showLoadedLedger(m_panel.CurrentView());
        // The entry may have no row in the loaded list. It is stored all the same, so the result
        // stays true and only the selection is left out.
        const int r = e.RowOfNumber(result.number);
        if (CListWnd* list = m_panel.List(); list && r >= 0) {
            list->SetCurSel(r);
            list->EnsureCurSelVisible(true);
        }
        return true;
    }
    showRows(result.row, &shown);
    return true;
}

void LedgerCommands::DeleteEntries(const QList<int>& listRows)
{
    // The question comes first and once for the whole selection; rows that cannot be deleted are
    // sorted out one by one afterwards.
    if (OwnMessageBoxId(559, 0, MB_YESNO | MB_ICONQUESTION, &m_panel) != IDYES)
        return;
    if (GetAccountCommandKind(m_panel.LedgerView()) != AccountCommandKind::Ledger)
        return;
    if (!rowsStillCurrent(listRows))
        return;
    OnceMessages messages(&m_panel);
    QList<int> rows = listRows;
    // Bottom row first: with rows 2, 5 and 7 chosen, deleting 7 leaves 5 and 2 at their places, so
    // the list rows still lead to the right model rows while the list itself is not yet updated.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    LedgerEditor e = editor();
    const QList<LedgerRow> shown = m_panel.m_model.rows();
    bool changed = false;
    for (int listRow : rows) {
        const int key = m_panel.RowKey(listRow);
        if (key < 0) {
            if (m_panel.LedgerView() == IncomeExpense)
                messages.show(745, 0, MB_ICONINFORMATION);
            continue;
        }
        if (!CCtrlWndAccountEasy::IsEntryKey(key)) {
            messages.show(747, kCaptionError, MB_ICONHAND);
            continue;
        }
        VoucherHeader header;
        // The header is read from the book again for each row, so the right to change it is judged
        // on the stored voucher and not on what the list shows. One refused row does not stop the
        // others.
        if (!LoadVoucher(key, &header, nullptr) || !MayChangeVoucher(header, user())) {
            messages.show(598, kCaptionError, MB_ICONHAND);
            continue;
        }
        // DeleteRow has to stand left of the ||. The other way round, the first success would
        // short-circuit the call and the remaining rows would be kept.
        changed = e.DeleteRow(modelRow(listRow)) || changed;
    }
    // After the descending sort the last element is the topmost chosen row, which becomes the
    // current one. It is capped at the last model row: with row 7 deleted from 8 rows, min(7, 6)
    // selects row 6. An empty model gives -1, no selection.
    if (changed)
        showRows(std::min(rows.isEmpty() ? 0 : rows.last(), int(m_panel.m_model.rows().size()) - 1), &shown);
}

void LedgerCommands::AuditEntries(const QList<int>& listRows, bool audit)
{
    if (!rowsStillCurrent(listRows))
        return;
    OnceMessages messages(&m_panel);
    QList<int> rows = listRows;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    LedgerEditor e = editor();
    const QString name = userName();
    // The auditor's name stands in the last column, whose index depends on the view and on whether
    // it is a search result.
    const int auditorColumn = LedgerModel::ColumnCount(m_panel.LedgerView(), m_panel.IsSearchView()) - 1;
    for (int listRow : rows) {
        const int key = m_panel.RowKey(listRow);
        if (key < 0) {
            if (m_panel.CurrentView() == IncomeExpense)
                messages.show(745, 0, MB_ICONINFORMATION);
            continue;
        }
        if (!CCtrlWndAccountEasy::IsEntryKey(key))
            continue;
        const int refusal = e.SetRowAudit(modelRow(listRow), audit, user(), name);
        // The book refused the write: said once by the data layer, and the rows left as it holds them.
        if (refusal == LedgerEditor::AuditNotWritten)
            break;
        // A refusal number is also the message to show. On success just the auditor cell is
        // rewritten, with the name or with empty text, so no rows need to be synchronised.
        if (refusal != 0)
            messages.show(refusal, 0, MB_ICONINFORMATION);
        else if (CListWnd* list = m_panel.List())
            list->SetItemText(listRow, auditorColumn, audit ? name : QString());
    }
    if (CListWnd* list = m_panel.List())
        list->Refresh();
}

void LedgerCommands::ShowRelatedTables()
{
    // The absolute value leads from a generated row to the voucher behind it, so both kinds of row
    // show the same tables.
    const int key = std::abs(m_panel.RowKey(m_panel.CurrentRow()));
    QList<VoucherLine> lines;
    const bool related = !m_panel.IsSearchView() && CCtrlWndAccountEasy::IsEntryKey(key) && LoadVoucher(key, nullptr, &lines);
    if (showsRelatedTables(related ? &lines : nullptr))
        return; // the pane shows that group already: nothing to lay out and draw again
    // The old group is removed even if the new row has no related tables; then nothing takes its
    // place.
    m_panel.RemoveItem(nullptr, CCtrlWndAccountEasy::RelatedTablesPosition);
    if (related) {
        PaneItem* group = m_panel.AddItem(nullptr, CCtrlWndAccountEasy::RelatedTablesPosition, QStringLiteral("相关明细表"), 0);
        int position = 1;
        for (const VoucherLine& line : lines) {
            // Positions start at 1 and follow the voucher's lines. showsRelatedTables checks this
            // layout item by item, so a change to the position, icon, message or values here has
            // to be made there too.
            PaneItem* item = m_panel.AddItem(group, position++, GetItemName(line.itemNo), 0, RelatedTablesIcon);
            PaneTree::MakeValueItem(item, ItemLinkMessage, 2, 0, unsigned(PaneItem::TextValue) << 16, QString(),
                                    line.itemNo);
        }
        m_panel.SetItemExpanded(group, true);
    }
    m_panel.ForgetRemovedItems();
    m_panel.Refresh();
}

bool LedgerCommands::showsRelatedTables(const QList<VoucherLine>* lines) const
{
    const PaneItem* group = m_panel.FindItem(nullptr, CCtrlWndAccountEasy::RelatedTablesPosition);
    // With no lines the pane is right exactly when the group is absent.
    if (!lines)
        return !group;
    // A group the user has collapsed counts as different, so it is built again and expanded. The
    // size test also keeps the index below within the children.
    if (!group || group->text != QStringLiteral("相关明细表") || !group->expanded
        || group->children.size() != size_t(lines->size()))
        return false;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const PaneItem& item = *group->children[size_t(i)];
        const VoucherLine& line = lines->at(i);
        if (item.position != i + 1 || item.type != PaneItem::ValueItem || item.command != ItemLinkMessage
            || item.iconId != RelatedTablesIcon || item.valueText(1) != QLatin1String("2")
            || item.valueText(2) != line.itemNo || item.text != GetItemName(line.itemNo))
            return false;
    }
    return true;
}
