#pragma once
// "表格显示设置": which columns of a grid list are shown. Hidden columns at the left, shown
// ones at the right, both in column order; columns marked "* " must stay shown. IDOK has
// written the columns' visible flags; IDCANCEL leaves them as they were.
#include "controls/dialogs/OwnDialog.h"
#include "shell/ColumnDisplayModel.h"

#include <functional>

class CButtonST;
class QListWidget;

class CDisplaySetting : public COwnDialog
{
    Q_OBJECT

public:
    static constexpr int HiddenListId = 1078;
    static constexpr int ShownListId = 1079;
    static constexpr int RemoveId = 788;
    static constexpr int RemoveAllId = 789;
    static constexpr int AddId = 790;
    static constexpr int AddAllId = 791;

    // The caller keeps the column records.
    CDisplaySetting(ListColumn* columns, int count, QWidget* parent = nullptr);

    QListWidget* HiddenList() const { return m_hiddenList; }
    QListWidget* ShownList() const { return m_shownList; }
    const ColumnDisplayModel& model() const { return m_model; }

    // Run at OK after the columns' flags are written: stores the layout; false keeps the dialog
    // open (the hook has said why) with the flags as they were.
    std::function<bool()> store;

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void OnAdd();
    void OnRemove();
    void OnAddAll();
    void OnRemoveAll();
    // Refills both boxes; the entry of `selected` in `target` becomes the selection there.
    void fill(QListWidget* target = nullptr, int selected = -1);
    // The column of the box's selected entry, or -1 after message 565.
    int selectedColumn(QListWidget* box) const;

    ListColumn* m_columns;
    int m_count;
    ColumnDisplayModel m_model;
    QListWidget* m_hiddenList;
    QListWidget* m_shownList;
    CButtonST* m_ok;
    CButtonST* m_cancel;
    CButtonST* m_add;
    CButtonST* m_addAll;
    CButtonST* m_remove;
    CButtonST* m_removeAll;
};
