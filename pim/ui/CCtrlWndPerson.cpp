/*
 * Runs the address book panel, where one list widget serves the person table, the search result
 * and the categories. OpenView saves the old column layout, switches the command, and has the list
 * emptied and refilled for the new view. The columns of the person views come from the definitions
 * in m_schema, which are loaded on opening. Commands and double clicks look at the current view to
 * decide between persons and categories. Rows are tied to records by the key in their item data,
 * because sorting can move them.
 */
#include "CCtrlWndPerson.h"

#include "pim/AddressTable.h"
#include "pim/PersonCategories.h"
#include "pim/ui/CAddressInput.h"
#include "pim/ui/CClassInput.h"
#include "pim/ui/ClassTableDialogs.h"

#include "controls/lists/CListWnd.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "shell/HistoryEntry.h"
#include "shell/ListLayoutStore.h"

#include <QMap>

namespace {
constexpr int DefaultColumnWidth = 100;
constexpr int DateColumnWidth = 140;
constexpr int ContentId = 100;

struct ViewTexts
{
    int view;
    const char* caption;
    const char* title;
    const char* printTitle;
};
// The texts are narrow literals, so each use converts them with fromUtf8.
constexpr ViewTexts Texts[] = {
    {CCtrlWndPerson::TableView, "通讯录 - 表格显示", "表格显示通讯录", "通 讯 录"},
    {CCtrlWndPerson::CardView, "通讯录 - 分页显示", "分页显示通讯录", ""},
    {CCtrlWndPerson::FieldView, "通讯信息管理", "通讯信息管理", "通讯录项目"},
    {CCtrlWndPerson::CategoryView, "通讯录分类", "通讯录分类", "通讯录分类"},
    {CCtrlWndPerson::SearchView, "通讯录 - 查找结果", "通讯录查找结果", "通讯录查找结果"},
};

// Gives nullptr for a command that is not in the table; callers have to check.
const ViewTexts* textsOf(int view)
{
    for (const ViewTexts& t : Texts) {
        if (t.view == view)
            return &t;
    }
    return nullptr;
}
} // namespace

CCtrlWndPerson::CCtrlWndPerson() = default;

// Keeps the widths of the view that is open at the end, which no further OpenView would save.
CCtrlWndPerson::~CCtrlWndPerson()
{
    SaveLayout();
}

bool CCtrlWndPerson::isTable() const
{
    return CurrentCommand() == TableView || CurrentCommand() == SearchView;
}

QList<AddressField> CCtrlWndPerson::shownFields() const
{
    QList<AddressField> shown;
    for (const AddressField& f : m_schema.Fields()) {
        if (f.IsShown())
            shown.append(f);
    }
    // m_schema need not hold the fields in display order, so a copy is sorted: orders 2, 0, 1 come
    // out as 0, 1, 2.
    std::sort(shown.begin(), shown.end(),
              [](const AddressField& a, const AddressField& b) { return a.DisplayOrder < b.DisplayOrder; });
    return shown;
}

bool CCtrlWndPerson::OpenView(int command, bool historyNavigation)
{
    if (command != TableView && command != CategoryView && command != SearchView)
        return false; // the card and the field management are not part of this panel yet
    // Going back to a search needs its statement first. This runs before anything is changed, so a
    // failure leaves the present view as it was.
    if (command == SearchView && historyNavigation && !RestoreSearchFromHistory())
        return false;
    // Has to come before ShowView, which empties the list and sets m_layoutView to the new view;
    // later, the old widths would be lost.
    SaveLayout();
    SetCurrentCommand(command);
    // Loaded once; after a failure the flag stays false and the next OpenView tries again.
    if (!m_schemaLoaded)
        m_schemaLoaded = m_schema.LoadColumnDefinitions();
    ShowView();

    PaneItem* group = AddItem(nullptr, 1, QStringLiteral("通讯录"), 0);
    AddItem(group, 1, QStringLiteral("表格显示通讯录"), TableView, 231);
    AddItem(group, 2, QStringLiteral("人员类别"), CategoryView, CategoryIcon);
    if (command == CategoryView) {
        // The category view lists the categories themselves, so their navigation group is taken
        // away; RefreshTable brings it back for the person views.
        RemoveItem(nullptr, CategoryNavPosition);
        LoadCategoryList();
    } else {
        m_classFilter = 0;
        RefreshTable(0);
    }
    // Only the category layout is loaded here, as RefreshTable has already loaded the one of the
    // person views.
    if (command == CategoryView)
        LoadListColumns(m_list, CategoryView, true);
    RestoreListPosition(TableView, m_list, 0);
    m_list->Refresh();
    Refresh();
    emit captionChanged();
    return true;
}

