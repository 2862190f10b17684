/*
 * Shows memos, memo categories or a search result in one shared list, with the category navigation
 * beside the memos. OpenView sets the current command, which the other methods consult to decide
 * what they may load or change. Memos are read through the session's share filter, in the normal
 * list as well as in a search result, and deletion also checks the right to modify. Dialogs write
 * the records; ApplyMemo then brings the list up to date from the database.
 */
#include "CCtrlWndNoteBook.h"

#include "pim/ui/PimModule.h"

#include "pim/CClassTable.h"
#include "pim/MemoStore.h"
#include "pim/ui/CNoteBookInput.h"
#include "pim/ui/CSelectNoteBook.h"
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
    {CCtrlWndNoteBook::MemoView, "备忘录"},
    {CCtrlWndNoteBook::CategoryView, "备忘录类别"},
    {CCtrlWndNoteBook::SearchView, "备忘录查找结果"},
};

struct ColumnText
{
    const char* title;
    int width;
    CellKind::Type kind = CellKind::Text; // dates as "yyyy-MM-dd"
};
constexpr ColumnText Columns[] = {
    {"标题", 160}, {"类别", 90}, {"日期", 90, CellKind::Date}, {"重要性", 70}, {"内容", 320},
};
// Guards the number of columns only. The order must match the cells of MemoStore by hand, since
// both are addressed by the same index.
static_assert(std::size(Columns) == MemoStore::ColumnCount);

const QString CategoryCaption = QStringLiteral("备忘录类别");
const QString CategoryPrompt = QStringLiteral("请输入新的备忘录类别。");
const QString CategoryLabel = QStringLiteral("类    别");

// Loading, adding and renaming categories all get their table here, so they share one table name
// and one length limit.
CClassTable memoClasses()
{
    return CClassTable(QString::fromLatin1(MemoStore::ClassTable), CClassTable::DefaultMaxLength);
}
} // namespace

QString CCtrlWndNoteBook::ViewTitle(int view) const
{
    for (const ViewTitleText& t : Titles) {
        if (t.view == view)
            return QString::fromUtf8(t.title);
    }
    return QString();
}

QString CCtrlWndNoteBook::GetImportanceName(int important)
{
    return MemoStore::ImportanceName(important);
}

bool CCtrlWndNoteBook::OpenView(int command, bool historyNavigation)
{
    if (command != MemoView && command != CategoryView && command != SearchView)
        return false;
    // Comes before the current command is set: if no search can be taken, the old view remains the
    // current one.
    if (command == SearchView && !TakeSearch(historyNavigation))
        return false;
    SetCurrentCommand(command);

    AddNavigation(QStringLiteral("备忘录"), QStringLiteral("显示备忘录"), MemoView, NoteBookIcon,
                  QStringLiteral("备忘录分类"), CategoryView);
    RemoveItem(nullptr, InfoGroupPosition);
    // Both groups are dropped for every view. The memo view then rebuilds its navigation and the
    // search view its information, so nothing of the former view is left.
    RemoveItem(nullptr, CategoryNavPosition);
    if (command == CategoryView) {
        PrepareList(745, CategoryView);
        LoadCategories();
    } else {
        PrepareList(RecordListMenu, command);
        // Must precede RebuildCategoryNav, which would otherwise mark the category chosen earlier
        // while the list shows all memos.
        m_classFilter = 0;
        setupMemoColumns();
        LoadMemoList(0, 0);
        if (command == MemoView)
            RebuildCategoryNav();
        else
            ShowSearchInfo();
    }
    RestoreListPosition(command, List(), 0);
    List()->Refresh();
    Refresh();
    emit captionChanged();
    return true;
}

void CCtrlWndNoteBook::setupMemoColumns()
{
    CListWnd* list = List();
    list->SetColumnCount(MemoStore::ColumnCount, false, true);
    for (int c = 0; c < MemoStore::ColumnCount; ++c)
        list->SetColumn(c, Columns[c].width, QString::fromUtf8(Columns[c].title), ListColumn::Left, true,
                        Columns[c].kind);
    list->SetSort(true, 1, true);
    // The search result keeps a layout of its own.
    LoadListColumns(list, CurrentCommand(), false);
}

// Used for new and for existing rows. The memo number in the item data is what editing and
// deleting later read, so it is set together with the cells.
void CCtrlWndNoteBook::fillRow(int row, const MemoRecord& record)
{
    CListWnd* list = List();
    list->SetItemDataInt(row, record.noteBookNo);
    const QStringList cells = MemoStore::Cells(record);
    for (int c = 0; c < cells.size(); ++c)
        list->SetItemText(row, c, cells[c]);
}

