/*
 * Runs the budget panel, in which a single list control shows income budgets, expense budgets,
 * forecast items or the computed forecast table. OpenView chooses the view, CreateBudgetList
 * empties the shared list, and a loader fills it; OnCommand hands most changes to BudgetCommands.
 * The item data of a row is its identity: the period code for a budget, the negated code for the
 * actual row under it, the BudgetID for a forecast item. The current command and m_forecastShown
 * together tell what the list holds, and they must be up to date before its rows are read or its
 * column layout is saved.
 */
#include "CCtrlWndAccountBudget.h"

#include "BudgetCommands.h"
#include "CBudgetHomeInput.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/BudgetListRules.h"
#include "bookkeeping/BudgetPeriod.h"
#include "bookkeeping/BudgetStore.h"
#include "bookkeeping/CBudgetHome.h"
#include "bookkeeping/ForecastTable.h"
#include "bookkeeping/HomeBudgetList.h"
#include "bookkeeping/HomeBudgetStore.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/PeriodTotals.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/base/MenuResource.h"
#include "controls/dates/CSelectDate.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/ModifiedCells.h"
#include "foundation/calendar/CalendarMath.h"
#include "foundation/calendar/Clock.h"
#include "shell/CMainFrameBase.h"
#include "shell/HistoryEntry.h"
#include "shell/PanelListForwarding.h"

#include <QMenu>
#include <algorithm>

namespace {
// Columns 0 to 2 hold the budget type, the date range and the total; one column per item follows.
constexpr int kFirstItemColumn = 3;
constexpr int kDetailsPosition = 6;
constexpr int kViewsPosition = 1;
constexpr int kActionsPosition = 2;
constexpr int kBudgetIcon = 179;
constexpr int TableRowsFixedText = 45353; // the forecast table's rows are no items

QString amountText(double value)
{
    return QString::asprintf("%.2f", value);
}

CDateTime today()
{
    return CDateTime::FromQDateTime(Clock::now());
}

// The flag makes later panels skip the registration. Two menus are enough for three views, because
// OpenView gives the expense view the income view's menu.
void registerMenus()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const int view : {int(CCtrlWndAccountBudget::IncomeView), int(CCtrlWndAccountBudget::PropertyView)}) {
        RegisterMenuResource(unsigned(view), [](QMenu& menu) {
            menu.setTitle(QStringLiteral("预算"));
            AddMenuCommand(menu, CCtrlWndAccountBudget::Add, QStringLiteral("新增..."));
            AddMenuCommand(menu, CCtrlWndAccountBudget::ChangeRow, QStringLiteral("更改..."));
            AddMenuCommand(menu, CCtrlWndAccountBudget::DeleteRow, QStringLiteral("删除"));
            menu.addSeparator();
            AddMenuCommand(menu, CCkCtrlWnd::ExportCommand, QStringLiteral("导出"));
        });
    }
}
} // namespace

CCtrlWndAccountBudget::CCtrlWndAccountBudget() : m_commands(std::make_unique<BudgetCommands>(*this))
{
    registerMenus();
    // BudgetCellColour returns the address of this style to the list, so it is kept as a member
    // and not made for each call.
    m_marked.text = RGB(255, 0, 0);
}

// Stores the columns of the view still open. On a change of view, CreateBudgetList does the same
// for the view being left.
CCtrlWndAccountBudget::~CCtrlWndAccountBudget()
{
    SaveLayout();
}

// ---- The view and the frame's operations ----