void CCtrlWndPerson::ShowView()
{
    // The list is created at the first opening and reused by later views.
    if (!m_list) {
        m_list = new CListWnd;
        m_list->setObjectName(QString::number(ContentId));
        m_list->SetBorderStyle(5);
        m_list->SetWheelRelay(true);
        // Connected once for all views, so the view is looked up at the moment of the click.
        connect(m_list, &CListWnd::rowDoubleClicked, this, [this](int row) {
            if (CurrentCommand() == CategoryView)
                RenameCategory(row);
            else
                EditPerson(row);
        });
        SetContentWindows(m_list);
    }
    m_list->ResetContent();
    m_list->SetMenu(CurrentCommand() == CategoryView ? 745 : 742);
    // A search result shares the table's layout: widths changed in one hold for the other.
    m_layoutView = CurrentCommand() == SearchView ? TableView : CurrentCommand();
}

void CCtrlWndPerson::SetupTableColumns()
{
    const QList<AddressField> shown = shownFields();
    m_list->ResetContent();
    m_list->SetColumnCount(int(shown.size()), false, true);
    for (const AddressField& f : shown) {
        // Wide enough for a lunar date ("一九八二年八月十五").
        const int width = f.ColType == AddressField::DateType ? DateColumnWidth : DefaultColumnWidth;
        // The column index is DisplayOrder, not the position in this loop, so the shown fields'
        // orders must lie between 0 and shown.size() - 1. FillTableRow addresses its cells the
        // same way.
        m_list->SetColumn(f.DisplayOrder, width, f.DisplayName);
    }
    m_list->SetSort(true, 1, true);
}

// Rebuilds columns, rows and category navigation for one category, 0 meaning all. Does nothing in
// the category view or before the list exists.
void CCtrlWndPerson::RefreshTable(int classId)
{
    if (!m_list || !isTable())
        return;
    m_classFilter = classId;
    SetupTableColumns();
    const QString filter = Session().ShareFilter(PimSession::AddressBook);
    // A search brings its own statement, so the category does not narrow it.
    LoadTable(CurrentCommand() == SearchView ? SearchStatement() : AddressTable::Query(classId, filter));
    LoadCategoryNav();
    // Comes last because the stored widths need the columns that SetupTableColumns has just made.
    LoadListColumns(m_list, TableView, true);
}

// The query has to deliver Address_No and the columns of the shown fields, since FillTableRow
// reads them from each row.
void CCtrlWndPerson::LoadTable(const SqlStatement& query)
{
    m_list->DeleteAllItems();
    CDBPack rs;
    rs.Open(query);
    for (; !rs.IsEOF(); rs.MoveNext())
        FillTableRow(m_list->AddItem(), rs);
    m_list->Refresh();
}

void CCtrlWndPerson::FillTableRow(int row, const CDBPack& rs)
{
    m_list->SetItemDataInt(row, int(rs.GetLong("Address_No"))); // reads as its decimal digits
    for (const AddressField& f : m_schema.Fields()) {
        if (f.IsShown())
            m_list->SetItemText(row, f.DisplayOrder, AddressTable::CellText(f, rs));
    }
}

void CCtrlWndPerson::LoadCategoryNav()
{
    // The map orders the categories by name, and the positions counted below rely on that order.
    QMap<QString, int> categories;
    for (const ClassEntry& e : PersonCategories::Table().Load())
        categories.insert(e.Class, e.ClassID);
    FillCategoryNav(CategoryNavPosition, categories, CategoryIcon);
    if (m_classFilter > 0) {
        // Keep the chosen category marked after a reload.
        PaneItem* group = FindItem(nullptr, CategoryNavPosition);
        // Positions start at 1: if the filter is the key of the second name in the map, item 2 is
        // marked.
        int position = 1;
        for (auto it = categories.cbegin(); it != categories.cend(); ++it, ++position) {
            if (it.value() == m_classFilter)
                SetCurrentItemById(group, position);
        }
    }
    Refresh();
}

void CCtrlWndPerson::LoadCategoryList()
{
    m_list->ResetContent();
    m_list->SetColumnCount(1, false, true);
    m_list->SetColumn(0, 200, QStringLiteral("类别名称"));
    m_list->SetSort(true, 0, true);
    FillClassList(PersonCategories::Table(), m_list);
}

