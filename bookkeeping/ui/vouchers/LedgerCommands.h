#pragma once
// What the ledger panel does on its commands: new entries and changes through the entry dialog,
// deletion, audit and its cancellation, the entry search, the entry shown read-only, the list's display settings
// and the related detail tables of the current row. The list is changed in place through a
// LedgerEditor; only an entry outside the loaded range reloads it.
#include "bookkeeping/LedgerEditor.h"

#include <QList>
#include <QObject>
#include <QString>

class CChargeUp;
class CCtrlWndAccountEasy;
class CListWnd;
struct CommandState;
struct PaneItemMessage;

class LedgerCommands : public QObject
{
    Q_OBJECT
public:
    enum Command : int {
        NewEntryCommand = 701,
        ChangeCheckedCommand = 702,
        DeleteCheckedCommand = 703,
        SearchCommand = 709,
        AuditCheckedCommand = 710,
        UnauditCheckedCommand = 712,
        ShowEntryCommand = 715,
        PlansCommand = 771,
        DisplaySettingsCommand = 776,
        CreditCardsCommand = 779,
        ChangeCommand = 32887,
        DeleteCommand = 32888,
        AuditCommand = 32890,
        UnauditCommand = 32891,
    };
    static constexpr unsigned ContextMenu = 734;
    // The related detail tables' links pass this message on to the frame.
    static constexpr unsigned ItemLinkMessage = 0x400 + 177;
    static constexpr int RelatedTablesIcon = 624;

    explicit LedgerCommands(CCtrlWndAccountEasy& panel);

    // The list's context menu, double click and current row.
    void AttachList(CListWnd* list);
    bool OnCommand(int id);
    bool OnUpdateCommand(int id, CommandState& state);
    bool OnPaneMessage(const PaneItemMessage& message);

    void NewEntry();
    void EditEntry(int row);
    // Stores the entry of a dialog (new, or the change of a row) and shows it in the list;
    // false, after telling the user, when it was not stored.
    bool SaveEntry(CChargeUp& dialog, bool edit, int row);
    void DeleteEntries(const QList<int>& rows);
    void AuditEntries(const QList<int>& rows, bool audit);
    void ShowEntryReadOnly(int row);
    void ShowRelatedTables();
    // Command 709: the entry search dialog for the view searched, then its result.
    void FindEntries();

    // Registers the context menu's entries.
    static void RegisterMenu();

private:
    bool entryView() const;
    // The model's row of a list row (the list keeps the model's order and keys).
    int modelRow(int listRow) const;
    LedgerEditor editor();
    // Shows the model's rows; with the rows the list shows, only the rows that changed.
    void showRows(int currentRow, const QList<LedgerRow>* shown = nullptr);
    // Whether the pane shows the related tables of these lines already (with no lines: none).
    bool showsRelatedTables(const QList<VoucherLine>* lines) const;
    // The right-clicked row, or message 238 and -1.
    int rightClickRow() const;
    // Whether every entry row still shows the voucher under its key; otherwise says so, reloads
    // the list and returns false.
    bool rowsStillCurrent(const QList<int>& listRows);
    int user() const;
    QString userName() const;
    bool systemSet() const;
    void prepareDialog(CChargeUp& dialog) const;

    CCtrlWndAccountEasy& m_panel;
};
