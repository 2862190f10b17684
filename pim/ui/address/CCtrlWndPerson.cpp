/*
 * Runs the views of the address book in one content area: a list for persons, search results,
 * fields and categories, or a card for one person. OpenView saves the old column layout, sets the
 * new command, rereads the field definitions if they are stale, lets ShowView swap the windows and
 * then fills them. ShowView drops the list before it makes the card and the reverse, so much of
 * the code tests m_list and m_card to see what is on screen. OnCommand refreshes the fields first
 * and then passes the work to PersonCommands or AddressFieldCommands.
 */
#include "CCtrlWndPerson.h"
#include "foundation/db/OutsideChanges.h"
#include "PersonCommands.h"

#include "pim/AddressNavigator.h"
#include "pim/AddressTable.h"
#include "pim/PersonCategories.h"
#include "pim/ui/AddressFieldCommands.h"
#include "pim/ui/CAddressWnd.h"
#include "pim/ui/ClassTableDialogs.h"

#include "controls/lists/CListWnd.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/bars/CaptionInfo.h"
#include "foundation/db/DBPack.h"
#include "shell/CMainFrameBase.h"
#include "shell/HistoryEntry.h"
#include "shell/ListLayoutStore.h"

#include <QMap>
#include <QSet>

namespace {
constexpr int DefaultColumnWidth = 100;
constexpr int DateColumnWidth = 140;

// Whole numbers, numbers with two places, and solar dates as "yyyy-MM-dd" (a lunar date shows
// as its words and stays text).
CellKind AddressColumnKind(const AddressField& field)
{
    switch (field.ColType) {
    case AddressField::IntType: return CellKind::Numbers(0);
    case AddressField::DecimalType: return CellKind::Amount();
    case AddressField::DateType: return CellKind::Dates();
    default: return CellKind::Text;
    }
}
constexpr int ContentId = 100;

// The texts of one view, in UTF-8: caption goes to GetCaption, title to GetCommandTitle, which
// adds the search description for the search view, and printTitle heads the printed list. The
// card's print title is empty, as GetPrintList offers no list for that view.
struct ViewTexts
{
    int view;
    const char* caption;
    const char* title;
    const char* printTitle;
};
constexpr ViewTexts Texts[] = {
    {CCtrlWndPerson::TableView, "通讯录 - 表格显示", "表格显示通讯录", "通 讯 录"},
    {CCtrlWndPerson::CardView, "通讯录 - 分页显示", "分页显示通讯录", ""},
    {CCtrlWndPerson::FieldView, "通讯信息管理", "通讯信息管理", "通讯录项目"},
    {CCtrlWndPerson::CategoryView, "通讯录分类", "通讯录分类", "通讯录分类"},
    {CCtrlWndPerson::SearchView, "通讯录 - 查找结果", "通讯录查找结果", "通讯录查找结果"},
};

// Null for an id that is not a view; callers must test for it.
const ViewTexts* textsOf(int view)
{
    for (const ViewTexts& t : Texts) {
        if (t.view == view)
            return &t;
    }
    return nullptr;
}
} // namespace

CCtrlWndPerson::CCtrlWndPerson() : m_commands(std::make_unique<PersonCommands>(*this)) {}

CCtrlWndPerson::~CCtrlWndPerson()
{
    // No later OpenView will save the columns of the view shown last, so it happens here.
    SaveLayout();
}

// Search results have the same columns, rows and commands on persons as the full table.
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
    std::sort(shown.begin(), shown.end(),
              [](const AddressField& a, const AddressField& b) { return a.DisplayOrder < b.DisplayOrder; });
    return shown;
}

