/*
 * Shows the detail and balance tables of the accounting items, together with their task pane,
 * menus, captions, history entries, printing and export. A view opened by OpenView passes through
 * SetView to loadView, which prepares the table window, sets its columns, fills the pane and then
 * loads the rows. Detail tables and the first two balance tables share one plain list, the other
 * balance tables use a CBalanceEasyWnd, and CurrentTable picks between them from the current
 * command. The item number and a pair of voucher keys are the state behind rows, captions and
 * print headings. A requested item and range wait in the pending members until loadView takes them
 * over.
 */
#include "CCtrlWndAccountQuery.h"

#include "CBalanceEasyWnd.h"
#include "CChargeUp.h"
#include "CSelectDetailScope.h"
#include "CSelectScope.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/BalanceCaptions.h"
#include "bookkeeping/BalanceTableBuilder.h"
#include "bookkeeping/DetailTableBuilder.h"
#include "bookkeeping/FindNeighbourItem.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherNumber.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/base/MenuResource.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "foundation/text/StringTable.h"
#include "shell/CExcelWrapper.h"
#include "shell/CMainFrameBase.h"
#include "shell/FrameLayout.h"
#include "shell/HistoryEntry.h"
#include "shell/PanelListForwarding.h"
#include "shell/ModuleRegistry.h"

#include <QMenu>

namespace {
// Background of the rows that are not plain data: anything but an entry in a detail table, and
// non-leaf items in a balance table.
constexpr COLORREF kStatColor = RGB(200, 255, 180);
constexpr int kDetailMenu = 735;
constexpr int kBalanceMenu = 737;
constexpr int kItemIcon = 624;

bool isDetail(int view)
{
    return GetAccountCommandKind(view) == AccountCommandKind::DetailTable;
}

bool isBalance(int view)
{
    return GetAccountCommandKind(view) == AccountCommandKind::BalanceTable;
}

// The income and expense balance tables are shown in the plain list.
bool inList(int view)
{
    return isDetail(view) || view == AccountCommand::FirstBalanceTable || view == AccountCommand::FirstBalanceTable + 1;
}

// The panel stores its range only as voucher keys, so dialogs, captions and print headings get the
// year and month back through this helper and monthOf.
int yearOf(int key)
{
    return VoucherNumber::Year(key);
}

int monthOf(int key)
{
    return VoucherNumber::Month(key);
}
} // namespace

CCtrlWndAccountQuery::CCtrlWndAccountQuery()
{
    // The range starts out as the current month. In March 2024 the argument is 2024 * 100 + 3 =
    // 202403, and adding MaxSequence to the month's first key gives the upper end of the range.
    const QDate today = Clock::now().date();
    m_startKey = VoucherNumber::MonthFirst(today.year() * 100 + today.month());
    m_endKey = m_startKey + VoucherNumber::MaxSequence;
}

CCtrlWndAccountQuery::~CCtrlWndAccountQuery()
{
    // The columns of the last view are stored here because no further CreateTable call will do it.
    saveLayout();
}

// ---- views and tables ----

CListWnd* CCtrlWndAccountQuery::CurrentTable() const
{
    // The answer follows the current command, not the window that happens to exist. It is null for
    // a command that is neither kind of table, and also while the window for the view has not been
    // created, so callers test it.
    const int view = CurrentCommand();
    if (inList(view))
        return m_list.data();
    if (isBalance(view))
        return m_balanceWnd.data();
    return nullptr;
}

// Stores the columns under m_layoutView, the view they were set up for. The current command would
// be the wrong key: SetView has already changed it when CreateTable calls this, and the old view's
// columns would be saved under the new view. Zero means that no columns are set up, so nothing is
// stored.
void CCtrlWndAccountQuery::saveLayout()
{
    CListWnd* table = m_layoutView == 0 ? nullptr : (inList(m_layoutView) ? m_list.data() : m_balanceWnd.data());
    if (table && table->GetColumnCount() > 0)
        SaveListColumns(table, m_layoutView);
}

