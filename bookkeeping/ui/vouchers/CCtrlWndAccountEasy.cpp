/*
 * Shows the ledger's entry views and the search result in one list beside a task pane, and moves
 * between them by command, range or history step. OpenView restores what a history step holds and
 * calls SetView, which prepares list, columns and pane groups and ends in LoadLedger; that builds
 * a fresh LedgerModel for m_range and hands its rows to showLoadedLedger. A search travels the
 * same path, with m_searchOrigin naming the entry view whose columns and rows it uses. Column
 * layouts are saved before the columns change, so the order inside SetView matters. Commands not
 * handled here pass to the two helper objects and then to the base class.
 */
#include "CCtrlWndAccountEasy.h"

#include "CChargeupPlanList.h"
#include "CCreditCardList.h"
#include "CSelectScope.h"
#include "InitialPropertyCommands.h"
#include "LedgerCommands.h"

#include "bookkeeping/ItemCache.h"
#include "bookkeeping/LedgerColumns.h"
#include "bookkeeping/VoucherNumber.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/calendar/DateTime.h"
#include "foundation/text/StringTable.h"
#include "shell/CMainFrame.h"
#include "shell/HistoryEntry.h"
#include "shell/PanelListForwarding.h"

namespace {

using namespace AccountCommand;

// The entry views in the order of the finance menu's "日常记账".
constexpr int EntryViews[] = {IncomeExpense, DepositWithdraw, BankTransfer, CashMoves, CreditCard,
                              MoneyBorrowed, MoneyLent,       Investment};

struct RangeChoice
{
    // Serves as range kind, as the item's position in its group and as the value of its radio
    // message, so checkRangeChoice can find the item by m_range.kind().
    int kind;
    const char* text;
};
constexpr RangeChoice RangeChoices[] = {
    {LedgerRange::ThisMonth, "显示当月的数据"},
    {LedgerRange::LastThreeMonths, "显示最近三个月的数据"},
    {LedgerRange::ThisYear, "显示当年的数据"},
    {LedgerRange::Chosen, "自定义日期范围"},
};

// History step numbers: the range and the search origin.
enum HistoryNumber { HistoryKind, HistoryStart, HistoryEnd, HistoryOrigin, HistoryNumbers };

// Packs year and month into one sortable number: March 2024 gives 2024 * 100 + 3 = 202403.
// OnSelectScope takes it apart again with / 100 and % 100.
int monthOf(const CDateTime& date)
{
    return date.GetYear() * 100 + date.GetMonth();
}

} // namespace

// No view or list exists yet: m_view stays 0 until SetView, and prepareList creates the list. The
// IncomeExpense model is only a start value, which LoadLedger replaces.
CCtrlWndAccountEasy::CCtrlWndAccountEasy()
    : m_range(monthOf(CDateTime::GetCurrentTime())), m_model(IncomeExpense), m_commands(new LedgerCommands(*this)),
      m_initial(new InitialPropertyCommands(*this))
{
}

CCtrlWndAccountEasy::~CCtrlWndAccountEasy()
{
    // The grid is let go before the layout is saved, as in prepareList before the list is emptied.
    // Both need the list, so this cannot wait for the base class destructor.
    m_initial->ReleaseGrid();
    saveLayout();
}

int CCtrlWndAccountEasy::todayMonth() const
{
    return monthOf(CDateTime::GetCurrentTime());
}

bool CCtrlWndAccountEasy::isLedgerCommand(int command) const
{
    // Relies on the command numbers from IncomeExpense to CreditCard being contiguous;
    // SearchResult lies apart and is tested by itself.
    return (command >= IncomeExpense && command <= CreditCard) || command == SearchResult;
}

