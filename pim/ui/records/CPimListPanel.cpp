/*
 * Keeps one list window for the views of a panel and routes commands, colours, printing and
 * history to it. PrepareList comes first: until it has run there is no list, and commands are left
 * unhandled. OnCommand lets ChooseRows pick the rows and passes them to the derived class's
 * EditRow or DeleteRows. A search takes a longer road: OpenSearchResult parks it in
 * m_pendingSearch, opens the result view, and that view fetches it with TakeSearch.
 */
#include "CPimListPanel.h"

#include "controls/bars/CaptionInfo.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "shell/CMainFrameBase.h"
#include "shell/HistoryEntry.h"
#include "shell/PanelListForwarding.h"

CPimListPanel::~CPimListPanel()
{
    // Stores the last view's columns. m_list is a QPointer, so a list destroyed earlier reads as
    // null and nothing is saved.
    SaveLayout();
}

CListWnd* CPimListPanel::PrepareList(unsigned menuId, int layoutView)
{
    // Has to run while the list and m_layoutView still describe the old view; later the old
    // columns would be filed under the new view's number.
    SaveLayout();
    if (!m_list) {
        m_list = new CListWnd;
        m_list->setObjectName(QString::number(ContentId));
        m_list->SetBorderStyle(5);
        m_list->SetWheelRelay(true);
        // Goes through the virtual OnRowActivated, so a derived panel can do something other than
        // edit. The list is made once, so this connection is too.
        connect(m_list, &CListWnd::rowDoubleClicked, this, [this](int row) { OnRowActivated(row); });
        SetContentWindows(m_list);
    }
    m_list->ResetContent();
    m_list->SetMenu(menuId);
    m_layoutView = layoutView;
    return m_list;
}

void CPimListPanel::SaveLayout()
{
    // Layout 0 means there is no view to save under, and a list without columns has no layout to
    // keep.
    if (m_list && m_layoutView != 0 && m_list->GetColumnCount() > 0)
        SaveListColumns(m_list, m_layoutView);
}

void CPimListPanel::GetColors(COLORREF* back, COLORREF* header) const
{
    PanelListForwarding::GetColors(m_list, back, header);
}

void CPimListPanel::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    PanelListForwarding::SetColors(m_list, back, header, redraw);
}

void CPimListPanel::SetScrollBarColor(COLORREF colour)
{
    PanelListForwarding::SetScrollBarColor(m_list, colour);
}

QFont CPimListPanel::ApplyFont(const QFont& font)
{
    return PanelListForwarding::ApplyFont(m_list, m_font, font, false);
}

int CPimListPanel::GetPrintColumns(std::vector<PrintColumn>* columns)
{
    return m_list ? ListPrintColumns(m_list, columns) : 0;
}

void CPimListPanel::PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                                 std::vector<PrintColumn>* columns)
{
    PanelListForwarding::Print(*this, m_list, ViewTitle(CurrentCommand()), dc, fromPage, toPage, page, columns);
}

int CPimListPanel::SelectRowByKey(int key)
{
    if (!m_list)
        return -1;
    m_list->Refresh(); // sorts first, so the index found stays right
    for (int r = 0; r < m_list->GetItemCount(); ++r) {
        if (m_list->GetItemDataInt(r) == key) {
            m_list->SetCurSel(r);
            m_list->EnsureCurSelVisible(false);
            m_list->Refresh();
            return r;
        }
    }
    return -1;
}

void CPimListPanel::Sort()
{
    if (m_list)
        ShowSortDialog(m_list);
}

void CPimListPanel::SetInfoGroup(const QString& title, const QList<QPair<int, QString>>& lines)
{
    PaneItem* group = FindItem(nullptr, InfoGroupPosition);
    // The title identifies the group. Under a new title the old group goes with its lines; under
    // the same title it is updated, and positions not named in the lines stay as they are. To take
    // a line away, pass its position with an empty text.
    if (!group || group->text != title) {
        RemoveItem(nullptr, InfoGroupPosition);
        group = AddItem(nullptr, InfoGroupPosition, title, 0);
    }
    for (const auto& [position, text] : lines) {
        if (text.isEmpty())
            RemoveItem(group, position);
        else
            AddItem(group, position, text, 0);
    }
    SetItemExpanded(group, true);
    Refresh();
}

