/*
 * Shows event reminders in a four-column list, either all visible ones or the result of a search,
 * and adds, changes, deletes and prints them. OpenView is the centre: it settles which search
 * applies, creates the list on first use and fills it through LoadEvents. A search has a database
 * statement plus two conditions tested in code, a stored text and a state; all are kept in
 * m_search and written to the history by SaveState so that going back can repeat them. The edit
 * commands write through EventStore from dialog callbacks and then patch single rows. Rows are
 * identified by the event number in their item data, because sorting changes their positions.
 */
#include "CCtrlWndEvent.h"

#include "pim/EventStore.h"
#include "pim/EventTexts.h"
#include "pim/ui/CEventInput.h"
#include "pim/ui/CSelectEvent.h"

#include "controls/bars/CaptionInfo.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/db/DBPack.h"
#include "shell/CMainFrameBase.h"
#include "shell/HistoryEntry.h"

namespace {
constexpr int ContentId = 100;
constexpr int EventIcon = 228;

// Titles are UTF-8 bytes and become QString only in createList, which keeps the table constant.
struct ColumnSpec
{
    int width;
    const char* title;
};
// The order must match the column constants used in fillRow, and the number of entries must match
// the 4 in createList.
constexpr ColumnSpec Columns[] = {{300, "事件提示文字"}, {150, "提醒时间"}, {170, "提前提醒"}, {60, "状态"}};
} // namespace

CCtrlWndEvent::CCtrlWndEvent() = default;

CCtrlWndEvent::~CCtrlWndEvent()
{
    // The layout is saved only if the view was opened and its list has columns; otherwise the
    // stored layout is left as it is.
    if (m_list && m_list->GetColumnCount() > 0)
        SaveListColumns(m_list, LayoutTable);
}

void CCtrlWndEvent::createList()
{
    // OpenView calls this each time, but the list is built once, so its columns and theme survive
    // a change of view.
    if (m_list)
        return;
    m_list = new CListWnd;
    m_list->setObjectName(QString::number(ContentId));
    m_list->SetBorderStyle(5);
    m_list->SetWheelRelay(true);
    m_list->SetMenu(MenuId);
    m_list->SetColumnCount(4, true, true);
    for (int c = 0; c < 4; ++c)
        m_list->SetColumn(c, Columns[c].width, QString::fromUtf8(Columns[c].title), ListColumn::Left, true,
                          ListColumn::Text, true);
    m_list->SetSort(true, 1, true);
    connect(m_list, &CListWnd::rowDoubleClicked, this, &CCtrlWndEvent::EditEvent);
    SetContentWindows(m_list);
    // Must follow the column setup: the layout saved by the destructor is applied over the default
    // widths.
    LoadListColumns(m_list, LayoutTable, false);
}

// A search can come from three places: one just made in the dialog, the last one run again, or a
// step of the history. False means that the view did not change.
bool CCtrlWndEvent::OpenView(int command, bool historyNavigation)
{
    if (command != ListView && command != SearchView)
        return false;
    // ShowSearchResult sets the pending search only while its command runs. It is copied to
    // m_search, so the same search can be run again later without the dialog.
    if (command == SearchView && !historyNavigation && m_pendingSearch) {
        m_search = *m_pendingSearch;
        SetSearch(m_search.statement, m_search.description);
    } else if (command == SearchView && !historyNavigation && m_search.statement.text().isEmpty()) {
        return false; // no search made yet
    }
    if (command == SearchView && historyNavigation) {
        if (!RestoreSearchFromHistory())
            return false;
        // The statement and description come back through the base; the code-tested
        // conditions follow them in the step.
        const QList<QString> texts = GetHistoryTextList();
        // The positions must agree with SaveState: the stored text is the second string, and the
        // state is the first number. If an entry is missing, value() yields an empty text or -1,
        // and both mean no condition.
        const QList<int> numbers = GetHistoryIntList();
        m_search.statement = SearchStatement();
        m_search.description = SearchDescription();
        m_search.storedText = texts.value(1);
        m_search.stateFilter = numbers.value(0, -1);
    }
    SetCurrentCommand(command);
    createList();
    // The inner call adds the heading, and its result becomes the parent of the entry that opens
    // the whole list.
    AddItem(AddItem(nullptr, 1, QStringLiteral("事件提醒"), 0), 1, QStringLiteral("显示所有事件"), ListView, EventIcon);
    if (command == SearchView)
        LoadEvents(m_search.statement, m_search.storedText, m_search.stateFilter);
    else
        LoadEvents(EventStore::VisibleEvents(Session().ShareFilter(PimSession::Events)), QString(), -1);
    // Done after loading, because a position can only be restored once the rows exist.
    RestoreListPosition(ListView, m_list, 0);
    m_list->Refresh();
    Refresh();
    emit captionChanged();
    return true;
}