// The range test needs the view ids to lie between TableView and SearchView. Each refusal comes
// before SaveLayout and SetCurrentCommand, so the view on screen stays.
bool CCtrlWndPerson::OpenView(int command, bool historyNavigation)
{
    if (command < TableView || command > SearchView)
        return false;
    // The search comes from one of three places: the history step, a search left waiting by
    // ShowSearchResult, or the one already set. A waiting search is taken over once; with none of
    // the three there is nothing to show.
    if (command == SearchView) {
        if (historyNavigation) {
            if (!RestoreSearchFromHistory())
                return false;
            const QList<QString> strings = GetHistoryTextList();
            // SaveState adds the column after the search's own texts, so it is read as the second
            // one. A shorter list means no single column is known.
            m_searchColumn = strings.size() > 1 ? strings.at(1) : QString();
        } else if (m_searchPending) {
            SetSearch(m_nextSearch, m_nextSearchDesc);
            m_searchColumn = m_nextSearchColumn;
            m_searchPending = false;
        } else if (SearchStatement().text().isEmpty()) {
            return false;
        }
    }
    // Must run while the list still has the old view's columns and m_layoutView still names that
    // view; ShowView changes both.
    SaveLayout();
    SetCurrentCommand(command);
    readSchemaIfStale();
    // Needs the fields just read, and must come before the table is filled with the search.
    if (command == SearchView)
        dropGoneSearchField();
    ShowView();

    PaneItem* group = AddItem(nullptr, 1, QStringLiteral("通讯录"), 0);
    AddItem(group, 1, QStringLiteral("表格显示通讯录"), TableView, 231);
    AddItem(group, 2, QStringLiteral("分页显示通讯录"), CardView, 231);
    AddItem(group, 3, QStringLiteral("通讯录项目"), FieldView, CategoryIcon);
    AddItem(group, 4, QStringLiteral("人员类别"), CategoryView, CategoryIcon);
    // Only the table and the search result have the category list in the task pane; the other
    // views remove what an earlier table may have left there.
    switch (command) {
    case CategoryView:
        RemoveItem(nullptr, CategoryNavPosition);
        LoadCategoryList();
        LoadListColumns(m_list, CategoryView, true);
        break;
    case FieldView:
        RemoveItem(nullptr, CategoryNavPosition);
        AddressFieldCommands(m_schema, m_list, CurrentUser(), this).FillFieldList();
        LoadListColumns(m_list, FieldView, true);
        break;
    case CardView:
        RemoveItem(nullptr, CategoryNavPosition);
        ShowCard();
        break;
    default:
        // A newly opened table or search starts with all categories.
        m_classFilter = 0;
        RefreshTable(0);
        break;
    }
    // The rows must be in place before a position can be restored. In the card view ShowView has
    // set m_list to null, and ShowCard takes the scroll position from the history itself.
    if (m_list) {
        RestoreListPosition(TableView, m_list, 0);
        m_list->Refresh();
    }
    Refresh();
    emit captionChanged();
    return true;
}

// Returns whether the fields differ, not whether they were read. If the generation went from 4 to
// 5 because of some other change, the fields are read again, compare equal and the result is
// false. The first load normally returns true, as the list was empty before.
bool CCtrlWndPerson::readSchemaIfStale()
{
    OutsideChanges::Check();
    if (m_schemaLoaded && m_schemaGeneration == OutsideChanges::Generation())
        return false;
    const AddressFieldList before = m_schema.Fields();
    // A failed load leaves m_schemaLoaded false, so the next call reads again even if the
    // generation is the same.
    m_schemaLoaded = m_schema.LoadColumnDefinitions();
    m_schemaGeneration = OutsideChanges::Generation();
    return m_schema.Fields() != before;
}

void CCtrlWndPerson::dropGoneSearchField()
{
    // An empty column means the search is not tied to one field, so there is nothing to check.
    if (m_searchColumn.isEmpty() || m_schema.FindFieldByColName(m_searchColumn) >= 0)
        return;
    // Every person the user may see: the search had one condition, and it was on this field.
    SetSearch(AddressTable::Query(0, Session().ShareFilter(PimSession::AddressBook)), QString());
    m_searchColumn.clear();
    OwnMessageBoxId(SearchFieldGoneText, 0, MB_ICONINFORMATION, this);
}

