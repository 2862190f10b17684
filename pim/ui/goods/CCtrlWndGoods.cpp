/*
 * Shows goods, goods categories or a search result in one shared list and keeps the task pane in
 * step. OpenView sets the current command first, because the column setup, the row loading and the
 * totals all depend on it. Each row carries its database number as item data, and editing,
 * renaming and deleting start from that number. LoadGoodsList only appends, so a full reload has
 * to empty the list first, while a saved item is fetched alone by its key.
 */
#include "CCtrlWndGoods.h"
#include "foundation/db/Database.h"

#include "pim/ui/PimModule.h"

#include "pim/GoodsCategories.h"
#include "pim/GoodsStore.h"
#include "pim/ui/CClassInput.h"
#include "pim/ui/CGoodsInput.h"
#include "pim/ui/CSelectGoods.h"
#include "pim/ui/ClassTableDialogs.h"

#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/db/DBPack.h"

#include <QMap>

namespace {
struct ViewTitleText
{
    int view;
    const char* title;
};
constexpr ViewTitleText Titles[] = {
    {CCtrlWndGoods::GoodsView, "家庭物品"},
    {CCtrlWndGoods::CategoryView, "家庭物品类别"},
    {CCtrlWndGoods::SearchView, "家庭物品查找结果"},
};

struct ColumnText
{
    const char* title;
    int width;
    int align;
    CellKind::Type kind = CellKind::Text; // dates as "yyyy-MM-dd", the value with two places
};
constexpr ColumnText Columns[] = {
    {"物品名称", 120, ListColumn::Left},
    {"类别", 80, ListColumn::Left},
    {"购买日期", 90, ListColumn::Left, CellKind::Date},
    {"价值", 80, ListColumn::Right, CellKind::Number},
    {"经销商", 100, ListColumn::Left},
    {"购买地址", 140, ListColumn::Left},
    {"客服电话", 100, ListColumn::Left},
    {"发票", 50, ListColumn::Center},
    {"备注", 160, ListColumn::Left},
};
// Columns is indexed by GoodsStore's column numbers and must keep the order of the cells. This
// checks the count only; two swapped entries would still compile.
static_assert(std::size(Columns) == GoodsStore::ColumnCount);
} // namespace

QString CCtrlWndGoods::ViewTitle(int view) const
{
    for (const ViewTitleText& t : Titles) {
        if (t.view == view)
            return QString::fromUtf8(t.title);
    }
    return QString();
}

bool CCtrlWndGoods::OpenView(int command, bool historyNavigation)
{
    if (command != GoodsView && command != CategoryView && command != SearchView)
        return false;
    // Tested before the current command changes, so when there is no search to show the panel
    // keeps its present view.
    if (command == SearchView && !TakeSearch(historyNavigation))
        return false;
    SetCurrentCommand(command);

    AddNavigation(QStringLiteral("家庭物品"), QStringLiteral("显示家庭物品"), GoodsView, GoodsIcon,
                  QStringLiteral("家庭物品分类"), CategoryView);
    // The category view has no totals, so the group of the view before must go. For the other two
    // views LoadGoodsList sets it up again.
    RemoveItem(nullptr, InfoGroupPosition);
    if (command == CategoryView) {
        RemoveItem(nullptr, CategoryNavPosition);
        PrepareList(745, CategoryView);
        LoadCategories();
    } else {
        PrepareList(RecordListMenu, command);
        // The list is loaded with all categories below, and the filter must agree with it, or
        // later additions would be tested against a category no longer chosen.
        m_classFilter = 0;
        setupGoodsColumns();
        LoadGoodsList(0, 0);
        if (command == GoodsView)
            loadCategoryNav();
        else
            RemoveItem(nullptr, CategoryNavPosition);
    }
    RestoreListPosition(command, List(), 0);
    List()->Refresh();
    Refresh();
    emit captionChanged();
    return true;
}

void CCtrlWndGoods::setupGoodsColumns()
{
    CListWnd* list = List();
    list->SetColumnCount(GoodsStore::ColumnCount, false, true);
    for (int c = 0; c < GoodsStore::ColumnCount; ++c)
        list->SetColumn(c, Columns[c].width, QString::fromUtf8(Columns[c].title), Columns[c].align, true,
                        Columns[c].kind == CellKind::Number ? CellKind::Amount() : CellKind(Columns[c].kind));
    list->SetSort(true, 1, true);
    // The search result keeps a layout of its own.
    LoadListColumns(list, CurrentCommand(), false);
}