// Replaces all rows and returns how many passed. The statement selects in the database, then
// storedText and stateFilter are tested here for each record.
int CCtrlWndEvent::LoadEvents(const SqlStatement& statement, const QString& storedText, int stateFilter)
{
    m_list->DeleteAllItems();
    // One time serves all the rows, so two events cannot be judged at different moments within one
    // load.
    const CDateTime now = CDateTime::GetCurrentTime();
    CDBPack rs;
    rs.Open(statement);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString stored = rs.GetString("Content");
        // Compares the column as it is stored, before FromRow turns the record into an event. The
        // match is case-sensitive, and an empty search text lets every record pass.
        if (!storedText.isEmpty() && !stored.contains(storedText))
            continue;
        const EventRecord event = EventStore::FromRow(rs);
        // The validity counts as 0 or 1: a filter of 1 keeps valid events, 0 keeps the others, and
        // -1 skips the test.
        if (stateFilter >= 0 && int(IsEventValid(event, now)) != stateFilter)
            continue;
        fillRow(m_list->AddItem(), int(rs.GetLong("Event_No")), event, now);
    }
    m_list->Refresh();
    return m_list->GetItemCount();
}

// The row index holds only until the next sort. The number stored as item data is what later finds
// the event again.
void CCtrlWndEvent::fillRow(int row, int eventNo, const EventRecord& event, const CDateTime& now)
{
    m_list->SetItemData(row, QString::number(eventNo));
    m_list->SetItemText(row, TextColumn, event.Content);
    m_list->SetItemText(row, DateColumn, EventDateText(event));
    m_list->SetItemText(row, LeadColumn, EventLeadText(event.AheadOf));
    m_list->SetItemText(row, StateColumn, EventStateText(event, now));
}

// Takes the event number and not a row, because the first refresh can reorder the list; the row is
// then searched for, selected and scrolled into view.
void CCtrlWndEvent::showRow(int eventNo)
{
    m_list->Refresh(); // the sort may move the row
    for (int r = 0; r < m_list->GetItemCount(); ++r) {
        if (m_list->GetItemDataInt(r) == eventNo) {
            m_list->SetCurSel(r);
            m_list->EnsureCurSelVisible(true);
            break;
        }
    }
    m_list->Refresh();
}

void CCtrlWndEvent::ShowSearchResult(const EventSearch& search)
{
    // Through the frame: the result is a step of the history, and the list's own view command
    // (task pane, toolbar, menu) or back bring the whole list back.
    m_pendingSearch = search;
    if (CMainFrameBase* frame = GetMainFrame())
        frame->ExecuteCommand(SearchView);
    else
        OpenView(SearchView, false);
    // The command has already run at this point. Clearing the value keeps a later search command
    // from treating it as a new search.
    m_pendingSearch.reset();
}

bool CCtrlWndEvent::Find()
{
    CSelectEvent dialog(Session().ShareFilter(PimSession::Events), this);
    if (dialog.DoModal() != IDOK)
        return false;
    ShowSearchResult(dialog.Search());
    return true;
}