// True means the fields changed and the view was rebuilt. Callers then drop what they were about
// to do with a row number, which may now point to something else. The category view shows no
// fields and stays as it is, but the result is still true.
bool CCtrlWndPerson::RefreshSchema()
{
    if (!readSchemaIfStale())
        return false;
    // The view shows the fields as they are now; rows chosen on the old columns are not acted on.
    switch (CurrentCommand()) {
    case FieldView:
        if (m_list) {
            AddressFieldCommands(m_schema, m_list, CurrentUser(), this).FillFieldList();
            LoadListColumns(m_list, FieldView, true);
        }
        break;
    case CardView:
        if (m_card) {
            m_card->SetFields(m_schema.Fields());
            m_card->Redraw();
        }
        break;
    case TableView:
    case SearchView:
        // Passing the current filter keeps the chosen category over the rebuild.
        RefreshTable(m_classFilter);
        break;
    default:
        break;
    }
    return true;
}

void CCtrlWndPerson::ShowView()
{
    if (CurrentCommand() == CardView) {
        if (m_list) {
            // It may be the list whose double click brought us here: it goes once that is over.
            m_list->ResetContent();
            m_list->hide();
            m_list->deleteLater();
            // Set to null at once although the object lives on until the event loop deletes it, so
            // that the rest of the code no longer uses it.
            m_list = nullptr;
        }
        if (!m_card) {
            m_card = new CAddressWnd;
            m_card->setObjectName(QString::number(ContentId));
            m_card->SetBorderStyle(5);
            m_card->SetMenu(743);
            SetContentWindows(m_card);
        }
        // 0 tells SaveLayout that there are no columns to save.
        m_layoutView = 0;
        return;
    }
    if (m_card) {
        m_card->hide();
        m_card->deleteLater();
        m_card = nullptr;
    }
    showList();
}

void CCtrlWndPerson::showList()
{
    if (!m_list) {
        m_list = new CListWnd;
        m_list->setObjectName(QString::number(ContentId));
        m_list->SetBorderStyle(5);
        m_list->SetWheelRelay(true);
        // The list is shared by four views and connected only when it is made, so the handler asks
        // for the current view at the time of the double click.
        connect(m_list, &CListWnd::rowDoubleClicked, this, [this](int row) {
            if (RefreshSchema())
                return;
            if (CurrentCommand() == CategoryView)
                m_commands->RenameCategory(row);
            else if (CurrentCommand() == FieldView)
                AddressFieldCommands(m_schema, m_list, CurrentUser(), this).EditColumn(row);
            else
                m_commands->EditPerson(row);
        });
        SetContentWindows(m_list);
    }
    m_list->ResetContent();
    const int view = CurrentCommand();
    m_list->SetMenu(view == CategoryView ? 745 : view == FieldView ? 744 : 742);
    // Search results use the saved columns of the table, so widths changed in one also apply to
    // the other.
    m_layoutView = view == SearchView ? TableView : view;
}

// The person is chosen in this order: the number kept in the history step, then m_recordNo as left
// by OpenCard or an earlier card, then the first person the user may see. If none is found the
// number stays 0, and OnCommand ignores changing and deleting.
void CCtrlWndPerson::ShowCard()
{
    const QString filter = Session().ShareFilter(PimSession::AddressBook);
    const HistoryEntry* step = HistoryTarget();
    if (step && !step->numbers.isEmpty())
        m_recordNo = step->numbers.first();
    if (m_recordNo <= 0)
        m_recordNo = AddressNavigator::FindNeighbour(AddressNavigator::First, 0, filter);
    m_card->SetFields(m_schema.Fields());
    m_card->SetShareFilter(filter);
    if (step)
        m_card->SetInitialScrollPos(step->x, step->y);
    showCardRecord(m_recordNo);
}

void CCtrlWndPerson::showCardRecord(int addressNo)
{
    m_recordNo = addressNo;
    if (!m_card)
        return;
    m_card->SetRecordNo(addressNo);
    m_card->Redraw();
}

// Queued so that the view changes only after the current handler has returned. A double click or
// menu command may come from the very list that the change removes. The QPointer covers a frame
// that goes away before the call runs. Without a frame the view is opened directly.
void CCtrlWndPerson::openViewCommand(int command)
{
    if (CMainFrameBase* frame = GetMainFrame()) {
        QPointer<CMainFrameBase> target(frame);
        QMetaObject::invokeMethod(
            frame, [target, command] {
                if (target)
                    target->ExecuteCommand(command);
            },
            Qt::QueuedConnection);
        return;
    }
    OpenView(command, false);
}