// Leaves the right window for the view in place, empty and with its menu, but without new columns;
// setDetailColumns or setBalanceColumns must follow. A window that already fits is kept and
// reused, for example when going from one detail table to another.
void CCtrlWndAccountQuery::CreateTable(int view)
{
    if (!isDetail(view) && !isBalance(view))
        return;
    // This has to come before the other window is dropped, since its columns are read from it.
    // Clearing m_layoutView then keeps a later save from storing half-prepared columns until the
    // column setup names a view again.
    saveLayout();
    m_layoutView = 0;
    const bool useList = inList(view);
    // Only the table of the view has a window.
    QPointer<CListWnd> other = useList ? QPointer<CListWnd>(m_balanceWnd.data()) : m_list;
    if (other) {
        other->DeleteAllItems();
        other->hide();
        // Deletion is deferred because this can run inside a signal of the same window: a double
        // click on a balance row leads through OnDetails and openStep to a detail view, which
        // replaces the balance window. Clearing the member at once makes the code below treat it
        // as gone.
        other->deleteLater();
        if (useList)
            m_balanceWnd = nullptr;
        else
            m_list = nullptr;
    }
    CListWnd* table = useList ? m_list.data() : m_balanceWnd.data();
    if (!table) {
        if (useList)
            table = m_list = new CListWnd;
        else
            table = m_balanceWnd = new CBalanceEasyWnd;
        table->setObjectName(QString::number(ContentId));
        table->SetBorderStyle(5);
        table->SetWheelRelay(true);
        // ApplyFont may have run before this window existed, so a font chosen earlier is handed to
        // each new window here.
        if (m_fontSet) {
            table->SetFont(&m_font);
            if (useList)
                table->SetHeaderFont(&m_font);
        }
        // The row number is ignored; OnDetails reads the list's current selection instead, so the
        // menu command and the double click share one path.
        connect(table, &CListWnd::rowDoubleClicked, this, [this](int) { OnDetails(); });
    }
    SetContentWindows(table);
    table->DeleteAllItems();
    if (useList) {
        table->ResetContent();
        table->SetSort(false, 0, true);
    }
    table->SetMenu(isDetail(view) ? kDetailMenu : kBalanceMenu);
}

// Sets the builder's default columns first and calls LoadListColumns after them, so that the
// defaults cannot overwrite what it loads. The first column is centred even if the builder marks
// it as right-aligned.
void CCtrlWndAccountQuery::setDetailColumns(int view)
{
    const QList<LedgerColumn> columns = DetailTableBuilder::Columns(view);
    m_list->SetColumnCount(int(columns.size()), false, false);
    for (int c = 0; c < columns.size(); ++c) {
        const int align = c == 0 ? ListColumn::Center : columns[c].rightAligned ? ListColumn::Right : ListColumn::Left;
        m_list->SetColumn(c, columns[c].width, columns[c].caption, align, true, columns[c].kind);
    }
    LoadListColumns(m_list, view, false);
    // Set last: from here on saveLayout may store the columns under this view.
    m_layoutView = view;
}

// Only the views shown in the plain list get their columns from the builder. For the other balance
// tables the window is passed straight to LoadListColumns.
void CCtrlWndAccountQuery::setBalanceColumns(int view)
{
    if (inList(view)) {
        const QList<LedgerColumn> columns = BalanceTableBuilder::Columns(view);
        m_list->SetColumnCount(int(columns.size()), false, false);
        for (int c = 0; c < columns.size(); ++c)
            m_list->SetColumn(c, columns[c].width, columns[c].caption,
                              columns[c].rightAligned ? ListColumn::Right : ListColumn::Left, true, columns[c].kind);
    }
    LoadListColumns(CurrentTable(), view, false);
    m_layoutView = view;
}