// Rows are added after those present; a caller that wants a fresh list empties it first, as
// OnCategorySelected does.
int CCtrlWndNoteBook::LoadMemoList(int key, int category)
{
    CListWnd* list = List();
    if (!list || !isMemoList())
        return -1;
    // Goes into both queries below, so a search cannot list a memo that the normal list would hide
    // from this user.
    const QString filter = Session().ShareFilter(PimSession::NoteBook);
    CDBPack rs;
    if (CurrentCommand() == SearchView && key <= 0)
        rs.Open(MemoStore::WithShareFilter(SearchStatement(), filter));
    else
        rs.Open(MemoStore::Query(key, category, filter));
    int last = -1;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        last = list->AddItem();
        fillRow(last, MemoStore::Read(rs));
    }
    return last;
}

void CCtrlWndNoteBook::LoadCategories()
{
    CListWnd* list = List();
    list->SetColumnCount(1, false, true);
    list->SetColumn(0, 200, QStringLiteral("类别名称"));
    list->SetSort(true, 0, true);
    LoadListColumns(list, CategoryView, false);
    FillClassList(memoClasses(), list);
}

// Also runs while a memo dialog is open, through categoriesChanged. The dialog can be opened from
// a search result, which has no navigation, hence the test of the view.
void CCtrlWndNoteBook::RebuildCategoryNav()
{
    if (CurrentCommand() != MemoView)
        return;
    QMap<QString, int> categories;
    for (const ClassEntry& e : memoClasses().Load())
        categories.insert(e.Class, e.ClassID);
    FillCategoryNav(CategoryNavPosition, categories, CategoryIcon);
    if (m_classFilter > 0) {
        // Keep the chosen category marked after a rebuild.
        PaneItem* group = FindItem(nullptr, CategoryNavPosition);
        // Entries are counted from 1 in the map's order of names. With A as 7 and B as 4, a filter
        // of 4 marks position 2. If the chosen category is gone, none is marked.
        int position = 1;
        for (auto it = categories.cbegin(); it != categories.cend(); ++it, ++position) {
            if (it.value() == m_classFilter)
                SetCurrentItemById(group, position);
        }
    }
    Refresh();
}




void CCtrlWndNoteBook::OnCategorySelected(int classId)
{
    if (CurrentCommand() != MemoView)
        return;
    m_classFilter = classId == AllCategories ? 0 : classId;
    List()->DeleteAllItems();
    LoadMemoList(0, m_classFilter);
    List()->Refresh();
}



void CCtrlWndNoteBook::AddRecord()
{
    if (CurrentCommand() == CategoryView)
        AddCategory();
    else
        AddMemo();
}

void CCtrlWndNoteBook::EditRow(int row)
{
    if (CurrentCommand() == CategoryView)
        RenameCategory(row);
    else
        RunMemoDialog(row);
}

// A memo can be saved while the dialog is still open, and the signal lists it at once. The row
// argument of -1 is not used for new memos.
bool CCtrlWndNoteBook::AddMemo()
{
    CNoteBookInput dialog(Session(), this);
    connect(&dialog, &CNoteBookInput::memoSaved, this, [this](int key) { ApplyMemo(key, false, -1); });
    connect(&dialog, &CNoteBookInput::categoriesChanged, this, &CCtrlWndNoteBook::RebuildCategoryNav);
    if (dialog.DoModal() != IDOK)
        return false;
    ApplyMemo(dialog.m_nNoteBookNo, false, -1);
    return true;
}

bool CCtrlWndNoteBook::RunMemoDialog(int row)
{
    CListWnd* list = List();
    if (!list || row < 0 || row >= list->GetItemCount())
        return false;
    CNoteBookInput dialog(Session(), this);
    dialog.m_nNoteBookNo = list->GetItemDataInt(row);
    connect(&dialog, &CNoteBookInput::categoriesChanged, this, &CCtrlWndNoteBook::RebuildCategoryNav);
    const int result = dialog.DoModal();
    // Comes before the test of the result: a memo deleted meanwhile loses its row even when the
    // dialog was cancelled.
    if (dialog.RecordGone()) {
        list->DeleteItem(row);
        list->Refresh();
        return false;
    }
    if (result != IDOK)
        return false;
    ApplyMemo(dialog.m_nNoteBookNo, true, row);
    return true;
}

