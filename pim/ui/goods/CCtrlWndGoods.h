#pragma once
// The household goods' panel: the goods list (33250) with its totals in the task pane, the
// goods categories (33251) and a search result (33252) in one list.
#include "pim/GoodsStatistics.h"
#include "pim/ui/CPimListPanel.h"

class CCtrlWndGoods : public CPimListPanel
{
    Q_OBJECT

public:
    enum View { GoodsView = 33250, CategoryView = 33251, SearchView = 33252 };
    static constexpr int GoodsIcon = 188;
    static constexpr int GoodsGoneText = 38012;

    bool OpenView(int command, bool historyNavigation) override;
    QString ViewTitle(int view) const override;
    int SearchViewId() const override { return SearchView; }
    void OnCategorySelected(int classId) override;

    // Appends the goods rows (one item for key > 0, one category for category > 0; in the
    // search view without a key, the search's rows); the last row appended, -1 none.
    int LoadGoodsList(int key, int category);
    void LoadCategories();
    void UpdateStatistics();
    GoodsStatistics Statistics() const;
    // The category the goods list shows: 0 all.
    int CategoryFilter() const { return m_classFilter; }

    // The operations behind the commands, for the frame and tests. A new item is added
    // in every view (command 701); the goods list shows it.
    void AddRecord() override { AddGoods(); }
    bool AddGoods();
    bool EditGoods(int row);
    bool RenameCategory(int row);
    void EditRow(int row) override;
    void DeleteRows(const QList<int>& rows) override;
    bool Search() override;
    // An item saved by the input dialog: it is listed (when the view shows it) and current.
    void ShowSavedGoods(int goodsNo);

private:
    bool isGoodsList() const { return CurrentCommand() == GoodsView || CurrentCommand() == SearchView; }
    void setupGoodsColumns();
    void reloadGoods();
    void loadCategoryNav();

    int m_classFilter = 0;
};