bool CCtrlWndEvent::AddEvent()
{
    CEventInput dialog(CEventInput::NewEvent, Session(), this);
    // The dialog stores through this callback while it is still open, so the row is already listed
    // when DoModal returns.
    dialog.saveAndAdd = [this](const EventRecord& event) { return InsertEvent(event); };
    return dialog.DoModal() == IDOK;
}

bool CCtrlWndEvent::InsertEvent(const EventRecord& event)
{
    int eventNo = 0;
    // The same time goes to the database and to the state shown in the row.
    const CDateTime now = CDateTime::GetCurrentTime();
    if (!EventStore::Insert(event, Session().currentUser, now, &eventNo))
        return false;
    // Only the whole list takes new events: a search result lists what matched.
    if (m_list && CurrentCommand() == ListView) {
        fillRow(m_list->AddItem(), eventNo, event, now);
        showRow(eventNo);
    }
    return true;
}

// Also runs on a double click, so the row is checked before it is used.
bool CCtrlWndEvent::EditEvent(int row)
{
    if (!m_list || row < 0 || row >= m_list->GetItemCount())
        return false;
    const int eventNo = m_list->GetItemDataInt(row);
    CEventInput dialog(CEventInput::ChangeEvent, Session(), this);
    dialog.eventNo = eventNo;
    // Declared outside the callback so that the row below shows its state for the moment of the
    // update, not for the time when the dialog was opened.
    CDateTime now = CDateTime::GetCurrentTime();
    dialog.saveChange = [&](const EventRecord& event) {
        now = CDateTime::GetCurrentTime();
        return EventStore::Update(event, eventNo, now);
    };
    const int result = dialog.DoModal();
    // Tested before the result, because a vanished record must lose its row however the dialog
    // ended.
    if (dialog.RecordGone()) {
        m_list->DeleteItem(row);
        m_list->Refresh();
        return false;
    }
    if (result != IDOK)
        return false;
    // The row is filled before showRow, whose refresh may move it to another index.
    fillRow(row, eventNo, dialog.record(), now);
    showRow(eventNo);
    return true;
}

void CCtrlWndEvent::DeleteEvents(const QList<int>& rows)
{
    if (!ConfirmDelete(618))
        return;
    // The session and filter are taken once, so all the rows are judged by the same rights.
    const PimSession session = Session();
    const QString filter = session.ShareFilter(PimSession::Events);
    bool refused = false;
    DeleteRecordRows(m_list, rows, EventGoneText, [&](int row) {
        const int eventNo = m_list->GetItemDataInt(row);
        EventRecord event;
        int owner = 0;
        // Load can fail because the event is gone or for another reason, such as the filter.
        // IsGone decides, and only a gone event loses its row.
        if (!EventStore::Load(eventNo, filter, &event, &owner))
            return EventStore::IsGone(eventNo) ? RowDeletion::Gone : RowDeletion::Kept;
        if (!session.CanModify(owner, PimSession::Events)) {
            refused = true;
            return RowDeletion::Kept;
        }
        // A failed delete has been reported by the data layer; its row stays.
        return EventStore::Delete(eventNo) ? RowDeletion::Deleted : RowDeletion::Kept;
    });
    // Shown once after all the rows, however many were refused.
    if (refused)
        ShowNoRightMessage();
}

void CCtrlWndEvent::GetCaption(CaptionInfo* out)
{
    out->title = CurrentCommand() == SearchView ? QStringLiteral("事件提醒 - 查找结果") : QStringLiteral("事件提醒");
}

// Unlike the caption, the title of a search names its conditions, so several searches can be told
// apart.
QString CCtrlWndEvent::GetCommandTitle(int id) const
{
    if (id == ListView)
        return QStringLiteral("事件提醒");
    if (id == SearchView)
        return QStringLiteral("事件提醒查找结果 - ") + m_search.description;
    return QString();
}

QString CCtrlWndEvent::GetPrintTitle() const
{
    return CurrentCommand() == SearchView ? QStringLiteral("事件提醒查找结果") : QStringLiteral("事件提醒");
}

