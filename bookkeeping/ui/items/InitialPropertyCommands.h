#pragma once
// What the ledger panel does in its view of the opening property: the list becomes an editable
// grid over an InitialPropertyGrid, command 704 books the changed rows, and leaving the view with
// unsaved rows asks first.
#include "bookkeeping/InitialPropertyGrid.h"
#include "controls/lists/ListCellStyle.h"

#include <QObject>
#include <QString>

class CCtrlWndAccountEasy;
class CListWnd;
class CListWndEdit;
struct CommandState;

class InitialPropertyCommands : public QObject
{
    Q_OBJECT
public:
    static constexpr int SaveCommand = 704;
    static constexpr int UnsavedMessage = 527;
    static constexpr int UnsavedCaption = 528;

    explicit InitialPropertyCommands(CCtrlWndAccountEasy& panel);

    // The list's callbacks; they answer only while the panel shows the grid.
    void AttachList(CListWnd* list);
    // The panel shows the grid (not a search result of it).
    bool Active() const;
    const InitialPropertyGrid& Grid() const { return m_grid; }

    // After the ledger loaded the opening vouchers: the grid's rows, blank rows added, in the list.
    void FillInitialPropertyRows();
    // The task pane's note on what may be edited.
    void ShowHelp();

    bool GridCellEditable(int row, int column) const;
    const ListCellStyle* GetGridCellColour(int row, int column) const;
    void OnGridEditBegin(int row, int column, CListWndEdit* edit);
    int ValidateGridEdit(int row, int column, const QString& text);
    void OnGridCellEdited(int row, int column, const QString& text);

    // The income item of the opening entries; empty when none was chosen.
    QString ChooseInitialIncomeItem();
    // Command 704; false when nothing was stored (an edit refused, no counter item, a failure).
    bool SaveInitialProperty();
    // Before the view is left: true when it may be (saved, or the changes dropped).
    bool AskSaveInitialProperty();
    // Forgets the rows and their marks (a view switch, the panel's end).
    void ReleaseGrid();
    // The book was renumbered by someone else (the scheduled bookkeeping): the rows are loaded
    // anew and the changed ones keep their edits on their vouchers' new keys.
    void ReloadKeepingEdits();

    bool OnCommand(int id);
    bool OnUpdateCommand(int id, CommandState& state);

private:
    void showRows();
    int user() const;
    QString userName() const;

    CCtrlWndAccountEasy& m_panel;
    InitialPropertyGrid m_grid;
    ListCellStyle m_editableStyle;
    ListCellStyle m_changedStyle;
};
