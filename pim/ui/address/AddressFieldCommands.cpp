/*
 * Runs the add, rename, delete and move commands on a list whose row number is taken as the
 * field's display order. The same number indexes the user's stored column widths, so schema,
 * widths and rows have to change together. A command changes the schema first, and only when that
 * succeeds does it save the widths and touch the rows. Adding and renaming do their schema step
 * inside the dialog's store callback, while the dialog is still open. When a rename or move fails,
 * the stored definitions are read again to find out whether the field has gone.
 */
#include "AddressFieldCommands.h"

#include "pim/AddressFieldOrder.h"
#include "pim/ui/CAddressColInput.h"

#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/CListWnd.h"
#include "shell/ListLayoutStore.h"

#include <algorithm>

namespace {
constexpr int TableView = 33150;
constexpr int DefaultWidth = 100;
} // namespace

AddressFieldCommands::AddressFieldCommands(AddressSchema& schema, CListWnd* list, int user, QWidget* parent)
    : m_schema(schema), m_list(list), m_user(user), m_parent(parent)
{
}

QString AddressFieldCommands::KindText(const AddressField& field)
{
    return AddressSchema::IsReserved(field) ? QStringLiteral("系统保留") : QStringLiteral("用户定义");
}

void AddressFieldCommands::fillRow(int row, const AddressField& field)
{
    m_list->SetItemText(row, 0, field.DisplayName);
    m_list->SetItemText(row, 1, AddressSchema::GetColTypeName(field.ColType));
    m_list->SetItemText(row, 2, KindText(field));
}

// Loads the definitions only when the schema holds none, so fields just put in with SetFields are
// shown as they are, without another read.
void AddressFieldCommands::FillFieldList()
{
    if (m_schema.Fields().isEmpty())
        m_schema.LoadColumnDefinitions();
    m_list->ResetContent();
    m_list->SetColumnCount(3, false, true);
    m_list->SetColumn(0, 160, QStringLiteral("项目名称"));
    m_list->SetColumn(1, 100, QStringLiteral("数据类型"));
    m_list->SetColumn(2, 100, QStringLiteral("类型"));
    m_list->SetSort(false, 0, true); // the rows are the fields' order
    const int shown = m_schema.CountShownFields();
    for (int order = 0; order < shown; ++order) {
        const int index = m_schema.FindFieldByOrder(order);
        if (index >= 0)
            fillRow(m_list->AddItem(), m_schema.Fields()[index]);
    }
    m_list->Refresh();
}

// The fallback list has one entry of 100 per field shown at the moment, five entries for five
// fields. The commands call this before they change the schema, so the count still fits the old
// layout.
QList<int> AddressFieldCommands::loadWidths() const
{
    const ListLayoutStore store(m_user, TableView);
    return store.LoadWidths(QList<int>(m_schema.CountShownFields(), DefaultWidth));
}

// SaveWidths takes widths and hidden flags together, so the stored flags are read back and written
// again with the new widths. Columns without stored flags count as not hidden.
void AddressFieldCommands::saveWidths(const QList<int>& widths) const
{
    const ListLayoutStore store(m_user, TableView);
    store.SaveWidths(widths, store.LoadHidden(QList<bool>(widths.size(), false)));
}

bool AddressFieldCommands::AddColumn()
{
    CAddressColInput dialog(nullptr, m_schema.Fields(), m_parent);
    // Read while the schema still lacks the new field, because the store callback below adds it
    // before DoModal returns.
    QList<int> widths = loadWidths();
    // The field is added before the dialog closes, so that a refusal keeps what was typed.
    dialog.store = [this, &dialog](const QString& caption, int colType) {
        QString error;
        if (m_schema.AddUserColumn(caption, colType, &error))
            return true;
        OwnMessageBox(error, QString(), MB_ICONSTOP, &dialog);
        return false;
    };
    if (dialog.DoModal() != IDOK)
        return false;
    // Relies on AddUserColumn putting the new field at the end of the list. The reference holds
    // because nothing below changes the fields.
    const AddressField& added = m_schema.Fields().last();
    // With five widths and a new field at order 5, one entry is appended and index 5 exists. If
    // the stored list was already longer, the assignment after the loop replaces what stood at
    // that order.
    while (widths.size() <= added.DisplayOrder)
        widths.append(DefaultWidth);
    widths[added.DisplayOrder] = DefaultWidth;
    saveWidths(widths);
    const int row = m_list->AddItem();
    fillRow(row, added);
    m_list->SetCurSel(row);
    m_list->Refresh();
    m_list->EnsureCurSelVisible(false);
    return true;
}