QString CCtrlWndEvent::GetPrintSubHeader() const
{
    // Only a search result has a sub-header; PrintSubHeader draws nothing for an empty text.
    if (CurrentCommand() != SearchView || !m_list)
        return QString();
    return QStringLiteral("查找条件：%1\n查找结果：找到%2条事件提醒").arg(m_search.description).arg(m_list->GetItemCount());
}

void CCtrlWndEvent::SaveState(HistoryEntry* entry)
{
    SaveCommonState(entry);
    if (!m_list)
        return;
    SaveListPosition(m_list, true, &entry->x, &entry->y, &entry->selection);
    if (CurrentCommand() == SearchView) {
        SaveSearchState(entry);
        // Appended after the base's own entries; OpenView reads these values back by position, so
        // the order must not change.
        entry->strings.append(m_search.storedText);
        entry->numbers.append(m_search.stateFilter);
    }
}

// Either pointer may be null if that colour is not wanted. Without a list, both targets keep their
// values.
void CCtrlWndEvent::GetColors(COLORREF* back, COLORREF* header) const
{
    if (!m_list)
        return;
    if (back)
        *back = m_list->GetBkColor();
    if (header)
        *header = m_list->GetHeaderColor();
}

void CCtrlWndEvent::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    if (!m_list)
        return;
    m_list->SetThemeColors(back, header);
    // With redraw false the new colours are set but the list is not refreshed here.
    if (redraw)
        m_list->Refresh();
}

void CCtrlWndEvent::SetScrollBarColor(COLORREF colour)
{
    if (!m_list)
        return;
    m_list->SetScrollBarColor(colour);
    m_list->Refresh();
}

QFont CCtrlWndEvent::ApplyFont(const QFont& font)
{
    // The old font is returned so that the caller can put it back.
    const QFont previous = m_font;
    m_font = font;
    if (m_list) {
        m_list->SetFont(&m_font);
        m_list->Refresh();
    }
    return previous;
}

int CCtrlWndEvent::GetPrintColumns(std::vector<PrintColumn>* columns)
{
    // Without a list there are no columns, and the vector is left alone.
    return m_list ? ListPrintColumns(m_list, columns) : 0;
}

void CCtrlWndEvent::PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                                 std::vector<PrintColumn>* columns)
{
    if (m_list)
        PrintList(dc, fromPage, toPage, page, columns, GetPrintTitle(), m_list);
}

void CCtrlWndEvent::PrintSubHeader(PrintSurface* dc, TwipRect* area, int, bool draw)
{
    const QString text = GetPrintSubHeader();
    // An empty text leaves the area unchanged, so the whole list loses no space to a sub-header.
    if (!text.isEmpty())
        PrintTextBlock(dc, area, text, 0, draw);
}

// Until OpenView has created the list, every id is turned down.
bool CCtrlWndEvent::OnCommand(int id)
{
    if (!m_list)
        return false;
    switch (id) {
    case Add:
        AddEvent();
        return true;
    case ChangeRow:
    case ChangeChecked: {
        // Several rows may be chosen, but only the first is edited.
        const QList<int> rows = ChooseRows(m_list, id);
        if (!rows.isEmpty())
            EditEvent(rows.first());
        return true;
    }
    case DeleteRow:
    case DeleteChecked: {
        const QList<int> rows = ChooseRows(m_list, id);
        // Tested here so that the confirmation does not appear when no row is chosen.
        if (!rows.isEmpty())
            DeleteEvents(rows);
        return true;
    }
    case FindCommand:
        Find();
        return true;
    case SortCommand:
        ShowSortDialog(m_list);
        return true;
    default:
        return CPimCtrlWnd::OnCommand(id); // the export of the list
    }
}

// Printing and exporting are enabled here too, although OnCommand leaves them to the base class.
// All of these commands need only an existing list.
bool CCtrlWndEvent::OnUpdateCommand(int id, CommandState& state)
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
        state.enabled = m_list != nullptr;
        return true;
    default:
        return false;
    }
}
