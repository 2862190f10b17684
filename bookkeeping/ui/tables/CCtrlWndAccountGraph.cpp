/*
 * Shows the statistics views: income and expenses by period, income or expenses by category, and
 * the balance sheet. OpenView is the entry: it settles the ranges, creates the list and the one
 * chart the view needs, rebuilds the side pane and fills the table, from which list and chart are
 * both drawn. A changed period goes into m_nextScope first and becomes m_scope when reopenView
 * leads back to OpenView, while the hide options and the balance months are applied in place.
 * SaveState writes the ranges that OpenView reads back for a history step.
 */
#include "CCtrlWndAccountGraph.h"

#include "CChargeupDailyRecord.h"
#include "CCurveDialog.h"
#include "CPieDialog.h"
#include "CSelectScope.h"
#include "StatisticsCharts.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/PeriodTables.h"
#include "bookkeeping/VoucherNumber.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/calendar/Clock.h"
#include "foundation/text/StringTable.h"
#include "shell/CExcelWrapper.h"
#include "shell/CMainFrameBase.h"
#include "shell/FrameLayout.h"
#include "shell/HistoryEntry.h"
#include "shell/PanelListForwarding.h"

#include <QTimer>

namespace {

constexpr int IncomeExpenseView = 32920;
constexpr int IncomeCategoryView = 32921;
constexpr int ExpenseCategoryView = 32922;
constexpr int BalanceSheetView = 32951;
constexpr int ViewIcon = 221;

CDateTime today()
{
    return CDateTime::FromQDateTime(Clock::now()).DatePart();
}

struct PaneLink
{
    int position;
    const char16_t* text;
    int command;
};

} // namespace

// The ranges start from today's defaults, with m_nextScope equal to m_scope until a new period is
// chosen.
CCtrlWndAccountGraph::CCtrlWndAccountGraph()
    : m_balance(BalanceMonths::Default(today())), m_scope(DefaultStatisticsScope(today())), m_nextScope(m_scope)
{
}

CCtrlWndAccountGraph::~CCtrlWndAccountGraph() = default;

// Both category views share 6 and differ only in m_view, so code that must tell income from
// expense asks m_view. 0 means that no statistics view is open, and callers use it to do nothing.
int CCtrlWndAccountGraph::ViewKind() const
{
    switch (m_view) {
    case IncomeExpenseView:
        return 5;
    case IncomeCategoryView:
    case ExpenseCategoryView:
        return 6;
    case BalanceSheetView:
        return 7;
    default:
        return 0;
    }
}

CListWnd* CCtrlWndAccountGraph::GetStatisticsList() const
{
    // Null without an open view even if the list exists, so callers use it as a test for both.
    return ViewKind() != 0 ? m_list.data() : nullptr;
}

QList<QWidget*> CCtrlWndAccountGraph::charts() const
{
    QList<QWidget*> windows;
    for (QWidget* chart : {static_cast<QWidget*>(m_pie.data()), static_cast<QWidget*>(m_curve.data()),
                           static_cast<QWidget*>(m_bars.data())})
        if (chart)
            windows.append(chart);
    return windows;
}

bool CCtrlWndAccountGraph::OpenView(int command, bool historyNavigation)
{
    // An id that is not one of the four views is left to the caller, with nothing changed.
    if (command != IncomeExpenseView && command != IncomeCategoryView && command != ExpenseCategoryView
        && command != BalanceSheetView)
        return false;
    if (historyNavigation) {
        // The step's ranges come back with it.
        const QList<int> numbers = GetHistoryIntList();
        // The order is that of SaveState: start, then end. A step without them keeps the current
        // range.
        if (numbers.size() >= 2)
            m_balance = {numbers.at(0), numbers.at(1)};
        const QList<QVariant> extras = GetHistoryExtraList();
        // A balance sheet step saves no scopes, so the current ones stay.
        if (extras.size() >= 2 && extras.at(0).canConvert<StatisticsScope>()) {
            m_scope = extras.at(0).value<StatisticsScope>();
            m_nextScope = extras.at(1).value<StatisticsScope>();
        }
        // The restored scope wins over a choice that was still waiting.
        m_scopePending = false;
    } else if (m_scopePending) {
        // m_scope keeps the range on screen until here, so a SaveState before this point still
        // records the old range, with the new one beside it.
        m_scope = m_nextScope;
        m_scopePending = false;
    }
    // Set before the windows and the pane are built, since both ask ViewKind.
    m_view = command;
    SetCurrentCommand(command);
    createViewWindows();
    buildPane();
    if (ViewKind() == 7)
        fillBalanceSheet();
    else
        RefreshTable();
    RestoreListPosition(command, m_list, 0);
    return true;
}