// Does nothing in the category view, whose item data are category numbers and not memo numbers.
void CCtrlWndNoteBook::ApplyMemo(int noteBookNo, bool existing, int row)
{
    CListWnd* list = List();
    if (!list || noteBookNo <= 0 || !isMemoList())
        return;
    if (existing) {
        MemoRecord record;
        if (row < 0 || row >= list->GetItemCount()
            || !MemoStore::Load(noteBookNo, Session().ShareFilter(PimSession::NoteBook), &record))
            return;
        // Refilled in place without asking for the category: a memo moved out of the chosen
        // category stays visible until the list is loaded again. If it could not be loaded, the
        // row keeps its old text.
        fillRow(row, record);
    } else if (CurrentCommand() != MemoView || LoadMemoList(noteBookNo, m_classFilter) < 0) {
        return; // a search result lists what matched; another category's memo is not shown
    }
    SelectRowByKey(noteBookNo);
}

bool CCtrlWndNoteBook::AddCategory()
{
    const ClassEntry entry = AddClassWithDialog(memoClasses(), CategoryCaption, CategoryPrompt, CategoryLabel, this);
    // A negative number means that no category was added, so the list stays as it is.
    if (entry.ClassID < 0)
        return false;
    CListWnd* list = List();
    const int row = list->AddItem();
    list->SetItemDataInt(row, entry.ClassID);
    list->SetItemText(row, 0, entry.Class);
    SelectRowByKey(entry.ClassID);
    return true;
}

bool CCtrlWndNoteBook::RenameCategory(int row)
{
    CListWnd* list = List();
    if (!list || row < 0 || row >= list->GetItemCount())
        return false;
    // Separates a category that has vanished from a cancelled dialog. Both come back as an empty
    // name, but only the first needs the list corrected.
    bool gone = false;
    const QString name = RenameClassWithDialog(memoClasses(), CategoryCaption, CategoryPrompt, CategoryLabel,
                                               list->GetItemText(row, 0), this, &gone);
    if (name.isEmpty()) {
        // Renamed by another member meanwhile, the row is not found by its name: show the names there are.
        if (gone && !DropGoneCategoryRow(memoClasses(), list, row, list->GetItemDataInt(row)))
            FillClassList(memoClasses(), list);
        return false;
    }
    list->SetItemText(row, 0, name);
    list->Refresh();
    return true;
}

void CCtrlWndNoteBook::DeleteRows(const QList<int>& rows)
{
    if (!ConfirmDelete(618))
        return;
    CListWnd* list = List();
    if (CurrentCommand() == CategoryView) {
        // Works from the last row upwards, so a removal does not shift the rows still waiting.
        DeleteRowsBottomUp(list, rows, [&](int row) { return MemoStore::DeleteCategory(list->GetItemDataInt(row)); });
        return;
    }
    const PimSession session = Session();
    const QString filter = session.ShareFilter(PimSession::NoteBook);
    bool refused = false;
    DeleteRecordRows(list, rows, MemoGoneText, [&](int row) {
        MemoRecord memo;
        const int noteBookNo = list->GetItemDataInt(row);
        // Loading fails for a memo that was deleted and for one that the filter hides. IsGone
        // tells them apart: only the deleted one is reported as gone, the other row is kept.
        if (!MemoStore::Load(noteBookNo, filter, &memo))
            return MemoStore::IsGone(noteBookNo) ? RowDeletion::Gone : RowDeletion::Kept;
        // The owner comes from the record just read, not from the list, so the right is judged by
        // the present data. A refusal affects this row alone and the others go on.
        if (!session.CanModify(memo.personNo, PimSession::NoteBook)) {
            refused = true;
            return RowDeletion::Kept;
        }
        return MemoStore::Delete(memo.noteBookNo) ? RowDeletion::Deleted : RowDeletion::Kept;
    });
    // Shown once after the whole selection, even if several memos were refused.
    if (refused)
        ShowNoRightMessage();
}

// Cancelling leaves the present view alone. The share filter is added when LoadMemoList runs the
// statement.
bool CCtrlWndNoteBook::Search()
{
    CSelectNoteBook dialog(Session(), this);
    if (dialog.DoModal() != IDOK)
        return false;
    OpenSearchResult(dialog.m_search.statement, dialog.m_search.description, SearchView);
    return true;
}