bool AddressFieldCommands::EditColumn(int row)
{
    const int index = m_schema.FindFieldByOrder(row);
    if (index < 0)
        return false;
    // A copy, not a reference: the callback may replace the schema's whole field list while the
    // dialog and the callback still use this field.
    const AddressField field = m_schema.Fields()[index];
    CAddressColInput dialog(&field, m_schema.Fields(), m_parent);
    bool gone = false;
    // Renamed before the dialog closes: a refusal keeps the caption, a field gone ends the dialog.
    dialog.store = [this, &field, &dialog, &gone](const QString& caption, int) {
        // The category's caption is fixed wherever the program shows it: a new one is refused,
        // never taken and then lost.
        if (field.IsCategory()) {
            // An unchanged caption counts as success, so OK closes the dialog without a message.
            if (caption == field.DisplayName)
                return true;
            OwnMessageBoxId(CategoryRenameText, 552, MB_ICONINFORMATION, &dialog);
            return false;
        }
        if (m_schema.RenameField(field.ColName, caption))
            return true;
        // Reads the definitions into a separate schema to tell a deleted field from another
        // failure. A failed load proves nothing, so the field counts as gone only when the load
        // worked and its ColName is missing.
        AddressSchema stored;
        if (stored.LoadColumnDefinitions() && stored.FindFieldByColName(field.ColName) < 0) {
            gone = true;
            m_schema.SetFields(stored.Fields());
            // Ends the dialog with a result other than IDOK; the flag then tells this case from a
            // plain cancel.
            dialog.reject();
        }
        return false;
    };
    if (dialog.DoModal() != IDOK) {
        if (gone) {
            // Deleted by another member meanwhile: say so and show the fields as they are now.
            OwnMessageBoxId(38017, 552, MB_ICONINFORMATION, m_parent);
            FillFieldList();
        }
        return false;
    }
    // The type cannot change here, so only the caption column is written.
    m_list->SetItemText(row, 0, dialog.m_strCaption);
    m_list->Refresh();
    return true;
}

// Deletes row by row after one question for the whole selection. Reserved fields are skipped with
// a single message however many are selected, and the first failed delete ends the loop, leaving
// the earlier deletions in place.
void AddressFieldCommands::DeleteColumns(const QList<int>& rows)
{
    if (OwnMessageBoxId(559, 618, MB_YESNO | MB_ICONQUESTION, m_parent) != IDYES)
        return;
    QList<int> sorted = rows;
    // Goes from the highest row down, each row once, because a deletion shifts the rows behind it.
    // Rows 2, 4, 4 become 4, 2, and deleting 4 leaves row 2 where it was.
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    bool reservedShown = false;
    for (int row : sorted) {
        const int index = m_schema.FindFieldByOrder(row);
        if (index < 0)
            continue;
        if (AddressSchema::IsReserved(m_schema.Fields()[index])) {
            if (!reservedShown)
                OwnMessageBoxId(699, 552, MB_ICONINFORMATION, m_parent);
            reservedShown = true;
            continue;
        }
        // Loaded before the delete, while the count still includes this field, and saved after
        // each one, so a later failure leaves the widths matching the fields that remain.
        QList<int> widths = loadWidths();
        QString error;
        if (!m_schema.DeleteField(row, &error)) {
            OwnMessageBox(error, QString(), MB_ICONSTOP, m_parent);
            break;
        }
        if (row < widths.size())
            widths.removeAt(row);
        saveWidths(widths);
        m_list->DeleteItem(row);
    }
    m_list->Refresh();
}

// Works on copies of the fields and widths, so the schema can be put back when storing the new
// order fails. The widths are saved only after the order is stored.
void AddressFieldCommands::move(const QList<int>& rows, bool down)
{
    if (rows.isEmpty())
        return;
    AddressFieldList fields = m_schema.Fields();
    QList<int> widths = loadWidths();
    bool stopped = false;
    const QList<int> moved = down ? AddressFieldOrder::MoveDown(fields, widths, rows, &stopped)
                                  : AddressFieldOrder::MoveUp(fields, widths, rows, &stopped);
    if (moved.isEmpty())
        return;
    const AddressFieldList before = m_schema.Fields();
    m_schema.SetFields(fields);
    if (!m_schema.StoreFieldOrders()) {
        m_schema.SetFields(before);
        AddressSchema stored;
        if (!stored.LoadColumnDefinitions())
            return;
        for (const AddressField& f : before) {
            // Hidden fields and the category are left out of this test, so their absence from the
            // stored definitions is not taken for a deletion.
            if (f.IsShown() && !f.IsCategory() && stored.FindFieldByColName(f.ColName) < 0) {
                // Deleted by another member meanwhile: say so and show the fields as they are now.
                m_schema.SetFields(stored.Fields());
                OwnMessageBoxId(38017, 552, MB_ICONINFORMATION, m_parent);
                FillFieldList();
                return;
            }
        }
        return;
    }
    saveWidths(widths);
    // The rows the fields left and took show their new fields.
    for (int row : moved) {
        // The moved rows are the new positions: a field moved down from 2 to 3 gives row 3, and
        // row 2 now holds the field it passed.
        for (int r : {row, down ? row - 1 : row + 1}) {
            const int index = m_schema.FindFieldByOrder(r);
            if (index >= 0)
                fillRow(r, m_schema.Fields()[index]);
        }
    }
    // The check marks follow the fields to their new rows, so the same command can be repeated on
    // them. When the move reports that it stopped, the marks stay as they were.
    if (!stopped) {
        m_list->SetAllChecked(false);
        m_list->SetItemsChecked(moved, true);
    }
    m_list->Refresh();
}

void AddressFieldCommands::MoveFieldsDown(const QList<int>& rows)
{
    move(rows, true);
}

void AddressFieldCommands::MoveFieldsUp(const QList<int>& rows)
{
    move(rows, false);
}