// Appends without clearing, which ShowSavedGoods and EditGoods rely on to add a single row.
int CCtrlWndGoods::LoadGoodsList(int key, int category)
{
    CListWnd* list = List();
    if (!list || !isGoodsList())
        return -1;
    CDBPack rs;
    // A key takes precedence over the search. EditGoods can thus read back an item in the search
    // view even if it no longer meets the conditions.
    if (CurrentCommand() == SearchView && key <= 0)
        rs.Open(SearchStatement());
    else
        rs.Open(GoodsStore::Query(key, category));
    // Stays -1 when the query gives no row. Three items read into an empty list return 2, the
    // index of the last.
    int last = -1;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const GoodsRecord record = GoodsStore::Read(rs);
        last = list->AddItem();
        list->SetItemData(last, QString::number(record.goodsNo));
        const QStringList cells = GoodsStore::Cells(record);
        for (int c = 0; c < cells.size(); ++c)
            list->SetItemText(last, c, cells[c]);
    }
    UpdateStatistics();
    return last;
}

// Counts the rows in the list and not the database, so the totals follow the category filter or
// the search. The value comes from the text of the cash column.
GoodsStatistics CCtrlWndGoods::Statistics() const
{
    QList<GoodsStatistics::Row> rows;
    if (CListWnd* list = List()) {
        for (int r = 0; r < list->GetItemCount(); ++r)
            rows.append({list->GetItemData(r), list->GetItemText(r, GoodsStore::CashCol)});
    }
    return GoodsStatistics::Of(rows);
}

void CCtrlWndGoods::UpdateStatistics()
{
    const GoodsStatistics s = Statistics();
    if (CurrentCommand() == SearchView) {
        SetInfoGroup(QStringLiteral("说明"), {{1, QStringLiteral("查找条件：%1").arg(SearchDescription())},
                                              {5, s.CountLine()}, {6, s.ValueLine()}});
    } else {
        SetInfoGroup(QStringLiteral("家庭物品统计"), {{5, s.CountLine()}, {6, s.ValueLine()}});
    }
}

void CCtrlWndGoods::reloadGoods()
{
    List()->DeleteAllItems();
    LoadGoodsList(0, CurrentCommand() == GoodsView ? m_classFilter : 0);
    List()->Refresh();
}

void CCtrlWndGoods::loadCategoryNav()
{
    // The map puts the categories in order of name. Of two entries with the same name only the
    // later one would remain.
    QMap<QString, int> categories;
    for (const ClassEntry& e : GoodsCategories::Load())
        categories.insert(e.Class, e.ClassID);
    FillCategoryNav(CategoryNavPosition, categories, CategoryIcon);
}

void CCtrlWndGoods::LoadCategories()
{
    CListWnd* list = List();
    list->SetColumnCount(1, false, true);
    list->SetColumn(0, 200, QStringLiteral("类别名称"));
    list->SetSort(true, 0, true);
    LoadListColumns(list, CategoryView, false);
    list->DeleteAllItems();
    for (const ClassEntry& e : GoodsCategories::Load()) {
        const int row = list->AddItem();
        list->SetItemData(row, QString::number(e.ClassID));
        list->SetItemText(row, 0, e.Class);
    }
    list->Refresh();
}




void CCtrlWndGoods::OnCategorySelected(int classId)
{
    if (CurrentCommand() != GoodsView)
        return;
    // The filter uses 0 for all categories, the value that LoadGoodsList takes as no restriction.
    m_classFilter = classId == AllCategories ? 0 : classId;
    reloadGoods();
}



void CCtrlWndGoods::EditRow(int row)
{
    if (CurrentCommand() == CategoryView)
        RenameCategory(row);
    else
        EditGoods(row);
}

// goodsSaved lists an item while the dialog is still open. Cancelling afterwards returns false but
// does not take such rows out again.
bool CCtrlWndGoods::AddGoods()
{
    CGoodsInput dialog(this);
    connect(&dialog, &CGoodsInput::goodsSaved, this, &CCtrlWndGoods::ShowSavedGoods);
    if (dialog.DoModal() != IDOK)
        return false;
    ShowSavedGoods(dialog.m_nGoodsNo);
    return true;
}