// Restores state first and shows it afterwards: the range, then the search criteria, then SetView,
// which loads with both. False means that the command is none of the panel's or that a search has
// no entry view to list.
bool CCtrlWndAccountEasy::OpenView(int command, bool historyNavigation)
{
    if (!isLedgerCommand(command))
        return false;
    if (historyNavigation) {
        // The step's range (and search origin) come back with it.
        const QList<int> numbers = GetHistoryIntList();
        // A step with fewer than the four numbers leaves the range as it stands.
        if (numbers.size() >= HistoryNumbers) {
            LedgerRange range(todayMonth());
            const int kind = numbers.at(HistoryKind);
            // Only a chosen range comes back with its stored months. The other kinds are worked
            // out from today, so a "this month" step saved in March shows April when it is
            // revisited in April.
            if (kind == LedgerRange::Chosen)
                range.setChosen(VoucherNumber::MonthKey(numbers.at(HistoryStart)),
                                VoucherNumber::MonthKey(numbers.at(HistoryEnd)));
            else
                range.setKind(kind, todayMonth());
            m_range = range;
            if (command == SearchResult && numbers.at(HistoryOrigin) != 0)
                m_searchOrigin = numbers.at(HistoryOrigin);
        }
    }
    if (command == SearchResult) {
        // The criteria come with the history step, or from the search just made.
        const QList<QVariant> extras = GetHistoryExtraList();
        if (historyNavigation && !extras.isEmpty() && extras.constFirst().canConvert<SearchCriteria>())
            m_criteria = extras.constFirst().value<SearchCriteria>();
        else if (m_pendingSearch)
            m_criteria = *m_pendingSearch;
    }
    // Going back may change range or criteria while the view stays the same, and a new search may
    // start from the search view itself. Without force SetView would take both for "already shown"
    // and load nothing.
    const bool force = historyNavigation || (command == SearchResult && m_pendingSearch);
    // SetView also returns false for a view that is shown already; that still counts as opened
    // here.
    if (!SetView(command, force) && command != m_view)
        return false;
    // Must follow SetView, since the saved position refers to rows that are only now in the list.
    RestoreListPosition(command, m_list, 0);
    if (m_list)
        m_list->Refresh();
    return true;
}

// The early returns all come before m_view or the list is touched, so a refused command leaves the
// current view standing. After that the order is fixed: prepareList saves the old view's layout,
// setupColumns switches to the new one, and the rows come last.
bool CCtrlWndAccountEasy::SetView(int command, bool force)
{
    if (!isLedgerCommand(command))
        return false;
    if (command == m_view && !force)
        return false;
    // The origin is settled while m_view still names the view being left. The criteria's own view
    // wins, then the current view if it is a ledger view; failing both, an earlier origin stays,
    // as when one search follows another.
    if (command == SearchResult) {
        // A search lists the rows of the entry view it was opened from.
        if (m_criteria.view != 0)
            m_searchOrigin = m_criteria.view;
        else if (GetAccountCommandKind(m_view) == AccountCommandKind::Ledger)
            m_searchOrigin = m_view;
        if (m_searchOrigin == 0)
            return false;
    } else {
        m_searchOrigin = 0;
    }
    // A forced reload of the same view keeps the previous view instead of overwriting it with the
    // current one.
    if (command != m_view)
        m_previousView = m_view;
    m_view = command;
    SetCurrentCommand(command);

    prepareList();
    setupColumns();
    buildViewsGroup();
    // Three contents share RangePosition: the range choices, the help of the opening view and the
    // search information. In the search view it is only cleared here, because showSearchInfo needs
    // the row count and runs after loading.
    if (IsSearchView())
        RemoveItem(nullptr, RangePosition);
    else if (m_view == OpeningEntry)
        m_initial->ShowHelp();
    else
        buildRangeGroup();
    RemoveItem(nullptr, RelatedTablesPosition);
    ForgetRemovedItems();
    LoadLedger(m_view);
    return true;
}

