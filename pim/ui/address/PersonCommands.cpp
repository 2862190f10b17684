/*
 * Carries out the address book's commands on persons and categories: a dialog or a confirmation
 * comes first, then the database is changed, then the panel's list or card is brought in line. The
 * class works on the panel's own fields through a reference, so the panel must outlive it. List
 * rows carry the person's number or the category's key as item data, which ties a row to its
 * record. Deleting a person first reads the record again, to see that it still exists and may be
 * changed.
 */
#include "PersonCommands.h"

#include "CCtrlWndPerson.h"

#include "pim/AddressImport.h"
#include "pim/AddressNavigator.h"
#include "pim/AddressTable.h"
#include "pim/PersonCategories.h"
#include "pim/ui/CAddressInput.h"
#include "pim/ui/CAddressWnd.h"
#include "pim/ui/CClassInput.h"
#include "pim/ui/CSelectAddress.h"
#include "pim/ui/ClassTableDialogs.h"
#include "pim/ui/ImportWriteProgress.h"
#include "pim/ui/SheetReadProgress.h"

#include "controls/dialogs/OwnMessageBox.h"
#include "controls/dialogs/SystemDialogs.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/sheets/SheetCells.h"
#include "foundation/text/StringTable.h"
#include "shell/ListLayoutStore.h"

#include <QGuiApplication>

PersonCommands::PersonCommands(CCtrlWndPerson& panel) : m_panel(panel) {}

bool PersonCommands::Find()
{
    // The dialog copies the fields when it is built, so stale ones must be replaced before that.
    m_panel.readSchemaIfStale();
    CSelectAddress dialog(m_panel.m_schema.Fields(), m_panel.Session(), &m_panel);
    if (dialog.DoModal() != IDOK)
        return false;
    m_panel.ShowSearchResult(dialog.m_strSQL, dialog.m_strDesc, dialog.m_colName);
    return true;
}