void CCtrlWndGoods::ShowSavedGoods(int goodsNo)
{
    // Only the goods list takes new items: a search result lists what matched.
    if (CurrentCommand() != GoodsView || goodsNo <= 0)
        return;
    // The filter applies to the new item too: with category 3 chosen, an item of category 5 gives
    // -1 and the current row stays.
    if (LoadGoodsList(goodsNo, m_classFilter) >= 0)
        SelectRowByKey(goodsNo);
}

bool CCtrlWndGoods::EditGoods(int row)
{
    CListWnd* list = List();
    if (!list || row < 0 || row >= list->GetItemCount())
        return false;
    const int goodsNo = list->GetItemData(row).toInt();
    CGoodsInput dialog(this);
    dialog.m_nGoodsNo = goodsNo;
    const int result = dialog.DoModal();
    // Looked at before the result, because a vanished record must leave the list however the
    // dialog was closed.
    if (dialog.RecordGone()) {
        list->DeleteItem(row);
        list->Refresh();
        UpdateStatistics();
        return false;
    }
    if (result != IDOK)
        return false;
    // The row is read again at the end of the list, then sorted into place.
    list->DeleteItem(row);
    // With a category chosen, an item just moved to another category is not read back and so
    // leaves the list. In a search result it is read by its key alone and stays.
    LoadGoodsList(goodsNo, CurrentCommand() == GoodsView ? m_classFilter : 0);
    SelectRowByKey(goodsNo);
    UpdateStatistics();
    return true;
}

bool CCtrlWndGoods::RenameCategory(int row)
{
    CListWnd* list = List();
    if (!list || row < 0 || row >= list->GetItemCount())
        return false;
    CClassInput dialog(CClassInput::Goods, true, this);
    dialog.m_nMaxLength = CClassTable::DefaultMaxLength;
    dialog.m_strName = list->GetItemText(row, 0);
    dialog.m_nClassID = list->GetItemData(row).toInt();
    // Filled in by the store callback while the dialog runs. It tells a plain cancel, which
    // changes nothing, from a category that no longer exists.
    bool gone = false;
    dialog.store = RenameAtOk(GoodsCategories::Table(), dialog.m_nClassID, dialog, &gone);
    if (dialog.DoModal() != IDOK) {
        if (gone)
            DropGoneCategoryRow(GoodsCategories::Table(), list, row, dialog.m_nClassID);
        return false;
    }
    list->SetItemText(row, 0, dialog.m_strName);
    list->Refresh();
    return true;
}

void CCtrlWndGoods::DeleteRows(const QList<int>& rows)
{
    if (!ConfirmDelete(618))
        return;
    const bool categories = CurrentCommand() == CategoryView;
    if (categories) {
        // Rows go from the bottom up so that the indexes still to come stay valid: removing row 4
        // first does not shift row 2.
        DeleteRowsBottomUp(List(), rows, [&](int row) { return GoodsCategories::Delete(List()->GetItemData(row).toInt()); });
        return;
    }
    // The callback reports the outcome for each row, and a failed deletion keeps its row.
    // ChangedRowCount refers to the deletion just made, so no other statement may come between the
    // two.
    DeleteRecordRows(List(), rows, GoodsGoneText, [&](int row) {
        if (!GoodsStore::Delete(List()->GetItemData(row).toInt()))
            return RowDeletion::Kept;
        // No row went: another copy of the program deleted it before.
        return ChangedRowCount() == 0 ? RowDeletion::Gone : RowDeletion::Deleted;
    });
    // The totals are taken from the rows, so they are renewed only after the deleted ones have
    // left the list.
    UpdateStatistics();
}

// The dialog only supplies the statement and its description. The rows are read when the search
// view opens, and the description appears in the task pane.
bool CCtrlWndGoods::Search()
{
    CSelectGoods dialog(this);
    if (dialog.DoModal() != IDOK)
        return false;
    OpenSearchResult(dialog.m_search.statement, dialog.m_search.description, SearchView);
    return true;
}