void CCtrlWndPerson::OpenCard(int row)
{
    if (!m_list || row < 0 || row >= m_list->GetItemCount())
        return;
    // The row's item data is the person's number. It is kept in m_recordNo because the list is
    // gone by the time ShowCard runs.
    m_recordNo = m_list->GetItemDataInt(row);
    openViewCommand(CardView);
}

void CCtrlWndPerson::NavigateCard(int command)
{
    static const QMap<int, int> modes{{FirstPerson, AddressNavigator::First},
                                      {PreviousPerson, AddressNavigator::Previous},
                                      {NextPerson, AddressNavigator::Next},
                                      {LastPerson, AddressNavigator::Last}};
    const int mode = modes.value(command, 0);
    const int found =
        AddressNavigator::FindNeighbour(mode, m_recordNo, Session().ShareFilter(PimSession::AddressBook));
    // 0 means there is no neighbour in that direction, so the card stays as it is.
    if (found == 0)
        return;
    // Already at that end: going to the last person while showing 7, with 7 the last, would only
    // read and draw the same card again.
    if ((mode == AddressNavigator::First || mode == AddressNavigator::Last) && found == m_recordNo)
        return;
    showCardRecord(found);
}

// DisplayOrder is used directly as the column index while the column count is the number of shown
// fields. The shown fields must therefore be numbered without gaps from 0: three of them need 0, 1
// and 2.
void CCtrlWndPerson::SetupTableColumns()
{
    const QList<AddressField> shown = shownFields();
    m_list->ResetContent();
    m_list->SetColumnCount(int(shown.size()), false, true);
    for (const AddressField& f : shown) {
        // Wide enough for a lunar date ("一九八二年八月十五").
        const int width = f.ColType == AddressField::DateType ? DateColumnWidth : DefaultColumnWidth;
        m_list->SetColumn(f.DisplayOrder, width, f.DisplayName, ListColumn::Left, true, AddressColumnKind(f));
    }
    m_list->SetSort(true, 1, true);
}

// classId 0 means all categories. The order matters: the columns are set up before rows are
// written into them, and the saved widths are loaded last, since SetupTableColumns sets the
// default ones.
void CCtrlWndPerson::RefreshTable(int classId)
{
    if (!m_list || !isTable())
        return;
    m_classFilter = classId;
    SetupTableColumns();
    const QString filter = Session().ShareFilter(PimSession::AddressBook);
    SqlStatement query = AddressTable::Query(classId, filter);
    if (CurrentCommand() == SearchView) {
        // The search result narrowed to the category chosen in the task pane.
        query = SearchStatement();
        // The condition is appended to the end of the search, so the statement must end in its
        // WHERE conditions and use the alias B for the table with ClassID. Category 3 adds the
        // condition with 3 as its argument. Only the local copy is extended, so the next category
        // again starts from the whole search.
        if (classId > 0)
            query.append(QStringLiteral(" AND B.ClassID = %d"), {SqlArg::Int(classId)});
    }
    LoadTable(query);
    LoadCategoryNav();
    LoadListColumns(m_list, TableView, true);
}

void CCtrlWndPerson::LoadTable(const SqlStatement& query)
{
    m_list->DeleteAllItems();
    CDBPack rs;
    rs.Open(query);
    for (; !rs.IsEOF(); rs.MoveNext())
        FillTableRow(m_list->AddItem(), rs);
    m_list->Refresh();
}

