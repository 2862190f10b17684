#pragma once
// What the address book's commands do to the persons and categories: adding, changing and
// deleting persons (in the table and on the card), adding, renaming and deleting categories,
// the search and the import of a spreadsheet. The panel shows the outcome.
#include <QList>

class CCtrlWndPerson;

class PersonCommands
{
public:
    explicit PersonCommands(CCtrlWndPerson& panel);
    static constexpr int PersonGoneText = 38010;

    bool AddPerson();
    bool EditPerson(int row);
    // A person changed through the dialog; the card shows the change.
    bool EditRecord(int addressNo);
    // The person the card shows; the card then shows the next person, else the previous one.
    void DeleteCardRecord();
    void DeletePersons(const QList<int>& rows);
    bool AddCategory();
    bool RenameCategory(int row);
    void DeleteCategories(const QList<int>& rows);
    // Command 709: the search dialog, then its rows.
    bool Find();
    // Persons from the first sheet of a spreadsheet; false when cancelled or refused.
    bool OnImportExcel();

private:
    using Panel = CCtrlWndPerson;

    CCtrlWndPerson& m_panel;
};