void CCtrlWndAccountEasy::prepareList()
{
    // Comes first, while the list still has the old view's columns and m_layoutView still names
    // that view.
    saveLayout();
    // The list is made once and reused by later views, so both helpers are attached once per list.
    // m_list is a QPointer and turns null if the list is destroyed elsewhere; the next view then
    // makes a new one.
    if (!m_list) {
        m_list = new CListWnd;
        m_list->setObjectName(QString::number(ContentId));
        m_list->SetBorderStyle(5);
        m_list->SetWheelRelay(true);
        SetContentWindows(m_list);
        m_commands->AttachList(m_list);
        m_initial->AttachList(m_list);
    }
    // An open edit and the grid's hold on the list end before the content they refer to is thrown
    // away.
    m_list->EndEdit();
    m_initial->ReleaseGrid();
    m_list->ResetContent();
}

void CCtrlWndAccountEasy::setupColumns()
{
    // LedgerView() yields the origin in the search view, so a search has the columns of the entry
    // view it was opened from, as varied by the search flag.
    const QList<LedgerColumn> columns = GetLedgerColumns(LedgerView(), IsSearchView());
    m_list->SetColumnCount(int(columns.size()), false, true);
    for (int c = 0; c < columns.size(); ++c)
        m_list->SetColumn(c, columns.at(c).width, columns.at(c).caption,
                          columns.at(c).rightAligned ? ListColumn::Right : ListColumn::Left, true, columns.at(c).kind);
    // The rows stand in voucher order with their totals between them.
    m_list->SetSort(false, 0, true);
    // 0 marks a search, whose columns are neither loaded from nor saved to a table. Widths changed
    // in a search therefore never overwrite the layout of its entry view.
    m_layoutView = IsSearchView() ? 0 : m_view;
    if (m_layoutView != 0) {
        LoadListColumns(m_list, GetLedgerTableId(m_layoutView), false);
        LoadHiddenColumns(m_list, GetLedgerTableId(m_layoutView));
    }
}

// Does nothing before the first view, in a search or when the list has no columns; the last case
// would otherwise store an empty layout over a good one.
void CCtrlWndAccountEasy::saveLayout()
{
    if (!m_list || m_layoutView == 0 || m_list->GetColumnCount() == 0)
        return;
    SaveListColumns(m_list, GetLedgerTableId(m_layoutView));
    SaveHiddenColumns(m_list, GetLedgerTableId(m_layoutView));
}

void CCtrlWndAccountEasy::buildViewsGroup()
{
    // The group is the same for all views, so it is built once and left alone afterwards.
    if (FindItem(nullptr, ViewsPosition))
        return;
    PaneItem* group = AddItem(nullptr, ViewsPosition, QStringLiteral("日常记账"), 0);
    int position = 1;
    for (int view : EntryViews)
        AddItem(group, position++, GetAccountCommandTitle(view), unsigned(view), ViewIcon);
    SetItemExpanded(group, true);
}

void CCtrlWndAccountEasy::buildRangeGroup()
{
    PaneItem* group = FindItem(nullptr, RangePosition);
    // The position alone does not tell which group stands there, so the heading is compared. A
    // range group is kept with its items; anything else is replaced.
    if (group && group->text == QStringLiteral("日期范围"))
        return;
    RemoveItem(nullptr, RangePosition);
    group = AddItem(nullptr, RangePosition, QStringLiteral("日期范围"), 0);
    for (const RangeChoice& choice : RangeChoices) {
        PaneItem* item = AddItem(group, choice.kind, QString::fromUtf8(choice.text), 0);
        PaneTree::MakeRadioItem(item, RangeMessage, choice.kind, false);
    }
    SetItemExpanded(group, true);
}

// Sets the radio mark from m_range, the one place the range is held. It runs after each load
// outside the search and opening views, and after a cancelled range dialog, where the click has to
// be undone.
void CCtrlWndAccountEasy::checkRangeChoice()
{
    PaneItem* group = FindItem(nullptr, RangePosition);
    if (!group)
        return;
    if (PaneItem* item = FindItem(group, m_range.kind()))
        CheckRadio(item);
    Refresh();
}

