#pragma once
// The notebook's panel: the memos the user may see (33300), the memo categories (33301) and
// a search result (33302) in one list.
#include "pim/MemoRecord.h"
#include "pim/ui/CPimListPanel.h"

class CCtrlWndNoteBook : public CPimListPanel
{
    Q_OBJECT

public:
    enum View { MemoView = 33300, CategoryView = 33301, SearchView = 33302 };
    enum Command { FindCommand = 709 };
    static constexpr int NavigationPosition = 1;
    static constexpr int CategoryNavPosition = 3;
    static constexpr int NoteBookIcon = 210;
    static constexpr int CategoryIcon = 624;

    bool OpenView(int command, bool historyNavigation) override;
    void GetCaption(CaptionInfo* out) override;
    QString GetCommandTitle(int id) const override;
    QString ViewTitle(int view) const override;
    void SaveState(HistoryEntry* entry) override;
    void OnCategorySelected(int classId) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // Appends the memo rows the user may see (one memo for key > 0, one category for
    // category > 0; in the search view without a key, the search's rows); the last row
    // appended, -1 none.
    int LoadMemoList(int key, int category);
    void LoadCategories();
    static QString GetImportanceName(int important);
    int CategoryFilter() const { return m_classFilter; }

    // The operations behind the commands, for the frame and tests.
    bool AddMemo();
    bool RunMemoDialog(int row);
    bool AddCategory();
    bool RenameCategory(int row);
    void EditRow(int row);
    void DeleteRows(const QList<int>& rows);
    bool Search();
    // A memo just written: shown in its row (existing) or appended (new), current, sorted in.
    void ApplyMemo(int noteBookNo, bool existing, int row);
    // The task pane's category navigation after the categories changed.
    void RebuildCategoryNav();

protected:
    void OnRowActivated(int row) override { EditRow(row); }

private:
    bool isMemoList() const { return CurrentCommand() == MemoView || CurrentCommand() == SearchView; }
    void setupMemoColumns();
    void fillRow(int row, const MemoRecord& record);

    int m_classFilter = 0;
};