bool CCtrlWndAccountQuery::OpenView(int command, bool historyNavigation)
{
    if (!isDetail(command) && !isBalance(command))
        return false;
    // A history entry carries the range as start and end key, in the order SaveState and openStep
    // write them. An entry with fewer than two numbers is not used, and the current range stays. A
    // missing item string becomes an empty one, which loadView replaces with a default item.
    if (historyNavigation) {
        if (const HistoryEntry* target = HistoryTarget()) {
            if (target->numbers.size() >= 2) {
                m_pendingItemNo = target->strings.value(0);
                m_pendingStart = target->numbers[0];
                m_pendingEnd = target->numbers[1];
                m_viewPending = true;
            }
        }
    }
    return SetView(command, true);
}

// Returns false when nothing was loaded. Without force, the view already shown is loaded again
// only if a pending item or range waits, which is how openStep can change the item within the same
// view.
bool CCtrlWndAccountQuery::SetView(int view, bool force)
{
    if (!force && view == CurrentCommand() && !m_viewPending)
        return false;
    if (!isDetail(view) && !isBalance(view))
        return false;
    m_previousView = CurrentCommand();
    // The command must change before loadView, because CurrentTable and the DetailTableBuilder in
    // LoadDetailTable both depend on it.
    SetCurrentCommand(view);
    loadView(view, HistoryTarget() != nullptr);
    return true;
}

void CCtrlWndAccountQuery::loadView(int view, bool historyNavigation)
{
    CreateTable(view);
    // The pending range is taken over before any rows are loaded. Without a pending request the
    // range of the previous view carries on into the new one.
    if (m_viewPending) {
        m_startKey = m_pendingStart;
        m_endKey = m_pendingEnd;
    }
    if (isDetail(view)) {
        setDetailColumns(view);
        // Without a pending request the item starts empty, so the view opens on the item at
        // position 0 of its type, not on the one shown last. The same fallback applies if the
        // pending item's type does not belong to this report.
        QString item = m_viewPending ? m_pendingItemNo : QString();
        if (item.isEmpty() || GetItemType(item) != GetItemTypeOfReport(view))
            item = GetItemOfTypeAt(GetItemTypeOfReport(view), 0, true);
        m_itemNo = item;
        // The pane comes before the rows, since LoadDetailTable ends by marking the item's link
        // and that link must exist by then.
        fillPane(view);
        LoadDetailTable(m_itemNo, m_startKey, m_endKey);
    } else {
        setBalanceColumns(view);
        fillPane(view);
        BuildBalanceTable(view);
    }
    // The request is used up; left set, it would impose its range on the next view and make
    // SetView reload the current one.
    m_viewPending = false;
    m_pendingItemNo.clear();
    CListWnd* table = CurrentTable();
    // Runs after the rows are in, because a position can only be restored in a filled list.
    if (historyNavigation)
        RestoreListPosition(view, table, 0);
    table->Refresh();
    emit captionChanged();
}

// Keeps the two groups of views once they are made, and rebuilds the item links on each load
// because they depend on the type of the view.
void CCtrlWndAccountQuery::fillPane(int view)
{
    // Returns the heading at the position, creating it with its eight views on the first call
    // only. The commands of a group follow one another, so entry i opens firstView + i.
    const auto group = [this](int position, const QString& title, int firstView) {
        PaneItem* heading = FindItem(nullptr, position);
        if (!heading) {
            heading = AddItem(nullptr, position, title, 0);
            for (int i = 0; i < 8; ++i)
                AddItem(heading, i, GetAccountCommandTitle(firstView + i), unsigned(firstView + i));
            SetItemExpanded(heading, true);
        }
        return heading;
    };
    PaneItem* details = group(0, QStringLiteral("明细表"), AccountCommand::FirstDetailTable);
    PaneItem* balances = group(1, QStringLiteral("余额表"), AccountCommand::FirstBalanceTable);
    ClearCurrent(details, true);
    ClearCurrent(balances, true);
    // The remainder is the entry's offset within its group: the detail table three after the first
    // gives 3. One formula serves both groups only while their first commands lie a multiple of
    // ten apart.
    SetCurrentItemById(isDetail(view) ? details : balances, (view - AccountCommand::FirstDetailTable) % 10);

    // The links of the items of the detail view's type.
    RemoveItem(nullptr, ItemLinksPosition);
    ForgetRemovedItems();
    if (isDetail(view)) {
        const int itemType = GetItemTypeOfReport(view);
        PaneItem* links = AddItem(nullptr, ItemLinksPosition, QStringLiteral("科目"), 0);
        int position = 0;
        // The chart as it is now: a dialog of this panel or another copy may have changed it.
        QList<ItemEntry> items;
        GetItemList(items);
        for (const ItemEntry& item : items) {
            // Only leaf items of the view's own type get a link; position counts the links made,
            // not the items passed, so skipped items leave no gaps.
            if (item.ItemType != itemType || !item.leaf)
                continue;
            PaneItem* link = AddItem(links, position++, item.Item_Name, 0, kItemIcon);
            // The link carries the item number, which OnPaneMessage reads back as value1 and
            // passes to OnShowItemDetail.
            PaneTree::MakeValueItem(link, ShowItemDetailMessage, 0, 0, 1, item.Item_No);
        }
        SetItemExpanded(links, true);
    }
    Refresh();
}

