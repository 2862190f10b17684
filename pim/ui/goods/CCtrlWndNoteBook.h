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
    static constexpr int NoteBookIcon = 210;
    static constexpr int MemoGoneText = 38013;

    bool OpenView(int command, bool historyNavigation) override;
    QString ViewTitle(int view) const override;
    int SearchViewId() const override { return SearchView; }
    void OnCategorySelected(int classId) override;

    // Appends the memo rows the user may see (one memo for key > 0, one category for
    // category > 0; in the search view without a key, the search's rows); the last row
    // appended, -1 none.
    int LoadMemoList(int key, int category);
    void LoadCategories();
    static QString GetImportanceName(int important);
    int CategoryFilter() const { return m_classFilter; }

    // The operations behind the commands, for the frame and tests. Command 701 adds a
    // category in the category view, a memo elsewhere.
    void AddRecord() override;
    bool AddMemo();
    bool RunMemoDialog(int row);
    bool AddCategory();
    bool RenameCategory(int row);
    void EditRow(int row) override;
    void DeleteRows(const QList<int>& rows) override;
    bool Search() override;
    // A memo just written: shown in its row (existing) or appended (new), current, sorted in.
    void ApplyMemo(int noteBookNo, bool existing, int row);
    // The task pane's category navigation after the categories changed.
    void RebuildCategoryNav();

private:
    bool isMemoList() const { return CurrentCommand() == MemoView || CurrentCommand() == SearchView; }
    void setupMemoColumns();
    void fillRow(int row, const MemoRecord& record);

    int m_classFilter = 0;
};