void CCtrlWndAccountGraph::createViewWindows()
{
    // The list is created once and reused by the four views; a chart is replaced when the kind
    // changes.
    if (!m_list) {
        m_list = new CListWnd;
        m_list->setObjectName(QString::number(ContentId));
        m_list->SetBorderStyle(5);
        m_list->SetWheelRelay(true);
        // The balance sheet has no details to open, so a double click does nothing there.
        connect(m_list, &CListWnd::rowDoubleClicked, this, [this] {
            if (ViewKind() == 5 || ViewKind() == 6)
                OnDetails();
        });
    }
    m_list->SetSort(false, 0, true);
    m_list->ResetContent();
    // Only the chart of the view lives; the others are emptied and destroyed.
    const int kind = ViewKind();
    // The tests further down rely on a deleted chart's pointer reading null.
    if (kind != 5 && m_bars) {
        m_bars->ResetData();
        delete m_bars;
    }
    if (kind != 6 && m_curve) {
        m_curve->ResetData();
        delete m_curve;
    }
    if (kind != 7 && m_pie) {
        m_pie->ResetData();
        delete m_pie;
    }
    CScrollWnd* chart = nullptr;
    // A chart of the same kind is kept, as when changing from income to expense categories.
    if (kind == 5)
        chart = m_bars ? m_bars.data() : (m_bars = new CRectWnd).data();
    else if (kind == 6)
        chart = m_curve ? m_curve.data() : (m_curve = new CCurveWnd).data();
    else
        chart = m_pie ? m_pie.data() : (m_pie = new CPieWnd).data();
    chart->setObjectName(QString::number(ContentId));
    chart->SetBorderStyle(5);
    int flag = 0;
    COLORREF back = 0;
    // The list is the source of the colours, so a new chart matches the list beside it.
    m_list->GetBkColor(&flag, &back);
    if (auto* chartWnd = qobject_cast<CChartWnd*>(chart)) {
        chartWnd->SetBkColor(flag, back);
        // A default font means that none was applied yet; the chart then keeps its own.
        if (m_font != QFont())
            chartWnd->SetFont(m_font);
    }
    chart->SetScrollBarColor(m_list->GetScrollBarColor());
    SetContentWindows(m_list, chart);
    bool vertical = false;
    int percent = 50;
    if (CMainFrameBase* frame = GetMainFrame())
        frame->GetDataWndAlign(&vertical, &percent);
    SetSplit(vertical, percent);
    if (m_pie)
        m_pie->SetFitMode(!vertical);
}

// The group of views is added once and stays; the options, the periods and the actions depend on
// the view and are rebuilt at each opening.
void CCtrlWndAccountGraph::buildPane()
{
    if (!FindItem(nullptr, ViewsPosition)) {
        PaneItem* group = AddItem(nullptr, ViewsPosition, QStringLiteral("图表统计"), 0);
        int position = 1;
        for (int view : {IncomeExpenseView, IncomeCategoryView, ExpenseCategoryView, BalanceSheetView})
            AddItem(group, position++, GetAccountCommandTitle(view), unsigned(view), ViewIcon);
        SetItemExpanded(group, true);
    }
    for (int position : {OptionsPosition, ModesPosition, ModesPosition + 1})
        RemoveItem(nullptr, position);
    const int kind = ViewKind();
    // The balance sheet has a cut-off month instead, so it gets neither options nor periods.
    if (kind == 5 || kind == 6) {
        PaneItem* options = AddItem(nullptr, OptionsPosition, QStringLiteral("显示选项"), 0);
        PaneTree::MakeCheckItem(AddItem(options, 1, QStringLiteral("隐藏没有数据的期间"), 0), HideEmptyPeriodsMessage,
                                m_scope.hideEmptyPeriods != 0);
        if (kind == 6)
            PaneTree::MakeCheckItem(AddItem(options, 2, QStringLiteral("隐藏没有数据的科目"), 0),
                                    HideEmptyCategoriesMessage, m_scope.hideEmptyCategories != 0);
        SetItemExpanded(options, true);
        PaneItem* modes = AddItem(nullptr, ModesPosition, QStringLiteral("统计周期"), 0);
        const char16_t* const names[] = {u"按年统计", u"按月统计", u"按日统计"};
        // Mode 0, 1 or 2 sits at position 1, 2 or 3; checkModeRadio relies on this shift to find
        // its entry.
        for (int mode = 0; mode < 3; ++mode)
            PaneTree::MakeRadioItem(AddItem(modes, mode + 1, QString::fromUtf16(names[mode]), 0), ScopeModeMessage, mode,
                                    mode == m_scope.mode);
        SetItemExpanded(modes, true);
    }
    PaneItem* actions = AddItem(nullptr, ModesPosition + 1, QStringLiteral("操作"), 0);
    QList<PaneLink> links;
    if (kind == 7) {
        links = {{1, u"更改截止月份", ChooseRangeCommand}};
    } else {
        // Both kinds of period table get the first two links; the third opens the chart that suits
        // the table.
        links = {{1, u"更改日期范围", ChooseRangeCommand}, {2, u"查看下级数据", DetailsCommand}};
        if (kind == 5)
            links.append({3, u"盈余曲线图", CurveChartCommand});
        else
            links.append({3, u"分类饼图", CategoryPieCommand});
    }
    for (const PaneLink& link : links)
        AddItem(actions, link.position, QString::fromUtf16(link.text), unsigned(link.command));
    SetItemExpanded(actions, true);
    ForgetRemovedItems();
    Refresh();
}