bool CCtrlWndPerson::AddUserColumn(const QString& displayName, int colType, QString* error)
{
    // When this fails, the stored layout is left untouched.
    if (!m_schema.AddUserColumn(displayName, colType, error))
        return false;
    // Counted after the field was added, so the default lists below already have an entry for the
    // new column.
    const int shown = m_schema.CountShownFields();
    const ListLayoutStore store(CurrentUser(), TableView);
    QList<int> widths = store.LoadWidths(QList<int>(shown, DefaultColumnWidth));
    // DisplayOrder serves as index, so it must be smaller than the number of widths: with nine
    // shown fields, the highest order is 8.
    widths[m_schema.Fields().last().DisplayOrder] = DefaultColumnWidth;
    store.SaveWidths(widths, store.LoadHidden(QList<bool>(shown, false)));
    return true;
}

void CCtrlWndPerson::SaveLayout()
{
    // Skips the cases without a layout to keep: no list yet, no view opened yet, or a list without
    // columns.
    if (m_list && m_layoutView != 0 && m_list->GetColumnCount() > 0)
        SaveListColumns(m_list, m_layoutView);
}

void CCtrlWndPerson::GetCaption(CaptionInfo* out)
{
    if (const ViewTexts* t = textsOf(CurrentCommand()))
        out->title = QString::fromUtf8(t->caption);
}

QString CCtrlWndPerson::GetCommandTitle(int id) const
{
    // The id may be any view's command, not only the current one; an unknown id gives an empty
    // title.
    const ViewTexts* t = textsOf(id);
    if (!t)
        return QString();
    QString title = QString::fromUtf8(t->title);
    if (id == SearchView)
        title += QStringLiteral(" - ") + SearchDescription();
    return title;
}

void CCtrlWndPerson::SaveState(HistoryEntry* entry)
{
    SaveCommonState(entry);
    if (!m_list)
        return;
    SaveListPosition(m_list, true, &entry->x, &entry->y, &entry->selection);
    if (CurrentCommand() == SearchView)
        SaveSearchState(entry);
}

void CCtrlWndPerson::GetColors(COLORREF* back, COLORREF* header) const
{
    if (!m_list)
        return;
    // Either pointer may be null when only one colour is wanted. Without a list, neither target is
    // written.
    if (back)
        *back = m_list->GetBkColor();
    if (header)
        *header = m_list->GetHeaderColor();
}

void CCtrlWndPerson::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    if (!m_list)
        return;
    int flag = 0;
    // SetBkColor takes the flag along with the colour, so the present flag is read first and
    // handed back unchanged.
    m_list->GetBkColor(&flag, nullptr);
    m_list->SetBkColor(flag, back);
    m_list->SetHeaderColor(header);
    if (redraw)
        m_list->Refresh();
}

void CCtrlWndPerson::SetScrollBarColor(COLORREF colour)
{
    if (!m_list)
        return;
    m_list->SetScrollBarColor(colour);
    m_list->Refresh();
}

QFont CCtrlWndPerson::ApplyFont(const QFont& font)
{
    const QFont previous = m_font;
    // Stored in the member first because the list is given a pointer, and the parameter may not
    // outlive this call.
    m_font = font;
    if (m_list) {
        m_list->SetFont(&m_font);
        m_list->Refresh();
    }
    return previous;
}

void CCtrlWndPerson::OnCategorySelected(int classId)
{
    // A search result and the category list are not narrowed by the navigation.
    if (CurrentCommand() != TableView)
        return;
    // AllCategories is the navigation's own mark; the query expects 0 for no category condition.
    RefreshTable(classId == AllCategories ? 0 : classId);
}

CListWnd* CCtrlWndPerson::GetPrintList() const
{
    // Printing and the state of the print and export commands depend on this pointer; it is also
    // null before the first view is opened.
    return CurrentCommand() == CardView ? nullptr : m_list.data();
}

QString CCtrlWndPerson::GetPrintTitle() const
{
    const ViewTexts* t = textsOf(CurrentCommand());
    return t ? QString::fromUtf8(t->printTitle) : QString();
}

QString CCtrlWndPerson::GetPrintSubHeader() const
{
    // Only a search result has a sub-header: its condition and the number of persons found.
    if (CurrentCommand() != SearchView || !m_list)
        return QString();
    return QStringLiteral("查找条件：%1\n查找结果：找到%2个人的资料").arg(SearchDescription()).arg(m_list->GetItemCount());
}