bool CCtrlWndAccountBudget::OpenView(int command, bool historyNavigation)
{
    if (command != IncomeView && command != ExpenseView && command != PropertyView)
        return false;
    // The command is set before anything is built, since SetupPane and Side read it to choose
    // their content.
    SetCurrentCommand(command);
    // A step of the forecast table keeps its cut-off (yyyymmdd) and whether it shows details.
    const QList<int> forecast = command == PropertyView && historyNavigation ? GetHistoryIntList() : QList<int>();
    if (forecast.size() >= 2 && forecast[0] > 0) {
        // The key is taken apart by digits: 20301231 / 10000 is 2030, 20301231 / 100 % 100 is 12
        // and 20301231 % 100 is 31. If the cut-off is no longer accepted, the code goes on to the
        // plain item list.
        const int key = forecast[0];
        const CDateTime end(key / 10000, key / 100 % 100, key % 100);
        if (showForecastView(end, forecast[1] != 0))
            return true;
    }
    SetupPane();
    if (command == PropertyView) {
        CListWnd* list = CreateBudgetList(PropertyView, PropertyView);
        // The entries are read by column index, so their order has to match HomeBudgetColumn, and
        // a column added there needs an entry here.
        const struct
        {
            const char16_t* title;
            int width;
            int align;
            CellKind kind;
        } columns[] = {{u"说明", 160, ListColumn::Left, CellKind::Text},
                       {u"类别", 110, ListColumn::Left, CellKind::Text},
                       {u"预算频率", 70, ListColumn::Center, CellKind::Text},
                       {u"开始日期", 90, ListColumn::Center, CellKind::Dates()},
                       {u"结束日期", 90, ListColumn::Center, CellKind::Dates()},
                       {u"金额", 150, ListColumn::Right, CellKind::Numbers(CellKind::AsShown)},
                       {u"调整频率", 70, ListColumn::Center, CellKind::Text},
                       {u"调整幅度", 80, ListColumn::Right, CellKind::Numbers(CellKind::AsShown)}};
        list->SetColumnCount(HomeBudgetColumn::Count, false, true);
        for (int c = 0; c < HomeBudgetColumn::Count; ++c)
            list->SetColumn(c, columns[c].width, QString::fromUtf16(columns[c].title), columns[c].align, true,
                            columns[c].kind);
        // The stored layout is applied after the columns exist, over the default widths set just
        // before.
        LoadListColumns(list, PropertyView, false);
        LoadHomeBudgetList();
    } else {
        // The menu is shared with the income view, but the layout is kept under the view's own
        // command, as the two sides have different item columns.
        CreateBudgetList(IncomeView, command);
        LoadBudgetList(command == ExpenseView, IsActualShown(command));
    }
    // Restoring the position needs the rows, so it follows the loading.
    RestoreListPosition(command, m_list, 0);
    m_list->Refresh();
    Refresh();
    emit captionChanged();
    return true;
}

// Each section is removed before it is added, which lets this run again on every change of view.
// It also takes away the details section; showForecastView therefore adds that one after calling
// this.
void CCtrlWndAccountBudget::SetupPane()
{
    RemoveItem(nullptr, kViewsPosition);
    PaneItem* views = AddItem(nullptr, kViewsPosition, QStringLiteral("预算"), 0);
    AddItem(views, 1, GetAccountCommandTitle(IncomeView), IncomeView, kBudgetIcon);
    AddItem(views, 2, GetAccountCommandTitle(ExpenseView), ExpenseView, kBudgetIcon);
    AddItem(views, 3, GetAccountCommandTitle(PropertyView), PropertyView, kBudgetIcon);
    SetItemExpanded(views, true);

    RemoveItem(nullptr, kActionsPosition);
    RemoveItem(nullptr, kDetailsPosition);
    PaneItem* actions = AddItem(nullptr, kActionsPosition, QStringLiteral("预算操作"), 0);
    if (CurrentCommand() == PropertyView) {
        AddItem(actions, 1, QStringLiteral("新增预算项目"), Add);
        AddItem(actions, 2, QStringLiteral("显示预算结果"), Forecast);
    } else {
        AddItem(actions, 1, QStringLiteral("新增预算"), Add);
        // ToggleActual looks this entry up by its number 2 to update the check, so the two places
        // have to agree.
        PaneTree::MakeCheckItem(AddItem(actions, 2, QStringLiteral("显示实际数据"), 0), ToggleActualMessage,
                                IsActualShown(CurrentCommand()));
    }
    SetItemExpanded(actions, true);
    Refresh();
}

void CCtrlWndAccountBudget::GetCaption(CaptionInfo* out)
{
    out->title = GetAccountCommandTitle(CurrentCommand());
}