// Rebuilt on each showing, since criteria and count change from search to search. The count is the
// number of rows in the list, so the rows must be in place before the call.
void CCtrlWndAccountEasy::showSearchInfo()
{
    RemoveItem(nullptr, RangePosition);
    PaneItem* group = AddItem(nullptr, RangePosition, QStringLiteral("说明"), 0);
    AddItem(group, 1, QStringLiteral("查找条件：") + m_criteria.description, 0);
    AddItem(group, 2, QStringLiteral("查找结果：%1笔记账数据").arg(m_list ? m_list->GetItemCount() : 0), 0);
    SetItemExpanded(group, true);
    ForgetRemovedItems();
    Refresh();
}

void CCtrlWndAccountEasy::LoadLedger(int view)
{
    if (!m_list)
        return;
    const bool search = view == SearchResult;
    // Each load starts with a new model, so the criteria and the user name lookup have to be given
    // again, and before load() reads the rows.
    m_model = LedgerModel(search ? m_searchOrigin : view, search);
    if (search)
        m_model.setSearchCriteria(m_criteria);
    if (const auto* frame = qobject_cast<const CMainFrame*>(GetMainFrame()))
        m_model.setUserNames([frame](int user) { return frame->GetUserName(user); });
    m_model.load(m_range.start(), m_range.end());
    showLoadedLedger(view);
}

// Separate from LoadLedger so that rows the model already holds can be shown without reading them
// again. It empties the list first, because ShowRows only appends.
void CCtrlWndAccountEasy::showLoadedLedger(int view)
{
    if (!m_list)
        return;
    const bool search = view == SearchResult;
    m_list->DeleteAllItems();
    ShowRows(m_list, m_model.rows());
    if (view == OpeningEntry)
        m_initial->FillInitialPropertyRows();
    m_list->Refresh();
    if (search) {
        showSearchInfo();
    } else {
        // In the opening view the range position belongs to the help, so there is no radio mark to
        // set.
        if (view != OpeningEntry)
            checkRangeChoice();
        emit captionChanged();
    }
    // Sent last, so that receivers find list and pane already in their new state.
    emit ledgerLoaded();
}

void CCtrlWndAccountEasy::ShowSearch(const SearchCriteria& criteria)
{
    SearchCriteria search = criteria;
    // Criteria without a view get the current entry view; started from a search result, that is
    // the origin of that search, not SearchResult.
    if (search.view == 0)
        search.view = LedgerView();
    // m_criteria is left alone until OpenView takes the pending search. If the frame saves the
    // current step on the way, SaveState still stores the criteria that belong to it.
    if (CMainFrameBase* frame = GetMainFrame()) {
        // Through the frame, so the search becomes a step of the history.
        m_pendingSearch = search;
        frame->ExecuteCommand(SearchResult);
        m_pendingSearch.reset();
        return;
    }
    m_criteria = search;
    SetView(SearchResult, true);
}

namespace {
// The colour doubles as the row's class: rewriteRow compares it to see whether a row must be made
// anew, and StatisticsColor decides that a row has no check box.
COLORREF rowColour(const LedgerRow& row)
{
    if (row.kind == LedgerRow::Opening || row.kind == LedgerRow::Statistic)
        return CCtrlWndAccountEasy::StatisticsColor;
    return row.kind == LedgerRow::Generated ? CCtrlWndAccountEasy::GeneratedColor : ListDefaultColor;
}

bool sameRow(const LedgerRow& a, const LedgerRow& b)
{
    return a.kind == b.kind && a.key == b.key && a.cells == b.cells;
}

// Writes a row of the list anew: key and the cells that differ; a row of another kind (colour,
// check box) is made afresh in its place.
void rewriteRow(CListWnd* list, int r, const LedgerRow& row)
{
    const COLORREF back = rowColour(row);
    if (list->model().row(r)->back != back) {
        // Removing and inserting at the same index leaves the numbers of all other rows unchanged.
        // The new row then gets its key and texts from the comparisons below.
        list->DeleteItem(r);
        list->InsertItem(r, back);
        if (back == CCtrlWndAccountEasy::StatisticsColor)
            list->SetItemCheckable(r, false);
    }
    if (list->model().keyText(r) != row.key)
        list->SetItemData(r, row.key);
    const ListModel& shown = list->model();
    for (int c = 0; c < list->GetColumnCount(); ++c) {
        // Columns beyond the row's cells count as empty, so text left from a longer row is
        // cleared.
        const QString& text = c < row.cells.size() ? row.cells.at(c) : QString();
        if (shown.text(r, c) != text)
            list->SetItemText(r, c, text);
    }
}
} // namespace