// Moves the highlight to the link of m_itemNo, matching on the item's name because that is the
// text fillPane gave the link. Balance views have no links group, and the method then returns at
// once.
void CCtrlWndAccountQuery::markItemLink()
{
    PaneItem* links = FindItem(nullptr, ItemLinksPosition);
    if (!links)
        return;
    ClearCurrent(links, true);
    if (PaneItem* link = FindItemByText(links, GetItemName(m_itemNo), true))
        SetCurrentItem(link);
    Refresh();
}

// Replaces the rows with those the builder makes for the item and range. It leaves m_itemNo and
// the range members alone, so callers set them first; markItemLink reads m_itemNo, and the
// captions are built from the same members.
void CCtrlWndAccountQuery::LoadDetailTable(const QString& itemNo, int startKey, int endKey)
{
    if (!m_list)
        return;
    DetailTableBuilder builder(CurrentCommand());
    builder.load(itemNo, startKey, endKey);
    m_list->DeleteAllItems();
    m_list->ReserveItems(int(builder.rows().size()));
    for (const LedgerRow& row : builder.rows()) {
        const int r = m_list->AddItem(row.kind == LedgerRow::Entry ? ListDefaultColor : kStatColor);
        for (int c = 0; c < row.cells.size(); ++c) {
            if (!row.cells[c].isEmpty())
                m_list->SetItemText(r, c, row.cells[c]);
        }
        // The key is the voucher number that OnDetails opens. Rows without one keep no data, and
        // OnDetails answers them with a message.
        if (!row.key.isEmpty())
            m_list->SetItemData(r, row.key);
    }
    m_list->Refresh();
    markItemLink();
}

// Fills the current table from a freshly read item list and the member range. Rows are added with
// their level and parent, and non-leaf rows get the summary colour.
void CCtrlWndAccountQuery::BuildBalanceTable(int view)
{
    CListWnd* table = CurrentTable();
    if (!table || !isBalance(view))
        return;
    BalanceTableBuilder builder(view);
    QList<ItemEntry> items;
    GetItemList(items);
    builder.load(items, m_startKey, m_endKey);
    // Only the CBalanceEasyWnd is told the item type; the plain list, used for the first two
    // balance tables, is not.
    if (m_balanceWnd && table == m_balanceWnd)
        m_balanceWnd->SetItemType(builder.itemType());
    table->DeleteAllItems();
    table->ReserveItems(int(builder.rows().size()));
    for (const BalanceRow& row : builder.rows()) {
        const int r = table->AddItem(row.leaf ? ListDefaultColor : kStatColor, row.level, row.parent, true);
        for (int c = 0; c < row.cells.size(); ++c) {
            if (!row.cells[c].isEmpty())
                table->SetItemText(r, c, row.cells[c]);
        }
        // Here the key is an item number, not a voucher number as in the detail table; OnDetails
        // tells them apart by the current view.
        table->SetItemData(r, row.key);
    }
    table->Refresh();
    Refresh();
}