void CCtrlWndAccountBudget::SaveState(HistoryEntry* entry)
{
    SaveCommonState(entry);
    if (m_list)
        SaveListPosition(m_list, true, &entry->x, &entry->y, &entry->selection);
    // Writes the pair that OpenView unpacks: a table up to 31 December 2030 with details becomes
    // 20301231 and 1. For the other views the numbers are left alone.
    if (CurrentCommand() == PropertyView && m_forecastShown && m_forecastEnd.IsValid())
        entry->numbers = {m_forecastEnd.GetYear() * 10000 + m_forecastEnd.GetMonth() * 100 + m_forecastEnd.GetDay(),
                          m_forecastDetails ? 1 : 0};
}

bool CCtrlWndAccountBudget::IsCommandViewShown(int command) const
{
    // The forecast table stands in the place of the items: their view command brings them back.
    return !(command == PropertyView && CurrentCommand() == PropertyView && m_forecastShown);
}

QString CCtrlWndAccountBudget::GetCommandTitle(int id) const
{
    return GetAccountCommandTitle(id);
}

// Either pointer may be null, and both colours are 0 until the list has been created.
void CCtrlWndAccountBudget::GetColors(COLORREF* back, COLORREF* header) const
{
    if (back)
        *back = m_list ? m_list->GetBkColor() : 0;
    if (header)
        *header = m_list ? m_list->GetHeaderColor() : 0;
}

void CCtrlWndAccountBudget::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    PanelListForwarding::SetColors(m_list, back, header, redraw);
}

void CCtrlWndAccountBudget::SetScrollBarColor(COLORREF colour)
{
    PanelListForwarding::SetScrollBarColor(m_list, colour);
}

QFont CCtrlWndAccountBudget::ApplyFont(const QFont& font)
{
    return PanelListForwarding::ApplyFont(m_list, m_font, font, true);
}

int CCtrlWndAccountBudget::GetPrintColumns(std::vector<PrintColumn>* columns)
{
    return m_list ? ListPrintColumns(m_list, columns) : 0;
}

void CCtrlWndAccountBudget::PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                                         std::vector<PrintColumn>* columns)
{
    PanelListForwarding::Print(*this, m_list, GetAccountCommandTitle(CurrentCommand()), dc, fromPage, toPage, page,
                               columns);
}

// Before the first view is opened there is no list, and the command goes straight to the base
// class. Past that check the code below, including ChooseRows, may use m_list freely.
bool CCtrlWndAccountBudget::OnCommand(int id)
{
    if (!m_list)
        return CCkCtrlWnd::OnCommand(id);
    const bool property = CurrentCommand() == PropertyView;
    const bool table = property && m_forecastShown;
    switch (id) {
    case Add:
        if (table)
            AddItemToForecast();
        else
            property ? m_commands->AddHomeBudget() : m_commands->AddBudget();
        return true;
    case ChangeRow:
    case ChangeChecked: {
        if (table) {
            OwnMessageBoxId(TableRowsFixedText, 552, MB_ICONINFORMATION);
            return true;
        }
        // An empty answer means ChooseRows has already told the user why, so nothing more is said
        // here. For the change commands it holds exactly one row.
        const QList<int> rows = ChooseRows(id);
        if (!rows.isEmpty())
            OnRowActivated(rows.first());
        return true;
    }
    case DeleteRow:
    case DeleteChecked: {
        if (table) {
            OwnMessageBoxId(TableRowsFixedText, 552, MB_ICONINFORMATION); // the table's rows are no items
            return true;
        }
        const QList<int> rows = ChooseRows(id);
        if (!rows.isEmpty())
            property ? m_commands->DeleteHomeBudgetRows(rows) : m_commands->DeleteBudgetRows(rows);
        return true;
    }
    case ShowActual:
        if (IsBudgetView()) {
            // The frame would find the view shown already: it opens again in place.
            m_showActual[CurrentCommand() == ExpenseView ? 1 : 0] = true;
            OpenView(CurrentCommand(), false);
        }
        return true;
    case Forecast:
        if (property)
            OnBudgetDetails();
        return true;
    // Reported as handled although nothing is done, which keeps the base class from acting on
    // them.
    case Find:
    case Unused:
        return true;
    default:
        return CCkCtrlWnd::OnCommand(id); // the export of the shown list
    }
}