// Puts the mark back on the mode in use after a cancelled choice.
void CCtrlWndAccountGraph::checkModeRadio()
{
    PaneItem* modes = FindItem(nullptr, ModesPosition);
    if (PaneItem* item = modes ? FindItem(modes, m_scope.mode + 1) : nullptr)
        CheckRadio(item);
    Refresh();
}

// Computes the table again for m_scope without touching windows or pane, so options can change in
// place. The balance sheet is left out; fillBalanceSheet does its work.
void CCtrlWndAccountGraph::RefreshTable()
{
    const int kind = ViewKind();
    if (kind == 5)
        m_table = PeriodTables::FillIncomeExpenseTable(m_scope);
    else if (kind == 6)
        m_table = PeriodTables::FillCategoryTable(m_view == IncomeCategoryView, m_scope);
    else
        return;
    showTable();
    emit captionChanged();
}

void CCtrlWndAccountGraph::fillBalanceSheet()
{
    // The chart as it is now: a plan window or another copy may have changed it meanwhile.
    QList<ItemEntry> items;
    GetItemList(items);
    QList<ItemAmount> entries;
    // Balances are read as of the end month; the start month does not enter the sheet.
    BalanceSheet::ReadBalances(VoucherNumber::MonthKey(m_balance.end), items, &entries);
    m_table = BalanceSheet::FillBalanceSheet(entries, items);
    showTable();
    emit captionChanged();
}

void CCtrlWndAccountGraph::showTable()
{
    if (!m_list)
        return;
    m_list->ResetContent();
    // Columns are set anew on each fill, since their number and widths come from the table.
    m_list->SetColumnCount(int(m_table.columns.size()), false, false);
    for (int c = 0; c < m_table.columns.size(); ++c) {
        const StatisticsColumn& column = m_table.columns[c];
        m_list->SetColumn(c, column.width, column.caption, column.align, true,
                          column.numeric ? ListColumn::Numeric : ListColumn::Text, true);
    }
    m_list->ReserveItems(int(m_table.rows.size()));
    for (const StatisticsRow& row : m_table.rows) {
        const int r = m_list->AddItem(row.back, row.level, -1, row.expanded);
        // OnDetails reads the key back to learn the period of the row.
        m_list->SetItemData(r, row.key);
        for (int c = 0; c < row.cells.size(); ++c) {
            if (!row.cells[c].isEmpty())
                m_list->SetItemText(r, c, row.cells[c]);
        }
    }
    m_list->Refresh();

    switch (ViewKind()) {
    case 5:
        if (m_bars) {
            m_bars->SetData(StatisticsCharts::BuildIncomeExpenseBars(m_table));
            m_bars->Redraw();
        }
        break;
    case 6:
        if (m_curve) {
            m_curve->SetData(StatisticsCharts::BuildCategoryCurve(m_table, m_view == IncomeCategoryView));
            m_curve->Redraw();
        }
        break;
    case 7:
        if (m_pie) {
            const StatisticsCharts::PieLists pies =
                StatisticsCharts::BuildBalancePies(m_table, [](const QString& code) { return GetItemType(code); });
            // The first list goes to pie 0, property, the second to pie 1, debts.
            m_pie->SetPieCount(2);
            m_pie->SetTitle(QStringLiteral("财产图"), 0);
            m_pie->SetTitle(QStringLiteral("负债图"), 1);
            m_pie->SetData(pies.first, 0);
            m_pie->SetData(pies.second, 1);
            m_pie->Redraw();
        }
        break;
    default:
        break;
    }
}