// ---- item navigation and the range ----

void CCtrlWndAccountQuery::ShowNeighbourItem(int view, int step)
{
    // While the frame walks its history the item stays as it is and is just loaded again. An empty
    // result means there is no item to go to, and the table remains untouched.
    const CMainFrameBase* frame = GetMainFrame();
    const QString item = frame && frame->IsHistoryNavigation() ? m_itemNo : FindNeighbourItem(view, step, m_itemNo);
    if (item.isEmpty())
        return;
    m_itemNo = item;
    LoadDetailTable(m_itemNo, m_startKey, m_endKey);
    emit captionChanged();
}

// A detail table changes its range in place, with the same item and without openStep. A balance
// table goes through OnFind, whose dialog asks for the range and opens a step.
void CCtrlWndAccountQuery::OnChangeScope()
{
    const int view = CurrentCommand();
    if (isBalance(view)) {
        OnFind();
        return;
    }
    if (!isDetail(view))
        return;
    CSelectScope dialog(true, CSelectScope::Months);
    dialog.m_fromDate = CDateTime(yearOf(m_startKey), monthOf(m_startKey), 1);
    dialog.m_toDate = CDateTime(yearOf(m_endKey), monthOf(m_endKey), 1);
    if (dialog.DoModal() == IDCANCEL)
        return;
    // The dialog's months become keys again: the first key of the from month and the last key of
    // the to month, so both months are included whole.
    m_startKey = VoucherNumber::MonthFirstOf(dialog.m_fromDate);
    m_endKey = VoucherNumber::MonthLastOf(dialog.m_toDate);
    LoadDetailTable(m_itemNo, m_startKey, m_endKey);
    emit captionChanged();
}

// Asks for an item and range in a detail view, or for a range alone in a balance view, and opens
// the result through openStep. The members change only when that step is loaded, so cancelling
// leaves the panel as it was.
void CCtrlWndAccountQuery::OnFind()
{
    const int view = CurrentCommand();
    if (isDetail(view)) {
        CSelectDetailScope dialog(true, m_itemNo, true);
        dialog.m_fromMonth = CDateTime(yearOf(m_startKey), monthOf(m_startKey), 1);
        dialog.m_toMonth = CDateTime(yearOf(m_endKey), monthOf(m_endKey), 1);
        if (dialog.DoModal() != IDOK)
            return;
        // The chosen item may be of another type than the current view, so the view to open is
        // derived from the item.
        const int itemView = GetReportCommandOfItemType(GetItemType(dialog.m_itemNo), true);
        if (itemView == 0) { // an item without a type has no detail table
            OwnMessageBox(QStringLiteral("科目“%1”还没有设置科目类型，无法显示明细表。\n\n设置科目类型请在系统管理菜单下的记账科目管理中进行。")
                              .arg(GetItemName(dialog.m_itemNo)),
                          QString(), MB_ICONINFORMATION, this);
            return;
        }
        openStep(itemView, dialog.m_itemNo, VoucherNumber::MonthFirstOf(dialog.m_fromMonth),
                 VoucherNumber::MonthLastOf(dialog.m_toMonth));
    } else if (isBalance(view)) {
        CSelectScope dialog(true, CSelectScope::Months);
        dialog.m_fromDate = CDateTime(yearOf(m_startKey), monthOf(m_startKey), 1);
        dialog.m_toDate = CDateTime(yearOf(m_endKey), monthOf(m_endKey), 1);
        if (dialog.DoModal() == IDCANCEL)
            return;
        openStep(view, QString(), VoucherNumber::MonthFirstOf(dialog.m_fromDate),
                 VoucherNumber::MonthLastOf(dialog.m_toDate));
    }
}

// Opens the detail table that fits the item's type and keeps the current range. Pane links and
// balance rows both end up here; an item whose type has no report does nothing.
void CCtrlWndAccountQuery::OnShowItemDetail(const QString& itemNo)
{
    const int view = GetReportCommandOfItemType(GetItemType(itemNo), true);
    if (view == 0)
        return;
    openStep(view, itemNo, m_startKey, m_endKey);
}