// The disabled states match the refusals in OnCommand, which still answers with a message if a
// change or deletion reaches it while the forecast table is shown.
bool CCtrlWndAccountBudget::OnUpdateCommand(int id, CommandState& state)
{
    switch (id) {
    case ChangeRow:
    case ChangeChecked:
    case DeleteRow:
    case DeleteChecked:
        state.enabled = m_list != nullptr && !(CurrentCommand() == PropertyView && m_forecastShown);
        return true;
    case Add:
    case ExportCommand:
        state.enabled = m_list != nullptr;
        return true;
    case ShowActual:
        state.enabled = IsBudgetView();
        return true;
    case Forecast:
        state.enabled = CurrentCommand() == PropertyView;
        return true;
    default:
        return false;
    }
}

// The details message brings its new state in value1. The toggle of the actual rows ignores the
// message's value and flips the panel's own flag.
void CCtrlWndAccountBudget::OnPaneMessage(const PaneItemMessage& message)
{
    if (message.message == ToggleActualMessage)
        ToggleActual();
    else if (message.message == ForecastDetailsMessage)
        OnForecastDetails(message.value1.toInt() != 0);
    else
        CCkCtrlWnd::OnPaneMessage(message);
}

// Turns a command into the rows it works on, or tells the user and returns an empty list. The
// right-click commands take the clicked row, whose index is checked against the present row count;
// changing needs exactly one checked row; deleting checked rows accepts one or more.
QList<int> CCtrlWndAccountBudget::ChooseRows(int command) const
{
    switch (command) {
    case ChangeRow:
    case DeleteRow: {
        const int row = m_list->GetRClickRow();
        if (row >= 0 && row < m_list->GetItemCount())
            return {row};
        OwnMessageBoxId(238, 552, MB_ICONSTOP);
        return {};
    }
    case ChangeChecked: {
        const QList<int> checked = m_list->GetCheckedItems();
        if (checked.size() == 1)
            return checked;
        OwnMessageBoxId(237, 552, MB_ICONSTOP);
        return {};
    }
    default: {
        const QList<int> checked = m_list->GetCheckedItems();
        if (!checked.isEmpty())
            return checked;
        OwnMessageBoxId(221, 552, MB_ICONINFORMATION);
        return {};
    }
    }
}

void CCtrlWndAccountBudget::OnRowActivated(int row)
{
    if (CurrentCommand() == PropertyView)
        m_commands->EditHomeBudget(row);
    else
        m_commands->EditPeriodBudget(row);
}

// ---- The list ----

CListWnd* CCtrlWndAccountBudget::CreateBudgetList(unsigned menuId, int layoutView)
{
    // Must come first: m_layoutView and m_forecastShown still describe the old columns here, and
    // both are overwritten at the end.
    SaveLayout();
    // The list is created once and reused by all views, so its signal and colour callback are
    // connected a single time and must cope with each view's rows.
    if (!m_list) {
        m_list = new CListWnd;
        m_list->setObjectName(QString::number(ContentId));
        m_list->SetBorderStyle(5);
        m_list->SetWheelRelay(true);
        m_list->SetCellColorCallback(
            [this](CListWnd*, int row, int col) { return BudgetCellColour(row, col); });
        connect(m_list, &CListWnd::rowDoubleClicked, this, [this](int row) { OnRowActivated(row); });
        SetContentWindows(m_list);
    }
    ClearModifiedCells(m_list);
    m_list->SetSort(false, 0, true);
    m_list->ResetContent();
    m_list->SetMenu(menuId);
    m_layoutView = layoutView;
    m_forecastShown = false;
    return m_list;
}

// Does nothing before a first view has set m_layoutView, or while the list has no columns, so an
// empty layout is not written over a stored one.
void CCtrlWndAccountBudget::SaveLayout()
{
    // The forecast table's columns are no layout of the item list.
    if (m_list && m_layoutView != 0 && !m_forecastShown && m_list->GetColumnCount() > 0)
        SaveListColumns(m_list, m_layoutView);
}

// ---- Budget views ----

int CCtrlWndAccountBudget::Side() const
{
    return CurrentCommand() == ExpenseView ? BudgetSide::Expense : BudgetSide::Income;
}