bool PersonCommands::OnImportExcel()
{
    const QString path = ChooseFileToOpen(&m_panel, QStringLiteral("请输入导入的文件名"), QString(),
                                          QStringLiteral("Excel电子表格 (*.xls *.xlsx)|*.xls;*.xlsx||"));
    if (path.isEmpty())
        return false;
    SheetCells cells;
    ImportSheet sheet;
    QString error;
    // Read on a worker, with progress and "取消": a hostile file must not freeze the window.
    SheetReadProgress reading(&m_panel);
    if (!reading.Read(path, &cells, &error)) {
        // A cancelled read ends without a message; only a real failure is reported.
        if (!reading.Cancelled())
            OwnMessageBox(error, LoadStringText(552), MB_ICONSTOP, &m_panel);
        return false;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = BuildImportSheet(cells, &sheet, &error);
    int imported = 0;
    if (ok) {
        // The import works on the panel's own schema, so its fields must be loaded first. The flag
        // takes the result, so a failed load is tried again next time.
        if (!m_panel.m_schemaLoaded)
            m_panel.m_schemaLoaded = m_panel.m_schema.LoadColumnDefinitions();
        AddressImport import(m_panel.m_schema, m_panel.Session().currentUser);
        // Lives only in this block, so the progress dialog is gone before the table is refilled
        // and the outcome is reported.
        ImportWriteProgress writing(&m_panel);
        import.SetProgress([&writing](int done, int rows) { writing.Step(done, rows); });
        ok = import.Import(sheet, &error);
        imported = import.ImportedCount();
    }
    if (ok) {
        // The table's columns changed: it starts again with the default widths.
        ListLayoutStore(m_panel.CurrentUser(), Panel::TableView).Remove();
        m_panel.RefreshTable(0);
    }
    // No return lies between setting the wait cursor and this line, so it is undone on success and
    // failure alike, and before either message box opens.
    QGuiApplication::restoreOverrideCursor();
    if (!ok)
        OwnMessageBox(error, LoadStringText(552), MB_ICONSTOP, &m_panel);
    else
        OwnMessageBox(QStringLiteral("成功导入了%1个人的资料。").arg(imported), QString(), MB_ICONINFORMATION, &m_panel);
    return ok;
}

bool PersonCommands::AddPerson()
{
    CAddressInput dialog(m_panel.m_schema.Fields(), false, m_panel.Session(), &m_panel);
    // Connected before the dialog runs, so that a person saved while it stays open is shown at
    // once.
    QObject::connect(&dialog, &CAddressInput::recordSaved, &m_panel, &CCtrlWndPerson::ShowNewestRecord);
    if (dialog.DoModal() != IDOK)
        return false;
    // A person saved on closing is shown like one saved with "保存新增".
    m_panel.ShowNewestRecord(dialog.m_nAddressNo);
    return true;
}

bool PersonCommands::EditPerson(int row)
{
    if (row < 0 || row >= m_panel.m_list->GetItemCount())
        return false;
    const int addressNo = m_panel.m_list->GetItemDataInt(row);
    if (!EditRecord(addressNo))
        return false;
    // Only the edited row is read again, not the whole table. If the query fails or finds nothing,
    // the row keeps its old text.
    CDBPack rs;
    if (rs.Open(AddressTable::Query(0, m_panel.Session().ShareFilter(PimSession::AddressBook), addressNo))
        && !rs.IsEOF()) {
        m_panel.FillTableRow(row, rs);
        m_panel.m_list->Refresh();
    }
    return true;
}

bool PersonCommands::EditRecord(int addressNo)
{
    CAddressInput dialog(m_panel.m_schema.Fields(), true, m_panel.Session(), &m_panel);
    dialog.m_nAddressNo = addressNo;
    const int result = dialog.DoModal();
    // Asked before the result, so that a vanished person updates the view however the dialog
    // ended. An open card moves to the first person, a table is refilled with its current
    // category.
    if (dialog.RecordGone()) {
        // Deleted by another member: the view shows what is there now.
        if (m_panel.m_card)
            m_panel.showCardRecord(AddressNavigator::FindNeighbour(
                AddressNavigator::First, 0, m_panel.Session().ShareFilter(PimSession::AddressBook)));
        else
            m_panel.RefreshTable(m_panel.m_classFilter);
        return false;
    }
    if (result != IDOK)
        return false;
    if (m_panel.m_card)
        m_panel.m_card->Redraw();
    return true;
}

void PersonCommands::DeleteCardRecord()
{
    const PimSession session = m_panel.Session();
    const QString filter = session.ShareFilter(PimSession::AddressBook);
    // The person to show afterwards: the next one, else the previous one.
    int neighbour = AddressNavigator::FindNeighbour(AddressNavigator::Next, m_panel.m_recordNo, filter);
    // With person 9 on the card, a Next of 0 or 9 means nobody follows, so Previous is tried. If
    // that gives 9 too, 0 is passed on and stands for no person. All this happens before the
    // delete, while the record is still there to search from.
    if (neighbour == 0 || neighbour == m_panel.m_recordNo)
        neighbour = AddressNavigator::FindNeighbour(AddressNavigator::Previous, m_panel.m_recordNo, filter);
    if (neighbour == m_panel.m_recordNo)
        neighbour = 0;
    if (!m_panel.ConfirmDelete(618))
        return;
    // Read after the confirmation, because the record may have been deleted or changed while the
    // question was open.
    CDBPack rs;
    if (!rs.Open(AddressTable::Query(0, filter, m_panel.m_recordNo)))
        return;
    if (rs.IsEOF()) {
        OwnMessageBoxId(PersonGoneText, 552, MB_ICONINFORMATION, &m_panel);
        m_panel.showCardRecord(neighbour);
        return;
    }
    if (!session.CanModify(int(rs.GetLong("Person_No")), PimSession::AddressBook)) {
        m_panel.ShowNoRightMessage();
        return;
    }
    // The query is closed before the statement deletes the record it was reading.
    rs.Close();
    if (ExecuteSql(LoadSqlText(351), {SqlArg::Int(m_panel.m_recordNo)}))
        m_panel.showCardRecord(neighbour);
}

void PersonCommands::DeletePersons(const QList<int>& rows)
{
    if (!m_panel.ConfirmDelete(618))
        return;
    const PimSession session = m_panel.Session();
    const QString filter = session.ShareFilter(PimSession::AddressBook);
    bool refused = false;
    // The function judges one row at a time and reports whether its record was deleted, was
    // already gone or stays. A failed query or a failed delete keeps the row.
    m_panel.DeleteRecordRows(m_panel.m_list, rows, PersonGoneText, [&](int row) {
        const int addressNo = m_panel.m_list->GetItemDataInt(row);
        CDBPack rs;
        if (!rs.Open(AddressTable::Query(0, filter, addressNo)))
            return CPimCtrlWnd::RowDeletion::Kept;
        if (rs.IsEOF())
            return CPimCtrlWnd::RowDeletion::Gone;
        if (!session.CanModify(int(rs.GetLong("Person_No")), PimSession::AddressBook)) {
            refused = true;
            return CPimCtrlWnd::RowDeletion::Kept;
        }
        rs.Close();
        return ExecuteSql(LoadSqlText(351), {SqlArg::Int(addressNo)}) ? CPimCtrlWnd::RowDeletion::Deleted
                                                                      : CPimCtrlWnd::RowDeletion::Kept;
    });
    // Refusals are gathered in a flag, so the message comes once after the run and not for each
    // row.
    if (refused)
        m_panel.ShowNoRightMessage();
}

bool PersonCommands::AddCategory()
{
    CClassInput dialog(CClassInput::Persons, false, &m_panel);
    dialog.m_nMaxLength = CClassTable::DefaultMaxLength;
    int key = -1;
    // Adds the category and keeps its key for the new row below; a negative key means it was not
    // added, and the dialog is told so.
    dialog.store = [&key](const QString& name) {
        key = PersonCategories::Table().Add(name);
        return key >= 0;
    };
    if (dialog.DoModal() != IDOK)
        return false;
    const int row = m_panel.m_list->AddItem();
    m_panel.m_list->SetItemDataInt(row, key);
    m_panel.m_list->SetItemText(row, 0, dialog.m_strName);
    m_panel.m_list->Refresh();
    // The row is found by its key after the refresh, so the selection does not depend on the
    // position AddItem returned.
    for (int r = 0; r < m_panel.m_list->GetItemCount(); ++r) {
        if (m_panel.m_list->GetItemDataInt(r) == key) {
            m_panel.m_list->SetCurSel(r);
            m_panel.m_list->EnsureCurSelVisible(false);
        }
    }
    m_panel.m_list->Refresh();
    return true;
}

bool PersonCommands::RenameCategory(int row)
{
    if (row < 0 || row >= m_panel.m_list->GetItemCount())
        return false;
    CClassInput dialog(CClassInput::Persons, true, &m_panel);
    dialog.m_nMaxLength = CClassTable::DefaultMaxLength;
    dialog.m_strName = m_panel.m_list->GetItemText(row, 0);
    dialog.m_nClassID = m_panel.m_list->GetItemDataInt(row);
    bool gone = false;
    // The id must be set in the dialog by now, as it is handed over here. The flag later tells a
    // category that vanished from a plain cancel.
    dialog.store = RenameAtOk(PersonCategories::Table(), dialog.m_nClassID, dialog, &gone);
    if (dialog.DoModal() != IDOK) {
        if (gone)
            DropGoneCategoryRow(PersonCategories::Table(), m_panel.m_list, row, dialog.m_nClassID);
        return false;
    }
    m_panel.m_list->SetItemText(row, 0, dialog.m_strName);
    m_panel.m_list->Refresh();
    return true;
}

void PersonCommands::DeleteCategories(const QList<int>& rows)
{
    if (!m_panel.ConfirmDelete(0))
        return;
    bool inUse = false;
    m_panel.DeleteRowsBottomUp(m_panel.m_list, rows, [&](int row) {
        // The category is deleted by the name in the list, not by its key. Only a real deletion
        // answers true; one still in use is remembered for a single message at the end.
        switch (PersonCategories::Delete(m_panel.m_list->GetItemText(row, 0))) {
        case PersonCategories::DeleteResult::Deleted:
            return true;
        case PersonCategories::DeleteResult::InUse:
            inUse = true;
            return false;
        case PersonCategories::DeleteResult::Failed:
            return false;
        }
        return false;
    });
    if (inUse)
        OwnMessageBoxId(593, 552, MB_ICONSTOP);
}