int CCtrlWndPerson::GetPrintColumns(std::vector<PrintColumn>* columns)
{
    CListWnd* list = GetPrintList();
    return list ? ListPrintColumns(list, columns) : 0;
}

void CCtrlWndPerson::PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                                  std::vector<PrintColumn>* columns)
{
    if (CListWnd* list = GetPrintList())
        PrintList(dc, fromPage, toPage, page, columns, GetPrintTitle(), list);
}

void CCtrlWndPerson::PrintSubHeader(PrintSurface* dc, TwipRect* area, int, bool draw)
{
    const QString text = GetPrintSubHeader();
    if (!text.isEmpty())
        PrintTextBlock(dc, area, text, 0, draw);
}

void CCtrlWndPerson::ShowSearchResult(const SqlStatement& statement, const QString& description)
{
    // The search must be set first, because OpenView reads its statement while filling the table.
    // Passing false keeps OpenView from restoring an older search over it.
    SetSearch(statement, description);
    OpenView(SearchView, false);
}

// True means that the command was dealt with here, even if the user cancelled the dialog or no row
// was chosen.
bool CCtrlWndPerson::OnCommand(int id)
{
    if (!m_list)
        return false;
    const bool categories = CurrentCommand() == CategoryView;
    switch (id) {
    case Add:
        if (categories)
            AddCategory();
        else if (isTable())
            AddPerson();
        return true;
    case ChangeRow:
    case ChangeChecked: {
        const QList<int> rows = ChooseRows(m_list, id);
        if (rows.isEmpty())
            return true;
        // Only one record can be edited at a time, so the first chosen row is taken.
        if (categories)
            RenameCategory(rows.first());
        else
            EditPerson(rows.first());
        return true;
    }
    case DeleteRow:
    case DeleteChecked: {
        const QList<int> rows = ChooseRows(m_list, id);
        if (!rows.isEmpty())
            categories ? DeleteCategories(rows) : DeletePersons(rows);
        return true;
    }
    case SortCommand:
        Sort();
        return true;
    default:
        return CPimCtrlWnd::OnCommand(id); // the export of the shown list
    }
}

bool CCtrlWndPerson::OnUpdateCommand(int id, CommandState& state)
{
    switch (id) {
    case Add:
    case ChangeRow:
    case ChangeChecked:
    case DeleteRow:
    case DeleteChecked:
        // Adding is off in a search result; ShowNewestRecord puts new persons only into the table
        // view.
        state.enabled = m_list && (isTable() || CurrentCommand() == CategoryView)
                        && !(id == Add && CurrentCommand() == SearchView);
        return true;
    case SortCommand:
        state.enabled = m_list != nullptr;
        return true;
    case PrintCommand:
    case ExportCommand:
        state.enabled = GetPrintList() != nullptr;
        return true;
    default:
        return false;
    }
}

void CCtrlWndPerson::Sort()
{
    SortList(m_list);
}

bool CCtrlWndPerson::AddPerson()
{
    CAddressInput dialog(m_schema.Fields(), false, Session(), this);
    // The dialog can save persons while it is still open, so the connection is made before DoModal
    // and each one appears at once.
    connect(&dialog, &CAddressInput::recordSaved, this, &CCtrlWndPerson::ShowNewestRecord);
    if (dialog.DoModal() != IDOK)
        return false;
    // A person saved on closing is shown like one saved with "保存新增".
    ShowNewestRecord(dialog.m_nAddressNo);
    return true;
}

void CCtrlWndPerson::ShowNewestRecord(int addressNo)
{
    // A key of 0 or less means that nothing was saved; in the query it would not pick out one
    // person.
    if (CurrentCommand() != TableView || addressNo <= 0)
        return;
    CDBPack rs;
    // Asked with the category and share filter of the table, so a person stored under another
    // category adds no row here.
    if (!rs.Open(AddressTable::Query(m_classFilter, Session().ShareFilter(PimSession::AddressBook), addressNo))
        || rs.IsEOF())
        return; // not of the category shown
    const int row = m_list->AddItem();
    FillTableRow(row, rs);
    m_list->Refresh();
    // The sort may have moved it: find it by its key.
    for (int r = 0; r < m_list->GetItemCount(); ++r) {
        if (m_list->GetItemDataInt(r) == addressNo) {
            m_list->SetCurSel(r);
            m_list->EnsureCurSelVisible(false);
            break;
        }
    }
    m_list->Refresh();
}