// Returns -1 for an item of the other side or one that has children. An index of 1 leads to column
// 3, the first item column; an index of 0 would lead to 2, the total, which SetBudgetRow turns
// away.
int CCtrlWndAccountBudget::ItemColumn(const QString& itemNo) const
{
    const int itemType = Side() == BudgetSide::Expense ? ItemType::Expense : ItemType::Income;
    if (GetItemType(itemNo) != itemType || !IsLeafItem(itemNo))
        return -1;
    return 2 + GetItemIndexOfType(itemNo, true);
}

// Passes the rows' keys, including the negated ones of actual rows, to the shared search. With
// forInsert the result is used as the place for a new row; without it, RefreshPeriod takes a
// negative result to mean that the period has no row yet.
int CCtrlWndAccountBudget::FindBudgetRow(int code, bool forInsert) const
{
    QList<int> keys;
    keys.reserve(m_list->GetItemCount());
    for (int r = 0; r < m_list->GetItemCount(); ++r)
        keys.append(m_list->GetItemDataInt(r));
    return ::FindBudgetRow(keys, code, forInsert);
}

// The part selects what is written: 0 the key and the two label cells, 1 the total, anything else
// the cell of one item. An actual row gets the negated code, so a budget keyed 12 is followed by a
// row keyed -12, and the sum of 0 identifies the pair. Items without a column on this side are
// skipped.
void CCtrlWndAccountBudget::SetBudgetRow(int row, int part, int code, double value, const QString& itemNo, bool budgetRow)
{
    switch (part) {
    case 0:
        m_list->SetItemDataInt(row, budgetRow ? code : -code);
        m_list->SetItemText(row, 0, budgetRow ? BudgetPeriod::KindText(code) : QStringLiteral("实际数据"));
        m_list->SetItemText(row, 1, BudgetPeriod::RangeText(code));
        break;
    case 1:
        m_list->SetItemText(row, 2, amountText(value));
        break;
    default:
        if (const int col = ItemColumn(itemNo); col >= kFirstItemColumn)
            m_list->SetItemText(row, col, amountText(value));
        break;
    }
}

// The cells are emptied first, or an item dropped from the period would keep its old amount. The
// total is written as passed in and not added up from the cells, so it also includes items that
// have no column.
void CCtrlWndAccountBudget::WriteFigures(int row, int code, const QMap<QString, double>& items, double total, bool budgetRow)
{
    for (int c = 2; c < m_list->GetColumnCount(); ++c)
        m_list->SetItemText(row, c, QString());
    SetBudgetRow(row, 0, code, 0, QString(), budgetRow);
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        SetBudgetRow(row, 2, code, it.value(), it.key(), budgetRow);
    SetBudgetRow(row, 1, code, total, QString(), budgetRow);
}

// Adds the actual row for a period with a total of 0.00; the item cells get no text here.
void CCtrlWndAccountBudget::InsertActualRow(int at, int code)
{
    m_list->InsertItem(at, ActualRowColor);
    SetBudgetRow(at, 0, code, 0, QString(), false);
    SetBudgetRow(at, 1, code, 0, QString(), false);
}