void CCtrlWndAccountEasy::ShowRows(CListWnd* list, const QList<LedgerRow>& rows)
{
    // Rows are added behind those present, so the reserve covers both.
    list->ReserveItems(list->GetItemCount() + int(rows.size()));
    for (const LedgerRow& row : rows) {
        const COLORREF back = rowColour(row);
        const int r = list->AddItem(back);
        list->SetItemData(r, row.key);
        for (int c = 0; c < row.cells.size(); ++c) {
            if (!row.cells.at(c).isEmpty())
                list->SetItemText(r, c, row.cells.at(c));
        }
        if (back == StatisticsColor)
            list->SetItemCheckable(r, false);
    }
}

// Trims the equal rows at both ends, shifts the middle by the difference in length and rewrites
// what still differs. Shown A B C and new A X B C2 give first = 1 and shift = 1: X is inserted at
// 1, B is found equal to shown[1] and stays, and C2 rewrites row 3. `shown` must be the rows the
// list was last filled from.
void CCtrlWndAccountEasy::SyncRows(CListWnd* list, const QList<LedgerRow>& shown, const QList<LedgerRow>& rows)
{
    // A list sorted by the user, or otherwise not in the shown rows' order, is filled anew.
    bool inOrder = list->GetItemCount() == shown.size();
    for (int r = 0; inOrder && r < shown.size(); ++r)
        inOrder = list->GetItemData(r) == shown[r].key;
    if (!inOrder) {
        list->DeleteAllItems();
        ShowRows(list, rows);
        return;
    }
    // The rows alike at the start and at the end stay as they are.
    const int oldCount = int(shown.size());
    const int newCount = int(rows.size());
    int first = 0;
    while (first < oldCount && first < newCount && sameRow(shown[first], rows[first]))
        ++first;
    int oldEnd = oldCount;
    int newEnd = newCount;
    // The bound `first` keeps the two runs from overlapping. With shown A A and new A, the start
    // takes the only new row, the end run stops at once, and shift = -1 deletes row 1.
    while (oldEnd > first && newEnd > first && sameRow(shown[oldEnd - 1], rows[newEnd - 1])) {
        --oldEnd;
        --newEnd;
    }
    // Rows come or go where the two first differ; the rows after them are compared with the
    // shown row they moved from and rewritten only when they changed (a carried balance).
    const int shift = newEnd - oldEnd;
    for (int i = 0; i < shift; ++i) {
        const COLORREF back = rowColour(rows[first + i]);
        list->InsertItem(first + i, back);
        if (back == StatisticsColor)
            list->SetItemCheckable(first + i, false);
        rewriteRow(list, first + i, rows[first + i]);
    }
    // The index stays at `first`, because the rows below move up after each deletion.
    for (int i = 0; i < -shift; ++i)
        list->DeleteItem(first);
    // Starts behind the inserted rows, which are complete already. Row r came from shown[r -
    // shift], an index that stays between first and oldEnd for growing and shrinking lists alike.
    for (int r = first + std::max(shift, 0); r < newEnd; ++r) {
        if (!sameRow(shown[r - shift], rows[r]))
            rewriteRow(list, r, rows[r]);
    }
}