bool CCtrlWndPerson::EditPerson(int row)
{
    // A double click or command may pass a row outside the list; nothing is opened for it.
    if (row < 0 || row >= m_list->GetItemCount())
        return false;
    const int addressNo = m_list->GetItemDataInt(row);
    CAddressInput dialog(m_schema.Fields(), true, Session(), this);
    dialog.m_nAddressNo = addressNo;
    if (dialog.DoModal() != IDOK)
        return false;
    CDBPack rs;
    // Read without the category filter: a person just moved to another category still gets the row
    // refreshed. If the person can no longer be read, the row keeps its old texts.
    if (rs.Open(AddressTable::Query(0, Session().ShareFilter(PimSession::AddressBook), addressNo)) && !rs.IsEOF()) {
        FillTableRow(row, rs);
        m_list->Refresh();
    }
    return true;
}

void CCtrlWndPerson::DeletePersons(const QList<int>& rows)
{
    if (!ConfirmDelete(618))
        return;
    const PimSession session = Session();
    const QString filter = session.ShareFilter(PimSession::AddressBook);
    // Gathered over all rows, so the message about missing rights comes once at the end and not
    // per row.
    bool refused = false;
    DeleteRowsBottomUp(m_list, rows, [&](int row) {
        const int addressNo = m_list->GetItemDataInt(row);
        CDBPack rs;
        // The record is read afresh for its owner. One that is gone or no longer shared is passed
        // over without a message.
        if (!rs.Open(AddressTable::Query(0, filter, addressNo)) || rs.IsEOF())
            return false;
        if (!session.CanModify(int(rs.GetLong("Person_No")), PimSession::AddressBook)) {
            refused = true;
            return false;
        }
        // The reader is released before the delete statement runs.
        rs.Close();
        return ExecuteSql(LoadSqlText(351), {SqlArg::Int(addressNo)});
    });
    if (refused)
        ShowNoRightMessage();
}

bool CCtrlWndPerson::AddCategory()
{
    CClassInput dialog(CClassInput::Persons, false, this);
    dialog.m_nMaxLength = CClassTable::DefaultMaxLength;
    if (dialog.DoModal() != IDOK)
        return false;
    const int key = PersonCategories::Table().Add(dialog.m_strName);
    // Add gives -1 for an unacceptable name or a failed insert, and the list then stays as it is.
    if (key < 0)
        return false;
    const int row = m_list->AddItem();
    m_list->SetItemDataInt(row, key);
    m_list->SetItemText(row, 0, dialog.m_strName);
    m_list->Refresh();
    // The row number from AddItem may no longer hold once the list is sorted, so the new row is
    // looked up by its key.
    for (int r = 0; r < m_list->GetItemCount(); ++r) {
        if (m_list->GetItemDataInt(r) == key) {
            m_list->SetCurSel(r);
            m_list->EnsureCurSelVisible(false);
        }
    }
    m_list->Refresh();
    return true;
}

bool CCtrlWndPerson::RenameCategory(int row)
{
    if (row < 0 || row >= m_list->GetItemCount())
        return false;
    CClassInput dialog(CClassInput::Persons, true, this);
    dialog.m_nMaxLength = CClassTable::DefaultMaxLength;
    dialog.m_strName = m_list->GetItemText(row, 0);
    dialog.m_nClassID = m_list->GetItemDataInt(row);
    // The database comes first: the row's text changes only after the rename was stored.
    if (dialog.DoModal() != IDOK || !PersonCategories::Table().Rename(dialog.m_nClassID, dialog.m_strName))
        return false;
    m_list->SetItemText(row, 0, dialog.m_strName);
    m_list->Refresh();
    return true;
}

void CCtrlWndPerson::DeleteCategories(const QList<int>& rows)
{
    if (!ConfirmDelete(0))
        return;
    bool inUse = false;
    DeleteRowsBottomUp(m_list, rows, [&](int row) {
        // Persons' categories are deleted by name, taken from the row's text, not by key.
        switch (PersonCategories::Delete(m_list->GetItemText(row, 0))) {
        case PersonCategories::DeleteResult::Deleted:
            return true;
        // A category still in use stays; the remaining rows are tried all the same, and one
        // message follows after the loop.
        case PersonCategories::DeleteResult::InUse:
            inUse = true;
            return false;
        case PersonCategories::DeleteResult::Failed:
            return false;
        }
        // Gives the lambda a result on every path, should the value match none of the cases.
        return false;
    });
    if (inUse)
        OwnMessageBoxId(593, 552, MB_ICONSTOP);
}