// Opens a view with a given item and range as one step. The pending members are set first because
// loadView takes its values from them. The same values go to the frame, in the order OpenView
// reads them from a history entry; a balance step has no item and passes an empty list.
void CCtrlWndAccountQuery::openStep(int view, const QString& itemNo, int startKey, int endKey)
{
    m_pendingItemNo = itemNo;
    m_pendingStart = startKey;
    m_pendingEnd = endKey;
    m_viewPending = true;
    if (CMainFrameBase* frame = GetMainFrame()) {
        frame->OpenViewStep(view, itemNo.isEmpty() ? QList<QString>() : QList<QString>{itemNo}, {startKey, endKey});
        // Cleared here as well as in loadView, so that a request the frame did not carry out
        // cannot leak into a later view.
        m_viewPending = false;
    } else {
        // Without a frame the view is loaded directly. Force is not needed, since the pending flag
        // gets past the same-view check in SetView.
        SetView(view, false);
    }
}

// Acts on the selected row: a balance row leads to the detail table of its item, and a detail row
// opens its voucher for viewing only. No selection, or a detail row without a voucher, gives a
// message instead.
void CCtrlWndAccountQuery::OnDetails()
{
    CListWnd* table = CurrentTable();
    if (!table)
        return;
    const int row = table->GetCurSel();
    if (row < 0) {
        OwnMessageBoxId(565, 552, MB_ICONHAND, this);
        return;
    }
    const QString key = table->GetItemData(row);
    if (isBalance(CurrentCommand())) {
        OnShowItemDetail(key);
        return;
    }
    if (key.isEmpty()) {
        OwnMessageBoxId(619, 552, MB_ICONHAND, this);
        return;
    }
    CChargeUp entry(true, this);
    entry.m_voucherNo = key.toInt();
    entry.m_viewOnly = true;
    entry.DoModal();
}

void CCtrlWndAccountQuery::OnPaneMessage(const PaneItemMessage& message)
{
    if (message.message == ShowItemDetailMessage) {
        OnShowItemDetail(message.value1.toString());
        return;
    }
    CCkCtrlWnd::OnPaneMessage(message);
}

bool CCtrlWndAccountQuery::OnCommand(int id)
{
    const int view = CurrentCommand();
    if (!isDetail(view) && !isBalance(view))
        return false;
    switch (id) {
    case FirstItem:
    case PreviousItem:
    case NextItem:
    case LastItem:
        // ShowNeighbourItem gets a negative step code: FirstItem gives 0 - 4 = -4, and each id
        // above it adds one. In a balance view the command counts as handled but does nothing.
        if (isDetail(view))
            ShowNeighbourItem(view, id - FirstItem - 4);
        return true;
    case Find:
        OnFind();
        return true;
    case Details:
        OnDetails();
        return true;
    case ChangeScope:
        OnChangeScope();
        return true;
    default:
        return CCkCtrlWnd::OnCommand(id);
    }
}

// Moving between items needs a detail view, while the other commands listed need just a table
// window. Export and 745 have their state decided here although OnCommand leaves them to the base
// class.
bool CCtrlWndAccountQuery::OnUpdateCommand(int id, CommandState& state)
{
    const int view = CurrentCommand();
    switch (id) {
    case FirstItem:
    case PreviousItem:
    case NextItem:
    case LastItem:
        state.enabled = isDetail(view);
        return true;
    case Find:
    case Details:
    case ChangeScope:
    case ExportCommand:
    case 745:
        state.enabled = CurrentTable() != nullptr;
        return true;
    default:
        return false;
    }
}

// ---- caption, history, colours, fonts ----

QString CCtrlWndAccountQuery::rangeText(const char* format) const
{
    // The format must take exactly four integers in the order year, month, year, month, as
    // asprintf cannot check them. With "%d.%02d-%d.%02d", January to March 2024 becomes
    // 2024.01-2024.03.
    return QString::asprintf(format, yearOf(m_startKey), monthOf(m_startKey), yearOf(m_endKey), monthOf(m_endKey));
}