// ---- Ranges ----

bool CCtrlWndAccountGraph::SelectScope(int mode)
{
    // 0, 1 and 2 are years, months and days; another mode is refused. The result goes to
    // m_nextScope, so a cancelled dialog leaves the view as it was.
    if (mode < 0 || mode > 2)
        return false;
    CSelectScope dialog(true, mode, this);
    m_scope.DialogDates(mode, today(), &dialog.m_fromDate, &dialog.m_toDate);
    if (dialog.DoModal() != IDOK)
        return false;
    m_nextScope = m_scope.WithRange(mode, dialog.m_fromDate, dialog.m_toDate);
    return true;
}

void CCtrlWndAccountGraph::reopenView()
{
    // Tells the coming OpenView to take over m_nextScope, which the caller must have filled.
    m_scopePending = true;
    // Through the frame, so that the new range is a step of the history; after the current
    // input event, which may come from the list being rebuilt.
    QTimer::singleShot(0, this, [this] {
        if (CMainFrameBase* frame = GetMainFrame())
            frame->ExecuteCommand(m_view);
        else
            OpenView(m_view, false);
    });
}

void CCtrlWndAccountGraph::ChooseRange()
{
    const int kind = ViewKind();
    if (kind == 5 || kind == 6) {
        if (SelectScope(m_scope.mode))
            reopenView();
        return;
    }
    if (kind != 7)
        return;
    CSelectScope dialog(true, CSelectScope::Months, this);
    // A month key has the form year times 100 plus month: 202403 gives 2024 and 3, with day 1 to
    // make a date.
    const int start = VoucherNumber::MonthKey(m_balance.start);
    const int end = VoucherNumber::MonthKey(m_balance.end);
    dialog.m_fromDate = CDateTime(start / 100, start % 100, 1);
    dialog.m_toDate = CDateTime(end / 100, end % 100, 1);
    if (dialog.DoModal() != IDOK)
        return;
    // The range is widened to whole months, from the first of one to the last of the other. The
    // sheet is refilled in place, without reopenView and so without a new history step.
    m_balance = {VoucherNumber::MonthFirstOf(dialog.m_fromDate), VoucherNumber::MonthLastOf(dialog.m_toDate)};
    fillBalanceSheet();
}

void CCtrlWndAccountGraph::OnScopeModeChanged(int mode)
{
    // A cancelled dialog leaves the old mode in force, so the radio mark goes back to it.
    if (SelectScope(mode))
        reopenView();
    else
        checkModeRadio();
}

void CCtrlWndAccountGraph::OnHideEmptyPeriods(bool hide)
{
    // The filter is part of computing the table, so the table is filled again instead of hiding
    // rows in the list.
    m_scope.hideEmptyPeriods = hide ? 1 : 0;
    RefreshTable();
}

void CCtrlWndAccountGraph::OnHideEmptyCategories(bool hide)
{
    m_scope.hideEmptyCategories = hide ? 1 : 0;
    RefreshTable();
}

void CCtrlWndAccountGraph::OnSetSplitMode(bool vertical)
{
    int percent = FirstShare();
    SetSplit(vertical, percent);
    if (m_pie)
        m_pie->SetFitMode(!vertical);
    if (CMainFrameBase* frame = GetMainFrame()) {
        // The frame's own share is read and handed back unchanged, so only the direction is stored
        // there.
        frame->GetDataWndAlign(nullptr, &percent);
        frame->SetDataWndAlign(vertical, percent);
    }
}

void CCtrlWndAccountGraph::OnDetails()
{
    const int kind = ViewKind();
    if ((kind != 5 && kind != 6) || !m_list)
        return;
    const int row = m_list->GetCurSel();
    if (row < 0) {
        OwnMessageBoxId(565, 552, MB_ICONHAND);
        return;
    }
    const QString key = m_list->GetItemData(row);
    // A row without a key stands for no period, so there is nothing to go down to.
    if (key.isEmpty()) {
        OwnMessageBoxId(619, 552, MB_ICONHAND);
        return;
    }
    const int rowKey = key.toInt();
    // DrillDown fills m_nextScope with the finer range when there is one; the view then reopens
    // with it.
    if (m_scope.DrillDown(rowKey, &m_nextScope)) {
        reopenView();
        return;
    }
    if (m_scope.mode == StatisticsScope::Days) {
        // The day's entries: income ones in the income view, expense ones in the expense view.
        const int entryKind = m_view == IncomeCategoryView ? 0 : m_view == ExpenseCategoryView ? 1 : 2;
        // A day key such as 20240315 splits into 2024, 3 and 15. Kind 2 is for the income and
        // expense view.
        CChargeupDailyRecord dialog(entryKind, CDateTime(rowKey / 10000, rowKey / 100 % 100, rowKey % 100), this);
        dialog.DoModal();
    }
}