void CCtrlWndAccountBudget::LoadBudgetList(bool expense, bool showActual)
{
    m_list->ResetContent();
    const int itemType = expense ? ItemType::Expense : ItemType::Income;
    const int side = expense ? BudgetSide::Expense : BudgetSide::Income;
    const int count = CountItemsOfType(itemType, true);
    m_list->SetColumnCount(kFirstItemColumn + count, false, true);
    m_list->SetColumn(0, 100, QStringLiteral("预算类型"), ListColumn::Center, true, ListColumn::Text, true);
    m_list->SetColumn(1, 100, QStringLiteral("日期范围"), ListColumn::Center, true, ListColumn::Text, true);
    m_list->SetColumn(2, 80, QStringLiteral("总额"), ListColumn::Right, true, ListColumn::Numeric, true);
    // Wide names get 8 pixels per character: 12 characters make 96, while 10 or fewer stay at the
    // minimum of 80.
    for (int i = 0; i < count; ++i) {
        const QString name = GetItemName(GetItemOfTypeAt(itemType, i, true));
        m_list->SetColumn(kFirstItemColumn + i, qMax(80, 8 * int(name.size())), name, ListColumn::Right, true,
                          ListColumn::Numeric, true);
    }
    LoadListColumns(m_list, expense ? ExpenseView : IncomeView, false);

    QMap<int, BudgetFigures> budgets;
    // The store delivers one line per item and period. Indexing the map creates the entry for a
    // code at its first line, and later lines of the same code join it.
    for (const BudgetLine& line : BudgetStore::LoadAll(side)) {
        BudgetFigures& figures = budgets[line.code];
        figures.items.insert(line.itemNo, line.cash);
        figures.total += line.cash;
    }
    // The budget rows are complete before the actual rows are added, so these searches meet no
    // negated keys.
    for (auto it = budgets.cbegin(); it != budgets.cend(); ++it) {
        const int row = FindBudgetRow(it.key(), true);
        m_list->InsertItem(row);
        WriteFigures(row, it.key(), it->items, it->total, true);
    }
    if (showActual) {
        const QMap<int, BudgetFigures> actuals = BudgetStore::LoadActuals(side);
        // Every budget row gets its actual row, with 0.00 where nothing was booked.
        for (int row = m_list->GetItemCount() - 1; row >= 0; --row) {
            // Going from the last row upwards keeps the indexes still to be visited valid. Budget
            // rows 0, 1 and 2 get their partners at 3, 2 and 1 in turn, and the pairs end up at
            // 0/1, 2/3 and 4/5. BudgetCellColour relies on this alternation.
            const int code = m_list->GetItemDataInt(row);
            m_list->InsertItem(row + 1, ActualRowColor);
            const BudgetFigures actual = actuals.value(code);
            WriteFigures(row + 1, code, actual.items, actual.total, false);
        }
    }
    m_list->Refresh();
}

// Brings the row of one period in line with the store, so the change must be written before this
// is called. A negative row stands for a period not yet listed and gets a new row at its place.
void CCtrlWndAccountBudget::RefreshPeriod(int code, int row)
{
    if (row < 0) {
        row = FindBudgetRow(code, true);
        m_list->InsertItem(row);
    }
    const BudgetFigures budget = BudgetStore::LoadPeriod(Side(), code);
    WriteFigures(row, code, budget.items, budget.total, true);
    m_list->SetCurSel(row);
    if (IsActualShown(CurrentCommand())) {
        // The following row belongs to this period only if it carries the negated code. Otherwise
        // it is another period's row, or there is none, and an actual row is inserted first.
        if (row + 1 >= m_list->GetItemCount() || m_list->GetItemDataInt(row + 1) != -code)
            m_list->InsertItem(row + 1, ActualRowColor);
        const BudgetFigures actual = BudgetStore::LoadActual(Side(), code);
        WriteFigures(row + 1, code, actual.items, actual.total, false);
    }
    m_list->EnsureCurSelVisible(false);
    m_list->Refresh();
}

// Does nothing outside the income and expense views, where the item data of the rows are not
// period codes.
void CCtrlWndAccountBudget::RefreshPeriodOf(int code)
{
    if (m_list && IsBudgetView())
        RefreshPeriod(code, FindBudgetRow(code, false));
}

// Colours the figures of an actual row by comparing them with the budget row above it. Even rows
// are budgets and columns 0 and 1 are labels, so both drop out at once. The keys must also cancel
// out, as 12 and -12 do. A null result leaves the cell in its normal style, and an empty cell
// counts as 0.
const ListCellStyle* CCtrlWndAccountBudget::BudgetCellColour(int row, int col) const
{
    if (!IsBudgetView() || col < 2 || row < 1 || row % 2 == 0)
        return nullptr;
    if (m_list->GetItemDataInt(row) + m_list->GetItemDataInt(row - 1) != 0)
        return nullptr;
    const double budget = m_list->GetItemText(row - 1, col).toDouble();
    const double actual = m_list->GetItemText(row, col).toDouble();
    return IsBudgetCellMarked(CurrentCommand() == IncomeView, budget, actual) ? &m_marked : nullptr;
}