void CCtrlWndAccountQuery::GetCaption(CaptionInfo* out)
{
    const int view = CurrentCommand();
    out->title = GetAccountCommandTitle(view);
    if (!isDetail(view) && !isBalance(view))
        return;
    QString subtitle;
    if (isDetail(view))
        subtitle = QStringLiteral("科目：") + GetItemFullPath(m_itemNo) + GetItemName(m_itemNo) + QStringLiteral("      ");
    out->subtitle = subtitle + QStringLiteral("日期范围：") + rangeText("%d年%d月 - %d年%d月");
    out->text = LoadStringText(190);
    // The caption text carries the ChangeScope id, the command that OnCommand routes to
    // OnChangeScope.
    out->id = ChangeScope;
}

// The title comes from the argument, but the item and range describe what the panel shows now, and
// are added only while a detail table is open.
QString CCtrlWndAccountQuery::GetCommandTitle(int view) const
{
    QString title = GetAccountCommandTitle(view);
    if (isDetail(CurrentCommand())) {
        title += QStringLiteral(" - 科目：") + GetItemFullPath(m_itemNo) + GetItemName(m_itemNo) +
                 rangeText("，日期范围：%d.%02d-%d.%02d");
    }
    return title;
}

void CCtrlWndAccountQuery::SaveState(HistoryEntry* entry)
{
    SaveCommonState(entry);
    CListWnd* table = CurrentTable();
    if (!entry || !table)
        return;
    SaveListPosition(table, true, &entry->x, &entry->y, &entry->selection);
    // Only detail views record an item. The two range keys are written for both kinds, start
    // before end, which is the order OpenView expects.
    if (isDetail(CurrentCommand()))
        entry->strings.append(m_itemNo);
    entry->numbers << m_startKey << m_endKey;
}

void CCtrlWndAccountQuery::SetScrollBarColor(COLORREF colour)
{
    PanelListForwarding::SetScrollBarColor(CurrentTable(), colour);
}

void CCtrlWndAccountQuery::GetColors(COLORREF* back, COLORREF* header) const
{
    PanelListForwarding::GetColors(CurrentTable(), back, header);
}

void CCtrlWndAccountQuery::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    PanelListForwarding::SetColors(CurrentTable(), back, header, redraw);
}

QFont CCtrlWndAccountQuery::ApplyFont(const QFont& font)
{
    // The flag lets CreateTable give the font to windows made later; at most one of the two table
    // windows exists at this point.
    m_fontSet = true;
    const QFont previous = PanelListForwarding::ApplyFont(m_list, m_font, font, true);
    PanelListForwarding::ShowFont(m_balanceWnd, &m_font, false);
    return previous;
}

// ---- print and export ----

int CCtrlWndAccountQuery::GetPrintColumns(std::vector<PrintColumn>* columns)
{
    CListWnd* table = CurrentTable();
    const int count = ListPrintColumns(table, columns);
    // The caller may pass null to get just the count. For the CBalanceEasyWnd the captions are
    // replaced by those GetBalanceColumnCaption gives for the current view; the plain list keeps
    // its own.
    if (columns && table == m_balanceWnd.data()) {
        for (int c = 0; c < count; ++c)
            (*columns)[size_t(c)].caption = GetBalanceColumnCaption(CurrentCommand(), c);
    }
    return count;
}