// The person's number goes into the item data because row numbers change with sorting; OpenCard
// and ShowNewestRecord identify persons by it. Texts go to the column given by DisplayOrder, so
// SetupTableColumns must have run on the same fields.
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
    // The map orders the categories by name and keeps one entry for each name; of two with the
    // same name, the later one stays.
    QMap<QString, int> categories;
    for (const ClassEntry& e : PersonCategories::Table().Load())
        categories.insert(e.Class, e.ClassID);
    FillCategoryNav(CategoryNavPosition, categories, CategoryIcon);
    if (m_classFilter > 0) {
        // Keep the chosen category marked after a reload.
        PaneItem* group = FindItem(nullptr, CategoryNavPosition);
        // Counts along in the map's order, which must be the order of the items in the pane. With
        // "A" as class 5 and "B" as class 2, a filter of 2 marks position 2.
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

// Also makes room for the new column in the user's saved table layout. With five shown fields, the
// new one makes six and has DisplayOrder 5, so widths[5] gets the default width. This relies on
// the schema putting the new field last in its list and on the widths covering every shown field.
bool CCtrlWndPerson::AddUserColumn(const QString& displayName, int colType, QString* error)
{
    if (!m_schema.AddUserColumn(displayName, colType, error))
        return false;
    const int shown = m_schema.CountShownFields();
    const ListLayoutStore store(CurrentUser(), TableView);
    QList<int> widths = store.LoadWidths(QList<int>(shown, DefaultColumnWidth));
    widths[m_schema.Fields().last().DisplayOrder] = DefaultColumnWidth;
    store.SaveWidths(widths, store.LoadHidden(QList<bool>(shown, false)));
    return true;
}

void CCtrlWndPerson::SaveLayout()
{
    // Skipped for the card, and for a list without columns, which would otherwise replace the
    // saved layout with an empty one.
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
    const ViewTexts* t = textsOf(id);
    if (!t)
        return QString();
    QString title = QString::fromUtf8(t->title);
    if (id == SearchView)
        title += QStringLiteral(" - ") + SearchDescription();
    return title;
}

// Writes what the views read back when the user returns to this step: the card keeps the person's
// number and scroll position for ShowCard, a list keeps its position and selection.
void CCtrlWndPerson::SaveState(HistoryEntry* entry)
{
    SaveCommonState(entry);
    if (CurrentCommand() == CardView && m_card) {
        entry->numbers.append(m_recordNo);
        m_card->GetScrollOrigin(&entry->x, &entry->y);
        return;
    }
    if (!m_list)
        return;
    SaveListPosition(m_list, true, &entry->x, &entry->y, &entry->selection);
    if (CurrentCommand() == SearchView) {
        // Must come before the column is appended, because OpenView looks for the column at index
        // 1.
        SaveSearchState(entry);
        entry->strings.append(m_searchColumn);
    }
}

// Either pointer may be null, and only the colours that exist are written: with the card shown,
// header keeps the caller's value.
void CCtrlWndPerson::GetColors(COLORREF* back, COLORREF* header) const
{
    if (m_card && back)
        *back = m_card->GetBkColor();
    if (!m_list)
        return;
    if (back)
        *back = m_list->GetBkColor();
    if (header)
        *header = m_list->GetHeaderColor();
}

void CCtrlWndPerson::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    int flag = 0;
    if (m_card) {
        // Only the background: the first value (the values' colour) stays.
        m_card->GetBkColor(&flag, nullptr);
        m_card->SetBkColor(flag, back);
        if (redraw)
            m_card->Redraw();
    }
    if (!m_list)
        return;
    // As with the card, the first value is read and handed back unchanged, so only the background
    // changes.
    m_list->GetBkColor(&flag, nullptr);
    m_list->SetBkColor(flag, back);
    m_list->SetHeaderColor(header);
    if (redraw)
        m_list->Refresh();
}

void CCtrlWndPerson::SetScrollBarColor(COLORREF colour)
{
    if (m_card) {
        m_card->SetScrollBarColor(colour);
        m_card->Redraw();
    }
    if (!m_list)
        return;
    m_list->SetScrollBarColor(colour);
    m_list->Refresh();
}

QFont CCtrlWndPerson::ApplyFont(const QFont& font)
{
    const QFont previous = m_font;
    m_font = font;
    if (m_card)
        m_card->SetFont(font);
    if (m_list) {
        // The address of the member is passed, not that of the parameter, so the pointer stays
        // valid after this call.
        m_list->SetFont(&m_font);
        m_list->Refresh();
    }
    return previous;
}

void CCtrlWndPerson::OnCategorySelected(int classId)
{
    if (CurrentCommand() != TableView && CurrentCommand() != SearchView)
        return;
    // The pane's entry for all categories has its own id, while RefreshTable expects 0 for no
    // filter.
    RefreshTable(classId == AllCategories ? 0 : classId);
}