void CCtrlWndAccountEasy::OnSelectScope(int kind)
{
    // Choosing the current kind again would reload the same rows; a chosen range always goes on,
    // as the dialog may give other months.
    if (kind == m_range.kind() && kind != LedgerRange::Chosen)
        return;
    if (kind == LedgerRange::Chosen) {
        CSelectScope dialog(true, CSelectScope::Months, this);
        // The month numbers are split for the dialog: 202403 gives year 2024 and month 3, with day
        // 1 as a filler that monthOf drops again.
        const int first = m_range.firstMonth();
        const int last = m_range.lastMonth();
        dialog.m_fromDate = CDateTime(first / 100, first % 100, 1);
        dialog.m_toDate = CDateTime(last / 100, last % 100, 1);
        if (dialog.DoModal() != IDOK) {
            checkRangeChoice();
            return;
        }
        m_range.setChosen(monthOf(dialog.m_fromDate), monthOf(dialog.m_toDate));
    } else if (!m_range.setKind(kind, todayMonth())) {
        // A kind the range refuses leads to no reload.
        return;
    }
    // The reload also moves the radio mark, so a range chosen through the caption link shows up in
    // the pane.
    LoadLedger(m_view);
}

void CCtrlWndAccountEasy::OnPaneMessage(const PaneItemMessage& message)
{
    if (message.message == RangeMessage) {
        OnSelectScope(message.value1.toInt());
        return;
    }
    if (m_commands->OnPaneMessage(message))
        return;
    CCkCtrlWnd::OnPaneMessage(message);
}

// Gives 0 for a missing list or a row out of range, such as the -1 of CurrentRow. An opening row
// has the key 0 too, so test with IsEntryKey before using the result as a voucher.
int CCtrlWndAccountEasy::RowKey(int row) const
{
    return m_list && row >= 0 && row < m_list->GetItemCount() ? m_list->GetItemData(row).toInt() : 0;
}

int CCtrlWndAccountEasy::CurrentRow() const
{
    return m_list ? m_list->GetCurSel() : -1;
}

int CCtrlWndAccountEasy::RightClickRow() const
{
    return m_list ? m_list->GetRClickRow() : -1;
}

QList<int> CCtrlWndAccountEasy::CheckedRows() const
{
    return m_list ? m_list->GetCheckedItems() : QList<int>();
}

// ---- The frame's panel interface ----

void CCtrlWndAccountEasy::GetCaption(CaptionInfo* out)
{
    if (IsSearchView()) {
        out->title = GetAccountCommandTitle(m_searchOrigin) + QStringLiteral(" - 查找结果");
    } else {
        out->title = GetAccountCommandTitle(m_view);
        out->subtitle = QStringLiteral("日期范围：") + m_range.caption();
    }
    // The opening view is not bound to a range and gets no link; OnCommand refuses
    // ChangeRangeCommand there as well.
    if (m_view != OpeningEntry) {
        out->text = LoadStringText(190);
        out->id = ChangeRangeCommand;
    }
}

QString CCtrlWndAccountEasy::GetCommandTitle(int command) const
{
    if (command == SearchResult)
        return QStringLiteral("记账结果查找 - ") + m_criteria.description;
    return GetAccountCommandTitle(command);
}

QString CCtrlWndAccountEasy::printTitle() const
{
    if (IsSearchView())
        return GetAccountCommandTitle(m_searchOrigin) + QStringLiteral(" - 查找结果");
    return GetAccountCommandTitle(m_view);
}

void CCtrlWndAccountEasy::SaveState(HistoryEntry* entry)
{
    SaveCommonState(entry);
    if (!entry)
        return;
    if (m_list)
        SaveListPosition(m_list, true, &entry->x, &entry->y, &entry->selection);
    // The order must match HistoryNumber, since OpenView reads the numbers back by position.
    entry->numbers = {m_range.kind(), m_range.start(), m_range.end(), m_searchOrigin};
    if (IsSearchView())
        entry->extras = {QVariant::fromValue(m_criteria)};
}

