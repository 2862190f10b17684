/*
 * Carries out the diary panel's commands on stored pages and categories and then has the panel
 * show the outcome. OnCommand splits the ids by view: with a page open they act on the editor,
 * with a list they act on the rows that chosenRows returns. The only member used is the panel
 * reference; the state of the open page lives in the panel's m_nLogNo, m_nClassID, m_nWeatherID,
 * m_nOperation, m_nRight and m_nAuthor, where a negative m_nLogNo marks a page not stored yet.
 * NewDiary, Navigate and the find command pass through AskSave first, which may run SavePage.
 * Changes of day, category or weather go through DiaryPropertyChange::Apply, mostly from a
 * dialog's store callback, so that a refused write leaves the dialog open.
 */
#include "DiaryCommands.h"

#include "CCtrlWndDiary.h"

#include "pim/DiaryCategories.h"
#include "pim/DiaryNavigator.h"
#include "pim/DiaryPropertyChange.h"
#include "pim/DiaryStore.h"
#include "pim/ui/CClassInput.h"
#include "pim/ui/CSelectDiaryOperate.h"
#include "pim/ui/CSelectLog.h"
#include "pim/ui/CSetDiaryInfo.h"
#include "pim/ui/ClassTableDialogs.h"

#include "controls/dialogs/OwnMessageBox.h"
#include "controls/editor/CDiaryEdit.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "shell/CMainFrame.h"
#include "shell/CommandRouter.h"
#include "shell/PanelCommands.h"

// Keeps a reference, not a copy: the panel must outlive this object and any dialog callback made
// here.
DiaryCommands::DiaryCommands(CCtrlWndDiary& panel) : m_panel(panel) {}

namespace {
// Looks the page up by its number and drops what was read. Callers use it after a refused write or
// a failed read to tell a deleted page from another failure.
bool pageExists(int logNo)
{
    return DiaryStore::ReadFirst(DiaryNavigator::Build(DiaryNavigator::ByKey, QString(), CDateTime(), 0, logNo))
        .has_value();
}
} // namespace

bool DiaryCommands::forgetGonePage()
{
    // A page that was never stored cannot have been deleted, so a negative number ends here
    // without a query.
    if (m_panel.m_nLogNo < 0 || pageExists(m_panel.m_nLogNo))
        return false;
    // Deleted meanwhile by its author: the text stays on the page, which becomes a new one.
    OwnMessageBoxId(38015, 552, MB_ICONINFORMATION);
    // Each -1 steers the next SavePage: no number sends it down the path for new pages, and no
    // category makes it ask for day, category and weather again.
    m_panel.m_nLogNo = m_panel.m_nClassID = m_panel.m_nWeatherID = -1;
    // The earlier answer for an occupied day belonged to the deleted page and must not be reused.
    m_panel.m_nOperation = -1;
    // SavePage refuses a page whose right is 1, so the value is reset along with the author to let
    // this user store the text.
    m_panel.m_nRight = 0;
    m_panel.m_nAuthor = m_panel.currentUser();
    // The text now exists only in the editor. Marking it as changed makes AskSave ask before the
    // user leaves the page.
    m_panel.m_edit->SetModify(true);
    return true;
}

// The row index must still belong to logNo when this is called, because the row is deleted by
// index and not searched for again.
bool DiaryCommands::dropGoneRow(int row, int logNo)
{
    if (pageExists(logNo))
        return false;
    OwnMessageBoxId(38018, 552, MB_ICONINFORMATION);
    m_panel.m_list->DeleteItem(row);
    m_panel.m_list->Refresh();
    // The line counts listed pages, so it is renewed just in the two views named here; other views
    // keep their line.
    if (m_panel.CurrentCommand() == Panel::CatalogueView || m_panel.CurrentCommand() == Panel::SearchView)
        m_panel.setPaneLine(Panel::CountLine,
                            QStringLiteral("日记数量：共有%1篇日记").arg(m_panel.m_list->GetItemCount()));
    return true;
}

