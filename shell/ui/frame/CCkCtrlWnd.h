#pragma once
// The base of every module panel: what all of them share on top of the panel interface:
// per-user list layouts, the history step's parameters while the user goes back or forward,
// and the pane's group of category items.
#include "shell/CControlWnd.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class CListWnd;

class CCkCtrlWnd : public CControlWnd
{
    Q_OBJECT

public:
    // The message that category items send to their pane.
    static constexpr unsigned CategoryMessage = 0x400 + 149;
    // The category id of "所有类别".
    static constexpr int AllCategories = 255;

    CCkCtrlWnd();

    // The panel is built and drawn only off screen, then dropped; it saves nothing.
    void SetOffScreen() { m_offScreen = true; }

    // The panel's open routine: shows the view of the command; true when it opened a view.
    // historyNavigation says that the frame is reopening a step of the history.
    virtual bool OpenView(int command, bool historyNavigation);
    // Whether the view of the frame's current command is what the panel shows. A panel that
    // has put another view of its own in its place (the forecast table over its items) answers
    // false, so that choosing the command again brings that view back.
    virtual bool IsCommandViewShown(int) const { return true; }
    // Reloads the panel's list for one category.
    virtual void OnCategorySelected(int) {}
    // The ledger view a search result was found in (its toolbar follows that ledger); 0 for a
    // panel that shows no search result.
    virtual int LedgerCommand() const { return 0; }

    // The export command (769) writes the panel's current list under its title.
    static constexpr int ExportCommand = 769;
    bool OnCommand(int id) override;
    // The list the export command writes, null when the view shows none; and its title, the
    // view's title unless the panel says otherwise.
    virtual CListWnd* ExportedList() const { return nullptr; }
    virtual QString ExportTitle() const { return GetCommandTitle(CurrentCommand()); }
    // Row 1: every column's caption (hidden ones too), centred, its width in characters of
    // half the interface font's height.
    void FillExportColumns(CExcelWrapper* sheet, CListWnd* list) override;

    // Rebuilds the category group at a top-level position of the pane: one item per category
    // (by name), then "所有类别" marked current. An empty map removes the group.
    void FillCategoryNav(int position, const QMap<QString, int>& categories, int iconId);

    // The logged-on user's stored layout of a list, by its table id (the view command that
    // shows it). Nothing happens for a null list.
    void LoadListColumns(CListWnd* list, int tableId, bool redraw);
    // False when the settings file refused the layout. A panel drawn only off screen saves
    // none: the user never saw it to change it.
    bool SaveListColumns(CListWnd* list, int tableId);
    bool SaveHiddenColumns(CListWnd* list, int tableId);
    void LoadHiddenColumns(CListWnd* list, int tableId);
    // Command 776: the column display dialog over the list; after OK the list is redrawn and
    // its layout saved. True when the user confirmed.
    bool ShowDisplaySetting(CListWnd* list, int tableId);
    // Command 744: the sort dialog over the list's columns, preset with its sort; after OK the
    // list is sorted. True when the user confirmed.
    bool ShowSortDialog(CListWnd* list);
    // While the frame reopens a step of the history: the step's scroll position and
    // selection (a selection of -2 leaves the current row alone). Otherwise mode 1 scrolls
    // to the end of the list and other modes do nothing.
    void RestoreListPosition(int ignored, CListWnd* list, int mode);

    // While the frame reopens a step of the history: that step's parameters; else empty lists.
    QList<QString> GetHistoryTextList() const;
    QList<int> GetHistoryIntList() const;
    QList<QVariant> GetHistoryExtraList() const;
    // The history step being reopened, or null.
    const HistoryEntry* HistoryTarget() const;

protected:
    // The session's user; taken once, as a panel never outlives its session's start.
    int CurrentUser() const;
    void OnPaneMessage(const PaneItemMessage& message) override;
    // A category item was clicked: the category id and the group and item positions.
    void OnCategoryMessage(int categoryId, int groupPosition, int itemPosition);

private:
    // The person and settings database the panel's layouts are filed under: those of the
    // session that created it, also when it is deleted after a re-logon.
    mutable int m_sessionUser = -1;
    mutable int m_settingsDatabase = -1;
    bool m_offScreen = false;
};