// Null in the card view. This one result turns off printing and export in OnUpdateCommand, gives
// no print columns and makes PrintContent do nothing.
CListWnd* CCtrlWndPerson::GetPrintList() const
{
    return CurrentCommand() == CardView ? nullptr : m_list.data();
}

QString CCtrlWndPerson::GetPrintTitle() const
{
    const ViewTexts* t = textsOf(CurrentCommand());
    return t ? QString::fromUtf8(t->printTitle) : QString();
}

QString CCtrlWndPerson::GetPrintSubHeader() const
{
    if (CurrentCommand() != SearchView || !m_list)
        return QString();
    // The count is that of the rows now shown, so a category chosen in the task pane lowers it.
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

void CCtrlWndPerson::ShowSearchResult(const SqlStatement& statement, const QString& description, const QString& column)
{
    // The step now shown keeps its own search in the history; this one waits for its view.
    m_nextSearch = statement;
    m_nextSearchDesc = description;
    m_nextSearchColumn = column;
    m_searchPending = true;
    openViewCommand(SearchView);
}

bool CCtrlWndPerson::OnCommand(int id)
{
    // Fields another copy changed: the view is shown anew and a command on its rows waits for
    // the user's next choice; adding and searching go on with the fresh fields.
    static const QSet<int> onChosenRows{ChangeRow,  ChangeChecked,   DeleteRow,     DeleteChecked,   MoveUpRow,
                                        MoveDownRow, MoveUpChecked, MoveDownChecked, OpenCardCommand, OpenCheckedCard};
    // RefreshSchema must stand first in the condition: the other way round, it would be skipped
    // for every command that does not act on chosen rows.
    if (RefreshSchema() && onChosenRows.contains(id))
        return true;
    // Handled before the card and list branches because it works the same in both.
    if (id == FindCommand && CurrentCommand() != FieldView && CurrentCommand() != CategoryView) {
        m_commands->Find();
        return true;
    }
    // Each case returns, so the code below deals with the list views only. Without a person,
    // changing and deleting do nothing but still count as handled.
    if (CurrentCommand() == CardView && m_card) {
        switch (id) {
        case Add:
            m_commands->AddPerson();
            return true;
        case ChangeRow:
        case ChangeChecked:
            if (m_recordNo > 0)
                m_commands->EditRecord(m_recordNo);
            return true;
        case DeleteRow:
        case DeleteChecked:
            if (m_recordNo > 0)
                m_commands->DeleteCardRecord();
            return true;
        case FirstPerson:
        case PreviousPerson:
        case NextPerson:
        case LastPerson:
            NavigateCard(id);
            return true;
        default:
            return CPimCtrlWnd::OnCommand(id);
        }
    }
    if (!m_list)
        return false;
    // Field commands are tried first because adding, changing and deleting mean columns here. What
    // onFieldCommand does not know, such as the export, goes on to the shared switch.
    if (CurrentCommand() == FieldView && onFieldCommand(id))
        return true;
    const bool categories = CurrentCommand() == CategoryView;
    switch (id) {
    case Add:
        if (categories)
            m_commands->AddCategory();
        else if (isTable())
            m_commands->AddPerson();
        return true;
    case ChangeRow:
    case ChangeChecked: {
        // Changing works on one row, so only the first of the chosen rows is used, while deleting
        // takes them all.
        const QList<int> rows = ChooseRows(m_list, id);
        if (rows.isEmpty())
            return true;
        if (categories)
            m_commands->RenameCategory(rows.first());
        else
            m_commands->EditPerson(rows.first());
        return true;
    }
    case DeleteRow:
    case DeleteChecked: {
        const QList<int> rows = ChooseRows(m_list, id);
        if (!rows.isEmpty())
            categories ? m_commands->DeleteCategories(rows) : m_commands->DeletePersons(rows);
        return true;
    }
    case OpenCardCommand:
    case OpenCheckedCard: {
        if (!isTable())
            return false;
        // ChooseRows is asked with the change ids, which carry the same distinction between a row
        // and the checked rows as the two open commands.
        const QList<int> rows = ChooseRows(m_list, id == OpenCardCommand ? ChangeRow : ChangeChecked);
        if (!rows.isEmpty())
            OpenCard(rows.first());
        return true;
    }
    case SortCommand:
        Sort();
        return true;
    case ImportCommand:
        m_commands->OnImportExcel();
        return true;
    default:
        return CPimCtrlWnd::OnCommand(id); // the export of the shown list
    }
}

bool CCtrlWndPerson::onFieldCommand(int id)
{
    // Made anew for each command, so it works on the list and fields as they are now.
    AddressFieldCommands fields(m_schema, m_list, CurrentUser(), this);
    switch (id) {
    case Add:
        fields.AddColumn();
        return true;
    case ChangeRow:
    case ChangeChecked: {
        const QList<int> rows = ChooseRows(m_list, id);
        if (!rows.isEmpty())
            fields.EditColumn(rows.first());
        return true;
    }
    case DeleteRow:
    case DeleteChecked: {
        const QList<int> rows = ChooseRows(m_list, id);
        if (!rows.isEmpty())
            fields.DeleteColumns(rows);
        return true;
    }
    case MoveUpRow:
    case MoveDownRow:
    case MoveUpChecked:
    case MoveDownChecked: {
        const bool checked = id == MoveUpChecked || id == MoveDownChecked;
        // Checked moves take the rows a checked delete would take; the others take what a plain
        // change would.
        const QList<int> rows = ChooseRows(m_list, checked ? DeleteChecked : ChangeRow);
        if (id == MoveDownRow || id == MoveDownChecked)
            fields.MoveFieldsDown(rows);
        else
            fields.MoveFieldsUp(rows);
        return true;
    }
    default:
        return false;
    }
}

// Returns true for each id whose state is decided here, even when the command is disabled; false
// leaves the id to the caller.
bool CCtrlWndPerson::OnUpdateCommand(int id, CommandState& state)
{
    const int view = CurrentCommand();
    switch (id) {
    case Add:
        // Off in the search view, whose list ShowNewestRecord does not extend with a new person.
        state.enabled = (m_list && view != SearchView) || m_card;
        return true;
    case ChangeRow:
    case ChangeChecked:
    case DeleteRow:
    case DeleteChecked:
        // A list of any view is enough, as OnCommand does nothing when no row is chosen. The card
        // needs a person.
        state.enabled = m_list || (m_card && m_recordNo > 0);
        return true;
    case FirstPerson:
    case PreviousPerson:
    case NextPerson:
    case LastPerson:
        state.enabled = m_card != nullptr;
        return true;
    case MoveUpRow:
    case MoveDownRow:
    case MoveUpChecked:
    case MoveDownChecked:
        state.enabled = view == FieldView;
        return true;
    case OpenCardCommand:
    case OpenCheckedCard:
        state.enabled = isTable();
        return true;
    case FindCommand:
        state.enabled = isTable() || view == CardView;
        return true;
    case SortCommand:
        state.enabled = m_list && view != FieldView; // the field list stands in the fields' order
        return true;
    case PrintCommand:
    case ExportCommand:
        state.enabled = GetPrintList() != nullptr;
        return true;
    case ImportCommand:
        state.enabled = isTable();
        return true;
    default:
        return false;
    }
}

void CCtrlWndPerson::Sort()
{
    ShowSortDialog(m_list);
}

// Shows a person just saved without reloading the table: the card switches to that person, the
// table gets one more row. Other views and numbers of 0 or less are ignored.
void CCtrlWndPerson::ShowNewestRecord(int addressNo)
{
    if (CurrentCommand() == CardView && addressNo > 0) {
        showCardRecord(addressNo);
        return;
    }
    if (CurrentCommand() != TableView || addressNo <= 0)
        return;
    CDBPack rs;
    // The same query as for the whole table, limited to this one person, so the category and share
    // filters decide whether the row belongs in the list.
    if (!rs.Open(AddressTable::Query(m_classFilter, Session().ShareFilter(PimSession::AddressBook), addressNo))
        || rs.IsEOF())
        return; // not of the category shown
    const int row = m_list->AddItem();
    FillTableRow(row, rs);
    // The new row is refreshed into its place before it is searched for, so its earlier row number
    // must not be used for the selection.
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