// True means that the caller may go on and leave the page: nothing was changed, the save
// succeeded, or the user answered No.
bool DiaryCommands::AskSave(bool forgetOnNo)
{
    if (!m_panel.m_edit || !m_panel.m_edit->GetModify())
        return true;
    switch (OwnMessageBoxId(527, 528, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // A page that could not be saved stays open with its text.
        return SavePage();
    case IDNO:
        // With forgetOnNo false the page still counts as changed after a No, so the question comes
        // again the next time.
        if (forgetOnNo)
            m_panel.m_edit->SetModify(false);
        return true;
    // Cancel, or closing the box, stops the command that asked.
    default:
        return false;
    }
}

// Takes one of three ways. A stored page gets its new text only; a new page without a category
// goes through the dialog; a new page whose category was chosen earlier is written directly. False
// means that the text was not stored and is still in the editor.
bool DiaryCommands::SavePage()
{
    // A right of 1 bars saving; OnUpdateCommand disables the command by the same test.
    if (!m_panel.m_edit || m_panel.m_nRight == 1)
        return false;
    const QString text = m_panel.m_edit->GetText();
    if (m_panel.m_nLogNo >= 0) {
        if (DiaryStore::WriteText(m_panel.m_nLogNo, text)) {
            m_panel.m_edit->SetModify(false);
            return true;
        }
        // The write failed either because the page is gone or for another reason. In the first
        // case the page becomes a new one, so a second save would store it under a new number.
        // This call reports failure both ways.
        forgetGonePage();
        return false;
    }
    // The panel's values are copied before a dialog can run, so the write below uses what the page
    // had when the save began.
    CDateTime date = m_panel.m_edit->GetDate();
    int classId = m_panel.m_nClassID;
    int weatherId = m_panel.m_nWeatherID;
    int operation = m_panel.m_nOperation;
    // A negative category means that no properties were chosen for this page, as after
    // forgetGonePage.
    if (classId < 0) {
        // The page is stored by the dialog's OK, before it closes: a refused write keeps the
        // dialog with the chosen day, category and weather.
        CSetDiaryInfo dialog(1, m_panel.currentUser(), &m_panel);
        dialog.m_date = date;
        dialog.m_nWeatherID = weatherId;
        DiaryPropertyChange::Result result;
        // The callback refers to the local text and result, which is sound because it runs inside
        // DoModal, while both are alive.
        dialog.store = [this, &text, &result](CSetDiaryInfo& d) {
            // The -1 passes no page number, since this text has none yet. The category name picked
            // in the dialog is turned into its id at this moment, so a category added in the
            // dialog can be found.
            result = DiaryPropertyChange::Apply(m_panel.currentUser(), -1, text, d.m_date,
                                                m_panel.GetCategoryId(d.m_strClass), d.m_nWeatherID, d.m_nOperation);
            return result.ok;
        };
        if (dialog.DoModal() != IDOK)
            return false;
        // The page is opened again by the number Apply returned, so the panel takes over the
        // stored state.
        m_panel.ShowDiary(DiaryNavigator::ByKey, result.logNo, CDateTime(), 0, false);
        return true;
    }
    // Zero or more is an answer already given in the dialog of NewDiary or
    // ChangeOpenPageProperties, and it is not asked again. With m_nClassID 3 and m_nOperation -1,
    // FindOwn looks for this user's page of that day in category 3, and the question appears only
    // if there is one.
    if (operation < 0) {
        // The day and category were chosen before the page was written: one may be taken now.
        const std::optional<DiaryPage> taken = DiaryStore::FindOwn(m_panel.currentUser(), date, classId);
        if (taken) {
            CSelectDiaryOperate question(&m_panel);
            // Cancelling here writes nothing; the text stays open and changed.
            if (question.DoModal() != IDOK)
                return false;
            operation = question.m_nOperate;
        }
    }
    const DiaryPropertyChange::Result result =
        DiaryPropertyChange::Apply(m_panel.currentUser(), -1, text, date, classId, weatherId, operation);
    if (!result.ok)
        return false;
    m_panel.ShowDiary(DiaryNavigator::ByKey, result.logNo, CDateTime(), 0, false);
    return true;
}

// Prepares an empty page and stores nothing. The dialog gets no store callback here, so its OK
// only hands back the choices, which wait in the panel until SavePage.
bool DiaryCommands::NewDiary()
{
    if (!m_panel.m_edit || !AskSave())
        return false;
    CSetDiaryInfo dialog(1, m_panel.currentUser(), &m_panel);
    // Today is proposed without its time of day, since a page belongs to a day.
    dialog.m_date = CDateTime::GetCurrentTime().DatePart();
    if (dialog.DoModal() != IDOK)
        return false;
    // The empty page comes first and the chosen values after it, so that showing the page cannot
    // overwrite them.
    m_panel.showEmptyPage(dialog.m_date);
    m_panel.m_nClassID = m_panel.GetCategoryId(dialog.m_strClass);
    m_panel.m_nWeatherID = dialog.m_nWeatherID;
    // Keeps the dialog's answer for SavePage, which asks its own question only when this is
    // negative.
    m_panel.m_nOperation = dialog.m_nOperation;
    m_panel.m_edit->SetWeather(dialog.m_strWeather);
    m_panel.SetPaneInfo(dialog.m_strClass, dialog.m_strWeather);
    return true;
}

// Deletes a stored page of the current user only. An unsaved page has no record to delete, so the
// command ends without a message.
bool DiaryCommands::DeleteOpenPage()
{
    if (!m_panel.m_edit || m_panel.m_nLogNo < 0)
        return false;
    if (!m_panel.isOwn(m_panel.m_nAuthor)) {
        OwnMessageBoxId(146, 0, MB_ICONINFORMATION);
        return false;
    }
    // The order of the two tests matters: the delete runs only after the user confirmed. If either
    // says no, the page stays on screen as it was.
    if (!m_panel.ConfirmDelete(618) || !DiaryStore::Delete(m_panel.m_nLogNo))
        return false;
    // The neighbour in the order takes its place; without one, today's page.
    m_panel.m_edit->SetModify(false);
    // Previous is tried only when Next found no page, and today's page only when both failed. The
    // change mark was cleared before, so the deleted text is not offered for saving.
    if (!m_panel.ShowDiary(DiaryNavigator::Next, 0, CDateTime(), 0, true)
        && !m_panel.ShowDiary(DiaryNavigator::Previous, 0, CDateTime(), 0, true))
        m_panel.OpenDiaryOfDate();
    return true;
}

bool DiaryCommands::Navigate(int command)
{
    if (!m_panel.m_edit || !AskSave())
        return false;
    // Last is the starting value, so LastPage needs no case of its own and any id not listed below
    // also goes to the last page.
    int how = DiaryNavigator::Last;
    switch (command) {
    case Panel::FirstPage: how = DiaryNavigator::First; break;
    case Panel::PreviousPage: how = DiaryNavigator::Previous; break;
    case Panel::NextPage: how = DiaryNavigator::Next; break;
    default: break;
    }
    return m_panel.ShowDiary(how, 0, CDateTime(), 0, true);
}

// Serves two kinds of page. For a stored one the dialog's OK writes the record through storeAtOk,
// and the page is then read again; for an unsaved one the choices only go into the panel's fields
// and the editor.
bool DiaryCommands::ChangeOpenPageProperties()
{
    if (!m_panel.m_edit)
        return false;
    // Ownership is tested for stored pages only; an unsaved page is the user's own text.
    if (m_panel.m_nLogNo >= 0 && !m_panel.isOwn(m_panel.m_nAuthor)) {
        OwnMessageBoxId(146, 0, MB_ICONINFORMATION);
        return false;
    }
    const int logNo = m_panel.m_nLogNo;
    // The page's own properties are proposed, saved or not.
    CSetDiaryInfo dialog(0, m_panel.currentUser(), &m_panel);
    // What was typed on the page is kept: it is stored with the change, at OK.
    DiaryPropertyChange::Result result;
    // Set by the store callback when the record has vanished, which sets that ending apart from a
    // plain cancel.
    bool gone = false;
    // Without a store callback nothing is written at OK, which is what an unsaved page needs. The
    // text and its change mark are taken now, before the dialog opens.
    if (logNo >= 0)
        dialog.store = storeAtOk(logNo, m_panel.m_edit->GetText(), m_panel.m_edit->GetModify(), &result, &gone);
    if (!askNewProperties(dialog, logNo, m_panel.m_nWeatherID, m_panel.m_nClassID, m_panel.m_edit->GetDate())) {
        // A vanished page turns into a new one that keeps its text; after a cancel the page stays
        // untouched.
        if (gone)
            forgetGonePage();
        return false;
    }
    const int classId = m_panel.GetCategoryId(dialog.m_strClass);
    if (logNo < 0) {
        // Not saved yet: the page only takes the new day, category and weather.
        m_panel.m_edit->SetDate(dialog.m_date);
        m_panel.m_nClassID = classId;
        m_panel.m_nWeatherID = dialog.m_nWeatherID;
        // If the dialog already settled what to do with an occupied day, SavePage will use this
        // answer instead of asking.
        m_panel.m_nOperation = dialog.m_nOperation;
        m_panel.m_edit->SetWeather(dialog.m_strWeather);
        m_panel.setPaneLine(Panel::DateLine, QStringLiteral("日期：") + dialog.m_date.Format(QStringLiteral("%Y-%m-%d")));
        m_panel.SetPaneInfo(dialog.m_strClass, dialog.m_strWeather);
        m_panel.UpdateViewKind();
        return true;
    }
    // The number comes from the result and not from logNo, because a page merged into another one
    // lives on under the other's number.
    m_panel.ShowDiary(DiaryNavigator::ByKey, result.logNo, CDateTime(), 0, false);
    return true;
}

// The returned function keeps its own copy of the text but only pointers to result and gone. Both
// callers declare these as locals before DoModal, so the pointers hold for as long as the dialog
// can call it.
std::function<bool(CSetDiaryInfo&)> DiaryCommands::storeAtOk(int logNo, const QString& text, bool textChanged,
                                                             DiaryPropertyChange::Result* result, bool* gone)
{
    return [this, logNo, text, textChanged, result, gone](CSetDiaryInfo& dialog) {
        *result = DiaryPropertyChange::Apply(m_panel.currentUser(), logNo, text, dialog.m_date,
                                             m_panel.GetCategoryId(dialog.m_strClass), dialog.m_nWeatherID,
                                             dialog.m_nOperation, textChanged);
        if (result->ok)
            return true;
        // Only a missing record ends the dialog. For any other refusal the false below keeps it
        // open, and the user can pick another day or try again.
        if (!pageExists(logNo)) {
            *gone = true;
            dialog.reject(); // nothing left to change
        }
        return false;
    };
}

// Used for the open page and for a listed one, so both propose the current values in the same way.
bool DiaryCommands::askNewProperties(CSetDiaryInfo& dialog, int logNo, int weatherId, int classId,
                                     const CDateTime& date)
{
    dialog.m_nLogNo = logNo;
    dialog.m_nWeatherID = weatherId;
    // A page without a category, id below 0, starts with an empty name instead of a lookup.
    dialog.m_strClass = classId >= 0 ? m_panel.GetCategoryName(classId) : QString();
    dialog.m_date = date;
    dialog.m_strPrompt = QStringLiteral("您要更改为哪一天的日记？");
    return dialog.DoModal() == IDOK;
}

// The new name is stored during the dialog's OK; afterwards only the row's text is replaced, so
// the list need not be loaded again.
bool DiaryCommands::RenameCategory(int row)
{
    if (!m_panel.m_list || row < 0 || row >= m_panel.m_list->GetItemCount())
        return false;
    CClassInput dialog(CClassInput::Diaries, true, &m_panel);
    dialog.m_nMaxLength = CClassTable::DefaultMaxLength;
    dialog.m_strName = m_panel.m_list->GetItemText(row, 0);
    dialog.m_nClassID = m_panel.m_list->GetItemDataInt(row);
    // Lets the code after the dialog tell a category deleted meanwhile, whose row must go, from a
    // cancel, which leaves the row alone.
    bool gone = false;
    dialog.store = RenameAtOk(DiaryCategories::Table(), dialog.m_nClassID, dialog, &gone);
    if (dialog.DoModal() != IDOK) {
        if (gone)
            DropGoneCategoryRow(DiaryCategories::Table(), m_panel.m_list, row, dialog.m_nClassID);
        return false;
    }
    m_panel.m_list->SetItemText(row, 0, dialog.m_strName);
    m_panel.m_list->Refresh();
    // The panel holds its own copy of the categories, and other dialogs would offer the old name
    // without this.
    m_panel.reloadCategories();
    return true;
}

// One confirmation covers all the rows. Rows that cannot be deleted stay listed, and the reason is
// shown once at the end, not for each row.
void DiaryCommands::DeleteRows(const QList<int>& rows)
{
    if (!m_panel.m_list || rows.isEmpty() || !m_panel.ConfirmDelete(618))
        return;
    if (m_panel.CurrentCommand() == Panel::CategoryView) {
        // A category that still holds pages stays, also when it is deleted alone.
        bool inUse = false;
        // The function returns true only for a category that was really deleted, which lets its
        // row go. With three rows of which one is in use, two rows go and one message follows.
        m_panel.DeleteRowsBottomUp(m_panel.m_list, rows, [&](int row) {
            switch (DiaryCategories::Delete(m_panel.m_list->GetItemText(row, 0))) {
            case DiaryCategories::DeleteResult::Deleted:
                return true;
            case DiaryCategories::DeleteResult::InUse:
                inUse = true;
                return false;
            case DiaryCategories::DeleteResult::Failed:
                return false;
            }
            // Reached only by a value outside the enumeration; the row then stays.
            return false;
        });
        if (inUse)
            OwnMessageBoxId(593, 552, MB_ICONERROR);
        m_panel.reloadCategories();
        m_panel.setPaneLine(Panel::CountLine, QStringLiteral("日记类别：共有%1个类别").arg(m_panel.m_list->GetItemCount()));
        return;
    }
    bool refused = false;
    // Each page is looked up again just before its delete, since the list may be older than the
    // stored data. The answer decides the row: Deleted, Gone or Kept.
    m_panel.DeleteRecordRows(m_panel.m_list, rows, PageGoneText, [&](int row) {
        const int logNo = m_panel.m_list->GetItemDataInt(row);
        CDBPack rs;
        // A failed query says nothing about the page, so the row is kept; only a query that ran
        // and found no record counts as gone.
        if (!rs.Open(LoadSqlText(727), {SqlArg::Int(logNo)}))
            return CPimCtrlWnd::RowDeletion::Kept;
        if (rs.IsEOF())
            return CPimCtrlWnd::RowDeletion::Gone;
        // The list can show pages of other users, so the owner is tested row by row. A refused row
        // does not stop the rest.
        if (!m_panel.isOwn(int(rs.GetLong("Person_No")))) {
            refused = true;
            return CPimCtrlWnd::RowDeletion::Kept;
        }
        // The query is closed before the same record is deleted.
        rs.Close();
        return DiaryStore::Delete(logNo) ? CPimCtrlWnd::RowDeletion::Deleted : CPimCtrlWnd::RowDeletion::Kept;
    });
    if (refused)
        OwnMessageBoxId(146, 0, MB_ICONINFORMATION);
    m_panel.setPaneLine(Panel::CountLine, QStringLiteral("日记数量：共有%1篇日记").arg(m_panel.m_list->GetItemCount()));
}

// Changes day, category and weather of a listed page without opening it. The row is then patched
// in place, or removed if the page was merged into another.
bool DiaryCommands::ChangeDiaryProperties(int row)
{
    if (!m_panel.m_list || row < 0 || row >= m_panel.m_list->GetItemCount())
        return false;
    const int logNo = m_panel.m_list->GetItemDataInt(row);
    const std::optional<DiaryPage> page =
        DiaryStore::ReadFirst(DiaryNavigator::Build(DiaryNavigator::ByKey, m_panel.visibility(), CDateTime(), 0, logNo));
    // The read is limited by the panel's visibility, but dropGoneRow looks by number. A page that
    // exists and is merely no longer visible therefore keeps its row.
    if (!page) {
        dropGoneRow(row, logNo);
        return false;
    }
    if (!m_panel.isOwn(page->personNo)) {
        OwnMessageBoxId(146, 0, MB_ICONINFORMATION);
        return false;
    }
    CSetDiaryInfo dialog(0, m_panel.currentUser(), &m_panel);
    DiaryPropertyChange::Result result;
    bool gone = false;
    // The text just read goes along marked as unchanged, because a list offers no way to edit it.
    dialog.store = storeAtOk(logNo, page->text, false, &result, &gone);
    if (!askNewProperties(dialog, logNo, page->weatherId, page->classId, page->date)) {
        if (gone)
            dropGoneRow(row, logNo);
        return false;
    }
    const int classId = m_panel.GetCategoryId(dialog.m_strClass);
    // Append and Replace both mean that the target day already had a page, which took over this
    // one; result.logNo then names that page.
    const bool merged = result.action == DiaryPropertyChange::Action::Append
                        || result.action == DiaryPropertyChange::Action::Replace;
    if (merged) {
        m_panel.m_list->DeleteItem(row);
        if (const std::optional<DiaryPage> target = DiaryStore::ReadFirst(
                DiaryNavigator::Build(DiaryNavigator::ByKey, m_panel.visibility(), CDateTime(), 0, result.logNo))) {
            // Searched after the deletion because rows move up: if row 4 was removed, a target
            // that stood at row 7 is now at row 6. A negative result means the target is not
            // listed, and nothing is filled.
            const int targetRow = m_panel.findRow(result.logNo);
            if (targetRow >= 0) {
                m_panel.fillRow(targetRow, *target);
                m_panel.m_list->SetCurSel(targetRow);
                m_panel.m_list->EnsureCurSelVisible(false);
            }
        }
    } else {
        // The page kept its own record, so a copy of what was read with the three new values is
        // enough for the row.
        DiaryPage moved = *page;
        moved.date = dialog.m_date;
        moved.classId = classId;
        moved.weatherId = dialog.m_nWeatherID;
        m_panel.fillRow(row, moved);
    }
    m_panel.m_list->Refresh();
    // A merge leaves one row fewer, so the count is written again.
    if (m_panel.CurrentCommand() == Panel::CatalogueView || m_panel.CurrentCommand() == Panel::SearchView)
        m_panel.setPaneLine(Panel::CountLine, QStringLiteral("日记数量：共有%1篇日记").arg(m_panel.m_list->GetItemCount()));
    m_panel.Refresh();
    return true;
}

bool DiaryCommands::Search()
{
    m_panel.reloadCategories(); // with those added in a dialog that was then cancelled
    CSelectLog dialog(m_panel.m_categories, m_panel.currentUser(), m_panel.userName(m_panel.currentUser()), m_panel.visibility(), &m_panel);
    if (dialog.DoModal() != IDOK)
        return false;
    // The condition must be in the panel before the search view opens, since opening the view
    // takes no condition as an argument.
    m_panel.SetSearch(dialog.m_strSQL, dialog.m_strDesc);
    m_panel.m_searchText = dialog.m_strText;
    // The frame runs the view as a command; without a frame the panel opens it directly.
    if (CMainFrameBase* frame = m_panel.GetMainFrame())
        frame->ExecuteCommand(Panel::SearchView);
    else
        m_panel.OpenView(Panel::SearchView, false);
    return true;
}

// Callers must have checked that the list exists. The command id decides how the rows are picked,
// so it is passed on unchanged.
QList<int> DiaryCommands::chosenRows(int command) const
{
    return m_panel.ChooseRows(m_panel.m_list, command);
}

// True means that the id belongs to the diary, even if the current view gave it nothing to do;
// false hands it to the panel's base.
bool DiaryCommands::OnCommand(int id)
{
    // At most one of page and list is true, and neither is until the view's window exists, so
    // testing one of them also covers the null pointer.
    const bool page = m_panel.IsPageView() && m_panel.m_edit;
    const bool list = !m_panel.IsPageView() && m_panel.m_list;
    switch (id) {
    case Panel::Add:
        if (page)
            NewDiary();
        else if (list && m_panel.CurrentCommand() == Panel::CategoryView
                 && AddClassWithDialog(DiaryCategories::Table(), QStringLiteral("日记类别"),
                                       QStringLiteral("请输入日记类别。"), QStringLiteral("日记类别"), &m_panel)
                            .ClassID >= 0)
            m_panel.OpenView(Panel::CategoryView, false);
        return true;
    case Panel::SaveCommand:
        if (page)
            SavePage();
        return true;
    case Panel::DeleteChecked:
        if (page)
            DeleteOpenPage();
        else if (list)
            DeleteRows(chosenRows(Panel::DeleteChecked));
        return true;
    case Panel::DeleteRow:
        if (list)
            DeleteRows(chosenRows(Panel::DeleteRow));
        return true;
    case Panel::ChangeChecked:
    case Panel::ChangeRow: {
        if (page) {
            // Changing an open page means unlocking the editor. With a right of 1 it stays locked,
            // in line with SavePage.
            if (m_panel.m_nRight != 1) {
                m_panel.m_edit->SetReadOnly(false);
                m_panel.m_edit->setFocus();
            }
            return true;
        }
        if (!list)
            return true;
        const QList<int> rows = chosenRows(id);
        if (rows.isEmpty())
            return true;
        // Only the first chosen row is used: a category is renamed, while a diary page is opened
        // for editing.
        if (m_panel.CurrentCommand() == Panel::CategoryView)
            RenameCategory(rows.first());
        else
            m_panel.OpenSelectedDiary(rows.first());
        return true;
    }
    case Panel::ChangeProperties:
        if (page) {
            // Asks for ownership itself, so no right is tested here.
            ChangeOpenPageProperties();
        } else if (list && m_panel.CurrentCommand() != Panel::CategoryView) {
            const QList<int> rows = chosenRows(Panel::ChangeChecked);
            if (!rows.isEmpty())
                ChangeDiaryProperties(rows.first());
        }
        return true;
    case Panel::ChangeRowProperties:
        if (list && m_panel.CurrentCommand() != Panel::CategoryView) {
            const QList<int> rows = chosenRows(Panel::DeleteRow); // the row under the last right click
            if (!rows.isEmpty())
                ChangeDiaryProperties(rows.first());
        }
        return true;
    case Panel::FirstPage:
    case Panel::PreviousPage:
    case Panel::NextPage:
    case Panel::LastPage:
        if (page)
            Navigate(id);
        return true;
    case Panel::FindCommand:
        // A search leaves the open page, so unsaved text is settled first; lists have nothing to
        // save.
        if (page && !AskSave())
            return true;
        Search();
        return true;
    case Panel::BodyFont:
        m_panel.ChangeFont(Panel::BodyPlace);
        return true;
    case Panel::HeaderFont:
        m_panel.ChangeFont(Panel::HeaderPlace);
        return true;
    case Panel::SortCommand:
        if (list)
            m_panel.ShowSortDialog(m_panel.m_list);
        return true;
    case Panel::ExportCommand:
        if (page) {
            m_panel.ExportToWord(m_panel.PrintTitle(), m_panel.PrintSubHeaderText(), m_panel.m_edit->GetText());
            return true;
        }
        // A list is exported by the panel's base, which the false lets run.
        return false;
    default:
        return false;
    }
}

// Uses the same view tests as OnCommand, so a command is offered where it can act. False leaves
// the state to the base.
bool DiaryCommands::OnUpdateCommand(int id, CommandState& state)
{
    const bool page = m_panel.IsPageView() && m_panel.m_edit;
    const bool list = !m_panel.IsPageView() && m_panel.m_list;
    // Categories have no day or weather, so their rows are left out of the property commands.
    const bool diaryList = list && m_panel.CurrentCommand() != Panel::CategoryView;
    switch (id) {
    case Panel::Add:
        state.enabled = page || (list && m_panel.CurrentCommand() == Panel::CategoryView);
        return true;
    case Panel::SaveCommand:
        state.enabled = page && m_panel.m_nRight != 1;
        return true;
    case Panel::DeleteChecked:
    case Panel::DeleteRow:
    case Panel::ChangeChecked:
    case Panel::ChangeRow:
        state.enabled = page || list;
        return true;
    case Panel::ChangeProperties:
    case Panel::ChangeRowProperties:
        state.enabled = page || diaryList;
        return true;
    case Panel::FirstPage:
    case Panel::PreviousPage:
    case Panel::NextPage:
    case Panel::LastPage:
    case Panel::BodyFont:
    case Panel::HeaderFont:
        state.enabled = page;
        return true;
    case Panel::FindCommand:
        state.enabled = true;
        return true;
    case Panel::SortCommand:
        state.enabled = list;
        return true;
    // Printing is only enabled here; OnCommand has no case for it and returns false.
    case PanelCommands::Print:
    case Panel::ExportCommand:
        state.enabled = page || list;
        return true;
    default:
        return false;
    }
}