int CCtrlWndAccountEasy::GetPrintColumns(std::vector<PrintColumn>* columns)
{
    // The last two columns are the ones left out; std::max keeps the start at 0 when there are
    // fewer than two. Without a vector only the count is returned.
    const int count = ListPrintColumns(m_list, columns);
    // Creator and auditor are not printed.
    if (columns)
        for (int c = std::max(0, count - 2); c < count; ++c)
            (*columns)[size_t(c)].print = false;
    return count;
}

void CCtrlWndAccountEasy::PrintSubHeader(PrintSurface* dc, TwipRect* area, int page, bool draw)
{
    // Only the first page of a printed search carries the criteria and the row count.
    if (page == 1 && IsSearchView() && m_list)
        PrintTextBlock(dc, area,
                       QStringLiteral("查找条件：%1\n查找结果：找到%2笔记账数据").arg(m_criteria.description).arg(m_list->GetItemCount()),
                       0, draw);
}

void CCtrlWndAccountEasy::PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                                       std::vector<PrintColumn>* columns)
{
    PanelListForwarding::Print(*this, m_list, printTitle(), dc, fromPage, toPage, page, columns);
}

CListWnd* CCtrlWndAccountEasy::ExportedList() const
{
    return m_list.data();
}

void CCtrlWndAccountEasy::GetColors(COLORREF* back, COLORREF* header) const
{
    PanelListForwarding::GetColors(m_list, back, header);
}

void CCtrlWndAccountEasy::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    PanelListForwarding::SetColors(m_list, back, header, redraw);
}

void CCtrlWndAccountEasy::SetScrollBarColor(COLORREF colour)
{
    PanelListForwarding::SetScrollBarColor(m_list, colour);
}

QFont CCtrlWndAccountEasy::ApplyFont(const QFont& font)
{
    return PanelListForwarding::ApplyFont(m_list, m_font, font, true);
}

bool CCtrlWndAccountEasy::OnCommand(int id)
{
    if (id == ChangeRangeCommand) {
        // The search result keeps the link but changes no range.
        if (!IsSearchView() && m_view != OpeningEntry)
            OnSelectScope(LedgerRange::Chosen);
        return true;
    }
    if (id == PlanListCommand) {
        OpenPlanList(this, LedgerView());
        return true;
    }
    if (id == CardListCommand) {
        CCreditCardList cards(this);
        cards.DoModal();
        return true;
    }
    if (id == BookChangedCommand) {
        // No row may keep a key the bookings renumbered; the grid keeps its unsaved rows.
        m_initial->ReloadKeepingEdits();
        return true;
    }
    // The grid is asked before the ledger commands, so it can claim an id that both know while it
    // is active.
    if (m_initial->OnCommand(id) || m_commands->OnCommand(id))
        return true;
    return CCkCtrlWnd::OnCommand(id); // the export of the list
}

bool CCtrlWndAccountEasy::OnUpdateCommand(int id, CommandState& state)
{
    if (id == ChangeRangeCommand || id == ExportCommand) {
        state.enabled = m_list != nullptr;
        return true;
    }
    if (id == PlanListCommand || id == CardListCommand) {
        state.enabled = true;
        return true;
    }
    if (m_initial->OnUpdateCommand(id, state))
        return true;
    return m_commands->OnUpdateCommand(id, state);
}

// Guards only the way out of the opening view: any other command there waits for the answer about
// unsaved rows, and a false result stops it.
bool CCtrlWndAccountEasy::CanExecuteCommand(int id)
{
    if (m_view != OpeningEntry || id == OpeningEntry)
        return true;
    return m_initial->AskSaveInitialProperty();
}