void CCtrlWndAccountQuery::FillExportColumns(CExcelWrapper* sheet, CListWnd* list)
{
    if (!sheet || !list)
        return;
    // The plain list is exported by the base class; only the CBalanceEasyWnd needs its captions
    // looked up by view and column, as in GetPrintColumns.
    if (list != m_balanceWnd.data()) {
        CCkCtrlWnd::FillExportColumns(sheet, list);
        return;
    }
    const CMainFrameBase* frame = GetMainFrame();
    // Half the font height serves as the unit for the sheet's column widths: with a height of 16
    // the unit is 8, and a column 120 wide becomes 15. Without a frame, font size index 0 is used.
    const int half = FontSizeToHeight(frame ? frame->FontSizeIndex() : 0) / 2;
    const QList<ListColumn>& columns = list->model().columns();
    for (int c = 0; c < columns.size(); ++c) {
        sheet->SetCellText(1, c, GetBalanceColumnCaption(CurrentCommand(), c), CExcelWrapper::AlignCenter,
                           columns.at(c).width / half);
    }
}

// The item and range are printed above the table on page 1 only. The draw flag is passed on to
// PrintTextBlock together with the area.
void CCtrlWndAccountQuery::PrintSubHeader(PrintSurface* dc, TwipRect* area, int page, bool draw)
{
    const int view = CurrentCommand();
    if (page != 1 || (!isDetail(view) && !isBalance(view)))
        return;
    const QString text = isDetail(view)
        ? QString::asprintf("科目名称：%s%s\n日期范围：%d.%02d-%d.%02d", qUtf8Printable(GetItemFullPath(m_itemNo)),
                            qUtf8Printable(GetItemName(m_itemNo)), yearOf(m_startKey), monthOf(m_startKey),
                            yearOf(m_endKey), monthOf(m_endKey))
        : rangeText("日期范围：%d.%02d-%d.%02d");
    PrintTextBlock(dc, area, text, 0, draw);
}

void CCtrlWndAccountQuery::PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                                        std::vector<PrintColumn>* columns)
{
    PanelListForwarding::Print(*this, CurrentTable(), GetAccountCommandTitle(CurrentCommand()), dc, fromPage, toPage,
                               page, columns);
}

// Registers the factory for the query panel and the builders of its two context menus. The menu
// ids are the ones CreateTable passes to SetMenu, so both places must use the same constants.
void RegisterTablesPanel(ModuleRegistry& registry)
{
    registry.RegisterPanel(PanelKind::Query, [] { return std::make_unique<CCtrlWndAccountQuery>(); });
    RegisterMenuResource(kDetailMenu, [](QMenu& menu) {
        menu.setTitle(QStringLiteral("明细表"));
        AddMenuCommand(menu, CCtrlWndAccountQuery::FirstItem, QStringLiteral("开始科目"));
        AddMenuCommand(menu, CCtrlWndAccountQuery::PreviousItem, QStringLiteral("前一科目"));
        AddMenuCommand(menu, CCtrlWndAccountQuery::NextItem, QStringLiteral("后一科目"));
        AddMenuCommand(menu, CCtrlWndAccountQuery::LastItem, QStringLiteral("末尾科目"));
        menu.addSeparator();
        AddMenuCommand(menu, CCtrlWndAccountQuery::Find, QStringLiteral("查找..."));
        AddMenuCommand(menu, CCtrlWndAccountQuery::Details, QStringLiteral("详细数据..."));
        menu.addSeparator();
        AddMenuCommand(menu, 745, QStringLiteral("打印"));
        AddMenuCommand(menu, CCkCtrlWnd::ExportCommand, QStringLiteral("导出"));
        AddMenuCommand(menu, 32761, QStringLiteral("计算器"));
    });
    // The balance menu leaves out the four commands for moving between items, since
    // OnUpdateCommand enables them for detail views only.
    RegisterMenuResource(kBalanceMenu, [](QMenu& menu) {
        menu.setTitle(QStringLiteral("余额表"));
        AddMenuCommand(menu, CCtrlWndAccountQuery::Find, QStringLiteral("查找..."));
        AddMenuCommand(menu, CCtrlWndAccountQuery::Details, QStringLiteral("详细数据"));
        menu.addSeparator();
        AddMenuCommand(menu, 745, QStringLiteral("打印"));
        AddMenuCommand(menu, CCkCtrlWnd::ExportCommand, QStringLiteral("导出"));
        AddMenuCommand(menu, 32761, QStringLiteral("计算器"));
    });
}