void CCtrlWndAccountBudget::ToggleActual()
{
    if (!IsBudgetView() || !m_list)
        return;
    // Index 1 belongs to the expense side and 0 to the income side, so each view remembers its own
    // setting. The reference lets the change below reach the member.
    bool& flag = m_showActual[CurrentCommand() == ExpenseView ? 1 : 0];
    // Reloads the rows without going through OpenView; the pane is therefore not rebuilt, and its
    // check has to be set by hand below.
    LoadBudgetList(CurrentCommand() == ExpenseView, !flag);
    flag = !flag;
    // The pane's check follows, however the toggle came.
    if (PaneItem* actions = FindItem(nullptr, kActionsPosition))
        if (PaneItem* check = FindItem(actions, 2))
            check->checked = flag;
    Refresh();
}

// ---- Forecast items ----

void CCtrlWndAccountBudget::LoadHomeBudgetList()
{
    // Rows are appended, so the list must have been emptied before, as CreateBudgetList does.
    for (const HomeBudgetItem& item : HomeBudgetStore::LoadAll()) {
        const int row = m_list->AddItem();
        SetHomeBudgetRow(item, row);
    }
    m_list->Refresh();
    m_forecastShown = false;
    RemoveItem(nullptr, kDetailsPosition);
}

// Puts the BudgetID into the item data, which ties the row to its stored item, and writes the
// texts in the column order HomeBudgetCells delivers.
void CCtrlWndAccountBudget::SetHomeBudgetRow(const HomeBudgetItem& item, int row)
{
    const CBudgetHome types;
    m_list->SetItemDataInt(row, int(item.BudgetID));
    const QStringList cells = HomeBudgetCells(item, types);
    for (int c = 0; c < cells.size(); ++c)
        m_list->SetItemText(row, c, cells[c]);
}

// The sort keys are won back from the displayed texts and not from the store. A change to the way
// HomeBudgetCells writes types or dates must be matched in HomeBudgetRowKeyOf, or rows land in the
// wrong place.
int CCtrlWndAccountBudget::FindHomeBudgetRow(int typeId, const CDateTime& start, const CDateTime& end) const
{
    const CBudgetHome types;
    QList<HomeBudgetRowKey> keys;
    for (int r = 0; r < m_list->GetItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < HomeBudgetColumn::Count; ++c)
            cells.append(m_list->GetItemText(r, c));
        keys.append(HomeBudgetRowKeyOf(cells, types));
    }
    return ::FindHomeBudgetRow(keys, typeId, start, end);
}

// ---- Forecast ----

void CCtrlWndAccountBudget::OnBudgetDetails()
{
    CSelectDate dialog(CSelectDate::MonthMode, CSelectDate::Start::GivenDate, this);
    // Proposes the cut-off used last, or else the December fifty years ahead: in 2025 that is 31
    // December 2075.
    dialog.date = m_forecastEnd.IsValid() ? m_forecastEnd : CDateTime(today().GetYear() + 50, 12, 31);
    dialog.prompt = QStringLiteral("请输入预算的截止月份。");
    if (dialog.DoModal() != IDOK)
        return;
    // Checked before the frame is asked to open the step, so a refused month leaves no entry in
    // the history.
    if (!acceptsForecastEnd(dialog.date))
        return;
    const CDateTime end = dialog.date;
    // The table is a view of its own: the frame records it as a step of the history, so that
    // back, and the items' own view command, bring the items back.
    if (CMainFrameBase* frame = GetMainFrame()) {
        // The same pair of numbers that SaveState writes and OpenView unpacks; the 0 opens the
        // table without details.
        frame->OpenViewStep(PropertyView, {},
                            {end.GetYear() * 10000 + end.GetMonth() * 100 + end.GetDay(), 0});
        return;
    }
    // Without a main frame the table is shown directly, and no step of the history is recorded.
    showForecastView(end, false);
}