void CCtrlWndAccountGraph::OnCategoryPie()
{
    // Only a category table has categories to cut a pie from.
    if (ViewKind() != 6 || !m_list)
        return;
    const int row = m_list->GetCurSel();
    if (row < 0) {
        OwnMessageBoxId(565, 552, MB_ICONHAND);
        return;
    }
    // The pie is cut from the table already shown, for the selected row.
    const StatisticsCharts::PieLists pies = StatisticsCharts::BuildCategoryPie(m_table, row);
    COLORREF back = 0;
    COLORREF header = 0;
    GetColors(&back, &header);
    CPieDialog dialog(nullptr);
    dialog.SetScale(pies.second.isEmpty() ? 1 : 2);
    dialog.SetCaption(m_view == IncomeCategoryView ? QStringLiteral("收入分类图") : QStringLiteral("支出分类图"));
    dialog.SetData(pies.first, 0);
    if (!pies.second.isEmpty())
        dialog.SetData(pies.second, 1);
    dialog.SetFrameStyle(m_list->GetBorderStyle(), m_list->GetScrollBarColor());
    dialog.SetChartColor(back);
    dialog.DoModal();
}

void CCtrlWndAccountGraph::OnCurveChart()
{
    // The surplus is a column of the income and expense table only.
    if (ViewKind() != 5 || !m_list)
        return;
    COLORREF back = 0;
    COLORREF header = 0;
    GetColors(&back, &header);
    CCurveDialog dialog(nullptr);
    dialog.SetFrameStyle(m_list->GetBorderStyle(), m_list->GetScrollBarColor());
    dialog.SetChartColor(back);
    // Built from the table on show, so the curve follows the same range and options.
    dialog.SetData(StatisticsCharts::BuildSurplusCurve(m_table));
    dialog.DoModal();
}

// ---- The frame's panel interface ----

void CCtrlWndAccountGraph::GetCaption(CaptionInfo* out)
{
    const int kind = ViewKind();
    if (kind == 0 || !out)
        return;
    out->title = GetAccountCommandTitle(m_view);
    out->subtitle = kind == 7 ? m_balance.CutOffText() : GetScopeText();
    out->text = LoadStringText(190);
    // The caption link ends in ChooseRange, as the pane's own range link does.
    out->id = CaptionLinkCommand;
}

void CCtrlWndAccountGraph::SaveState(HistoryEntry* entry)
{
    const int kind = ViewKind();
    if (kind == 0 || !entry)
        return;
    SaveCommonState(entry);
    if (kind != 7)
        SaveListPosition(m_list, true, &entry->x, &entry->y, &entry->selection);
    // OpenView reads these lists by position: start then end, m_scope then m_nextScope. A change
    // of order must be made in both places.
    entry->numbers.append(m_balance.start);
    entry->numbers.append(m_balance.end);
    if (kind != 7) {
        entry->extras.append(QVariant::fromValue(m_scope));
        entry->extras.append(QVariant::fromValue(m_nextScope));
    }
}

int CCtrlWndAccountGraph::GetPrintColumns(std::vector<PrintColumn>* columns)
{
    return GetStatisticsList() ? ListPrintColumns(m_list, columns) : 0;
}

void CCtrlWndAccountGraph::SetScrollBarColor(COLORREF colour)
{
    if (!GetStatisticsList())
        return;
    PanelListForwarding::SetScrollBarColor(m_list, colour);
    for (QWidget* chart : charts()) {
        static_cast<CScrollWnd*>(chart)->SetScrollBarColor(colour);
        chart->update();
    }
}

void CCtrlWndAccountGraph::GetColors(COLORREF* back, COLORREF* header) const
{
    // Either pointer may be null; without an open view the colours are 0.
    const bool shown = GetStatisticsList() != nullptr;
    if (back)
        *back = shown ? m_list->GetBkColor() : 0;
    if (header)
        *header = shown ? m_list->GetHeaderColor() : 0;
}