void CPimListPanel::ShowSearchInfo()
{
    SetInfoGroup(QStringLiteral("说明"), {{1, QStringLiteral("查找条件：%1").arg(SearchDescription())}});
}

void CPimListPanel::OpenSearchResult(const SqlStatement& statement, const QString& description, int searchView)
{
    CMainFrameBase* frame = GetMainFrame();
    if (frame && CurrentCommand() != searchView) {
        // Filled only for the length of the call, so that a later opening of the view cannot pick
        // up an old search. The view must therefore call TakeSearch before ExecuteCommand returns.
        m_pendingSearch.emplace(statement, description);
        frame->ExecuteCommand(searchView);
        m_pendingSearch.reset();
        return;
    }
    m_pendingSearch.emplace(statement, description);
    OpenView(searchView, false);
    m_pendingSearch.reset();
}

bool CPimListPanel::TakeSearch(bool historyNavigation)
{
    // The order matters: a history step brings its own search, then comes the one just chosen, and
    // last the one this panel already holds. False means there is no search to show.
    if (historyNavigation)
        return RestoreSearchFromHistory();
    if (m_pendingSearch) {
        SetSearch(m_pendingSearch->first, m_pendingSearch->second);
        return true;
    }
    return !SearchStatement().text().isEmpty();
}

void CPimListPanel::GetCaption(CaptionInfo* out)
{
    out->title = ViewTitle(CurrentCommand());
}

QString CPimListPanel::GetCommandTitle(int id) const
{
    QString title = ViewTitle(id);
    // Title 查找结果 with description 名称=灯 gives 查找结果 - 名称=灯. An empty title stays empty, without a
    // dangling dash.
    if (id == SearchViewId() && !title.isEmpty())
        title += QStringLiteral(" - ") + SearchDescription();
    return title;
}

void CPimListPanel::SaveState(HistoryEntry* entry)
{
    SaveCommonState(entry);
    if (!m_list)
        return;
    SaveListPosition(m_list, true, &entry->x, &entry->y, &entry->selection);
    // The panel keeps its last search after leaving the search view, so without this test the
    // steps of other views would carry it too.
    if (CurrentCommand() == SearchViewId())
        SaveSearchState(entry);
}

void CPimListPanel::AddNavigation(const QString& title, const QString& listText, int listView, int listIcon,
                                  const QString& categoryText, int categoryView)
{
    PaneItem* nav = AddItem(nullptr, NavigationPosition, title, 0);
    AddItem(nav, 1, listText, unsigned(listView), listIcon);
    AddItem(nav, 2, categoryText, unsigned(categoryView), CategoryIcon);
}

bool CPimListPanel::OnCommand(int id)
{
    // Without a list even the base class's commands are reported as not handled.
    if (!m_list)
        return false;
    switch (id) {
    case Add:
        AddRecord();
        return true;
    case ChangeRow:
    case ChangeChecked: {
        const QList<int> rows = ChooseRows(m_list, id);
        // Empty rows mean ChooseRows has already told the user why, so the command still counts as
        // handled.
        if (!rows.isEmpty())
            EditRow(rows.first());
        return true;
    }
    case DeleteRow:
    case DeleteChecked: {
        const QList<int> rows = ChooseRows(m_list, id);
        if (!rows.isEmpty())
            DeleteRows(rows);
        return true;
    }
    case FindCommand:
        Search();
        return true;
    case SortCommand:
        Sort();
        return true;
    default:
        return CPimCtrlWnd::OnCommand(id); // the export of the shown list
    }
}

bool CPimListPanel::OnUpdateCommand(int id, CommandState& state)
{
    switch (id) {
    case Add:
    case ChangeRow:
    case ChangeChecked:
    case DeleteRow:
    case DeleteChecked:
    case FindCommand:
    case SortCommand:
    case PrintCommand:
    case ExportCommand:
        // True is returned even when the command is disabled: it says that the state was set here,
        // not that the command can run.
        state.enabled = m_list != nullptr;
        return true;
    default:
        return false;
    }
}