// Replaces the list's content with the table up to the given month. The cut-off is checked first,
// so that a refusal leaves the present view untouched. The details flag is set before the table is
// built, because ShowForecastTable reads it, and the details entry is added after SetupPane, which
// would remove it again.
bool CCtrlWndAccountBudget::showForecastView(const CDateTime& end, bool details)
{
    if (!acceptsForecastEnd(end))
        return false;
    SetCurrentCommand(PropertyView);
    CreateBudgetList(PropertyView, PropertyView);
    m_forecastEnd = end;
    m_forecastDetails = details;
    ShowForecastTable(end);
    SetupPane();
    PaneTree::MakeCheckItem(AddItem(nullptr, kDetailsPosition, QStringLiteral("显示预算结果详细数据"), 0),
                            ForecastDetailsMessage, details);
    RestoreListPosition(PropertyView, m_list, 0);
    m_list->Refresh();
    Refresh();
    emit captionChanged();
    return true;
}

// Compares whole months, so the current month is still accepted whatever the day. An invalid date
// is refused as well. The message is shown here, and callers simply stop on false.
bool CCtrlWndAccountBudget::acceptsForecastEnd(const CDateTime& end) const
{
    const CDateTime now = today();
    if (end.IsValid() && MakeMonthKey(end.GetYear(), end.GetMonth()) >= MakeMonthKey(now.GetYear(), now.GetMonth()))
        return true;
    OwnMessageBoxId(45350, 552, MB_ICONSTOP);
    return false;
}

void CCtrlWndAccountBudget::AddItemToForecast()
{
    // The table lists months, not items: a new item is stored and the table computed again.
    bool added = false;
    CBudgetHomeInput dialog(false, this);
    // With save-and-new this may run several times in one dialog. An ID of 0 from the store means
    // that nothing was inserted, and the dialog stays open; the flag remembers an earlier success
    // even if a later insert fails.
    dialog.SetSaver([&added](HomeBudgetItem& item) {
        item.BudgetID = HomeBudgetStore::Insert(item);
        added = added || item.BudgetID != 0;
        return item.BudgetID != 0;
    });
    // The result is not looked at: a user who saves one item and then cancels the next has still
    // changed the forecast. The flag decides instead.
    dialog.DoModal();
    if (added && m_forecastShown && m_forecastEnd.IsValid())
        ShowForecastTable(m_forecastEnd);
}

// Without a valid cut-off the setting is just remembered; otherwise the table is computed again
// with or without the details.
void CCtrlWndAccountBudget::OnForecastDetails(bool details)
{
    m_forecastDetails = details;
    if (m_forecastEnd.IsValid())
        ShowForecastTable(m_forecastEnd);
}

bool CCtrlWndAccountBudget::ShowForecastTable(const CDateTime& end)
{
    const CDateTime now = today();
    // The cut-off may be one kept from earlier, whose month can have passed in the meantime, so it
    // is checked again on each rebuild.
    if (!acceptsForecastEnd(end))
        return false;
    if (!m_forecastShown)
        SaveLayout();
    m_homeItems = HomeBudgetStore::LoadAll();
    m_forecastShown = true;
    CDateTime start;
    // Forecast has to run before Build, as it is passed the start that Build then uses, along with
    // the same items and cut-off.
    CBudgetHome().Forecast(start, m_homeItems, end);
    // Day 0 lies before the first of the month, so the opening balance is the net property ahead
    // of the current month.
    const double opening = GetNetPropertyBefore(MakeDateKey(now.GetYear(), now.GetMonth(), 0));
    const ForecastTable table = ForecastTable::Build(m_homeItems, start, end, opening, m_forecastDetails);

    ClearModifiedCells(m_list);
    m_list->ResetContent();
    // The number of columns depends on the items and on the details setting, so it is set anew for
    // each table.
    m_list->SetColumnCount(int(table.columns.size()), false, false);
    for (int c = 0; c < table.columns.size(); ++c) {
        // The first column holds dates and is centred; the others are right-aligned figures.
        m_list->SetColumn(c, table.columns[c].width, table.columns[c].caption, c == 0 ? ListColumn::Center : ListColumn::Right,
                          true, c == 0 ? CellKind::Dates() : CellKind(ListColumn::Numeric), true);
    }
    // With a cut-off decades away the table can grow long, so the room for its rows is reserved in
    // advance.
    m_list->ReserveItems(int(table.rows.size()));
    for (const QStringList& cells : table.rows) {
        const int row = m_list->AddItem();
        for (int c = 0; c < cells.size(); ++c)
            m_list->SetItemText(row, c, cells[c]);
    }
    m_list->Refresh();
    return true;
}
