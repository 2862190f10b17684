/*
 * Connects CNewClass to the category table: the dialog checks the name, and the table writes it
 * through the dialog's store function while the dialog is still open, so a refused write leaves
 * the user in the field. A category may vanish before or during a rename. An empty name from the
 * table is read as that case, and the gone flag carries it to the caller or to message 38016.
 */
#include "ClassTableDialogs.h"

#include "pim/ui/CNewClass.h"

#include "controls/lists/CListWnd.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"

namespace {
QSet<QString> namesOf(const QList<ClassEntry>& entries)
{
    QSet<QString> names;
    for (const ClassEntry& e : entries)
        names.insert(e.Class);
    return names;
}
} // namespace

ClassEntry AddClassWithDialog(const CClassTable& table, const QString& caption, const QString& prompt,
                              const QString& label, QWidget* parent)
{
    CNewClass dialog(caption, prompt, label, QString(), parent);
    dialog.m_nMaxLength = table.MaxLength();
    dialog.SetExistingNames(namesOf(table.Load()));
    int key = -1;
    // Capturing by reference works because the dialog, and with it this function, ends before key
    // and table do. A refused Add leaves key negative and the dialog open.
    dialog.store = [&table, &key](const QString& name) {
        key = table.Add(name);
        return key >= 0;
    };
    if (dialog.DoModal() != IDOK)
        return {};
    return ClassEntry{key, dialog.m_strName};
}

std::function<bool(const QString&)> RenameAtOk(const CClassTable& table, int classId, COwnDialog& dialog, bool* gone)
{
    // The table is copied, but the dialog and the flag are only referred to: both must outlive the
    // returned function, and gone must not be null.
    return [table, classId, &dialog, gone](const QString& name) {
        if (table.Rename(classId, name))
            return true;
        // Tells two failures apart: a category that still has its name was refused by the database
        // and can be tried again; one without a name no longer exists.
        if (table.GetName(classId).isEmpty()) {
            *gone = true;
            dialog.reject(); // nothing left to rename
        }
        return false;
    };
}

QString RenameClassWithDialog(const CClassTable& table, const QString& caption, const QString& prompt,
                              const QString& label, const QString& currentName, QWidget* parent, bool* gone)
{
    bool goneHere = false;
    // With a local flag in place of null, the code below can write it without a test. Comparing
    // with its address later shows whether the message is to be given here or by the caller.
    if (!gone)
        gone = &goneHere;
    const QList<ClassEntry> entries = table.Load();
    int key = -1;
    for (const ClassEntry& e : entries) {
        if (e.Class == currentName)
            key = e.ClassID; // the last of several alike, as the list shows them
    }
    if (key < 0) {
        *gone = true;
        if (gone == &goneHere)
            OwnMessageBoxId(38016, 552, MB_ICONINFORMATION, parent);
        return QString();
    }
    CNewClass dialog(caption, prompt, label, currentName, parent);
    dialog.m_nMaxLength = table.MaxLength();
    // The set includes the current name; CNewClass lets it pass because it is also the initial
    // name.
    dialog.SetExistingNames(namesOf(entries));
    dialog.store = RenameAtOk(table, key, dialog, gone);
    if (dialog.DoModal() == IDOK)
        return dialog.m_strName;
    // The store function ended the dialog with reject, which looks like a cancel; only the flag
    // tells them apart.
    if (*gone && gone == &goneHere)
        OwnMessageBoxId(38016, 552, MB_ICONINFORMATION, parent);
    return QString();
}

bool DropGoneCategoryRow(const CClassTable& table, CListWnd* list, int row, int classId)
{
    if (!table.GetName(classId).isEmpty())
        return false; // the database refused it and has said why
    OwnMessageBoxId(38016, 552, MB_ICONINFORMATION, list);
    list->DeleteItem(row);
    list->Refresh();
    return true;
}

void FillClassList(const CClassTable& table, CListWnd* list)
{
    const QList<ClassEntry> entries = table.Load();
    list->DeleteAllItems();
    for (const ClassEntry& e : entries) {
        const int row = list->AddItem();
        list->SetItemDataInt(row, e.ClassID);
        list->SetItemText(row, 0, e.Class);
    }
    // Only after the loop: Refresh sorts, and sorting between the calls above could leave row
    // pointing at another category.
    list->Refresh();
}