void CCtrlWndAccountGraph::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    if (!GetStatisticsList())
        return;
    int flag = 0;
    // The flag is kept and handed on with the new colour, to the list and the charts.
    m_list->GetBkColor(&flag, nullptr);
    m_list->SetBkColor(flag, back);
    m_list->SetHeaderColor(header);
    for (QWidget* chart : charts())
        static_cast<CChartWnd*>(chart)->SetBkColor(flag, back);
    if (redraw) {
        m_list->Refresh();
        for (QWidget* chart : charts())
            chart->update();
    }
}

QString CCtrlWndAccountGraph::GetCommandTitle(int command) const
{
    QString title = GetAccountCommandTitle(command);
    // Only the view on show gets its period appended, and the balance sheet has none to append.
    if (command != BalanceSheetView && command == m_view)
        title += QStringLiteral("  ") + GetScopeText();
    return title;
}

void CCtrlWndAccountGraph::FillExportColumns(CExcelWrapper* sheet, CListWnd* list)
{
    if (ViewKind() != 7) {
        CCkCtrlWnd::FillExportColumns(sheet, list);
        return;
    }
    if (!sheet || !list)
        return;
    // The balance sheet's columns go out at their widths without captions.
    const CMainFrameBase* frame = GetMainFrame();
    // Widths go out in units of half the font height: a column 120 wide at height 16 becomes 15.
    // The lower limit of 1 keeps the division valid.
    const int half = std::max(1, FontSizeToHeight(frame ? frame->FontSizeIndex() : 0) / 2);
    for (int c = 0; c < list->GetColumnCount(); ++c)
        sheet->SetCellText(1, c, QString(), CExcelWrapper::AlignCenter, list->GetColumnWidth(c) / half);
}

void CCtrlWndAccountGraph::PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                                        std::vector<PrintColumn>* columns)
{
    PanelListForwarding::Print(*this, GetStatisticsList(), GetAccountCommandTitle(m_view), dc, fromPage, toPage, page,
                               columns);
}

QFont CCtrlWndAccountGraph::ApplyFont(const QFont& font)
{
    // The charts read m_font below, so this call, which is given m_font together with the new
    // font, comes first.
    const QFont previous = PanelListForwarding::ApplyFont(m_list, m_font, font, true);
    for (QWidget* chart : charts()) {
        static_cast<CChartWnd*>(chart)->SetFont(m_font);
        static_cast<CChartWnd*>(chart)->Redraw();
    }
    return previous;
}

bool CCtrlWndAccountGraph::OnCommand(int id)
{
    // The pane links arrive here as commands; ids not listed go to the base class.
    switch (id) {
    case ChooseRangeCommand:
    case CaptionLinkCommand:
        ChooseRange();
        return true;
    case DetailsCommand:
        OnDetails();
        return true;
    case CategoryPieCommand:
        OnCategoryPie();
        return true;
    case CurveChartCommand:
        OnCurveChart();
        return true;
    default:
        return CCkCtrlWnd::OnCommand(id);
    }
}

bool CCtrlWndAccountGraph::OnUpdateCommand(int id, CommandState& state)
{
    // The states follow the tests inside the handlers, so a command that would do nothing in this
    // view is disabled.
    const int kind = ViewKind();
    switch (id) {
    case ChooseRangeCommand:
    case CaptionLinkCommand:
    case ExportCommand:
        state.enabled = kind != 0;
        return true;
    case DetailsCommand:
        state.enabled = kind == 5 || kind == 6;
        return true;
    case CategoryPieCommand:
        state.enabled = kind == 6;
        return true;
    case CurveChartCommand:
        state.enabled = kind == 5;
        return true;
    default:
        return false;
    }
}

void CCtrlWndAccountGraph::OnPaneMessage(const PaneItemMessage& message)
{
    // value1 carries the mode for the period entries and zero or not zero for the switches; other
    // messages go to the base class.
    switch (message.message) {
    case ScopeModeMessage:
        OnScopeModeChanged(message.value1.toInt());
        return;
    case HideEmptyPeriodsMessage:
        OnHideEmptyPeriods(message.value1.toInt() != 0);
        return;
    case HideEmptyCategoriesMessage:
        OnHideEmptyCategories(message.value1.toInt() != 0);
        return;
    case SplitModeMessage:
        OnSetSplitMode(message.value1.toInt() != 0);
        return;
    default:
        CCkCtrlWnd::OnPaneMessage(message);
    }
}
