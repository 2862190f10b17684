/*
 * Runs a panel that shows one of three pages: a user list, a chart view obtained from the
 * bookkeeping services, or a database page. SwitchPage is the centre: it records the view, drops
 * pages that are no longer shown, rebuilds the pane, makes or reuses the page and restores its
 * position. The colour, print and command methods then go by CurrentCommand() and check the page's
 * pointer, since a page exists only after its first use and the chart may not be available. User
 * and database commands go on to SystemCommands, chart commands to the chart view.
 */
#include "CCtrlWndSystem.h"
#include "SystemCommands.h"

#include "controls/bars/CaptionInfo.h"
#include "controls/base/MenuResource.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "shell/CDBBackup.h"
#include "shell/CDBWnd.h"
#include "shell/CMainFrameBase.h"
#include "shell/HistoryEntry.h"
#include "shell/ModuleServices.h"
#include "shell/UserAdmin.h"

#include <QMenu>

namespace {
constexpr int PaneIcon = 624;
constexpr int BorderStyle = 5;

struct ViewTitle
{
    int view;
    const char* title;
};
// The order matters: buildPane numbers the pane items by index + 1, so the chart at index 1
// becomes item 2. Its loop runs over exactly three rows and has to change with this table, which
// also supplies the captions for GetCommandTitle.
constexpr ViewTitle Titles[] = {{CCtrlWndSystem::UsersView, "用户管理"},
                                {CCtrlWndSystem::ChartView, "记账科目管理"},
                                {CCtrlWndSystem::DatabaseView, "数据库管理"}};

void registerUsersMenu()
{
    // The initializer of a function's static runs once, so the menu is registered a single time
    // however many panels are made.
    static const bool registered = [] {
        RegisterMenuResource(CCtrlWndSystem::UsersMenu, [](QMenu& menu) {
            menu.setTitle(QStringLiteral("用户"));
            AddMenuCommand(menu, CCtrlWndSystem::Add, QStringLiteral("新增..."));
            AddMenuCommand(menu, CCtrlWndSystem::ChangeRow, QStringLiteral("更改..."));
            AddMenuCommand(menu, CCtrlWndSystem::DeleteRow, QStringLiteral("删除"));
            menu.addSeparator();
            AddMenuCommand(menu, CCtrlWndSystem::Sort, QStringLiteral("排序..."));
        });
        return true;
    }();
    Q_UNUSED(registered);
}

// A page window as the frame places it: control id 100, border style 5, the panel's wheel.
template <typename Page>
Page* pageWindow()
{
    auto* page = new Page;
    page->setObjectName(QString::number(CCtrlWndSystem::ContentId));
    page->SetBorderStyle(BorderStyle);
    page->SetWheelRelay(true);
    return page;
}

// Picks out the commands that OnCommand passes to the chart view. Change and Delete are among them
// although the users list has them too: the same ids act on whichever page is shown.
bool isChartCommand(int id)
{
    switch (id) {
    case CCtrlWndSystem::AddChildItem:
    case CCtrlWndSystem::AddSiblingItem:
    case CCtrlWndSystem::Change:
    case CCtrlWndSystem::Delete:
    case CCtrlWndSystem::ItemTransfer:
        return true;
    default:
        return false;
    }
}
} // namespace

CCtrlWndSystem::CCtrlWndSystem() : m_commands(std::make_unique<SystemCommands>(*this))
{
    registerUsersMenu();
}

CCtrlWndSystem::~CCtrlWndSystem()
{
    // No view has the number 0, so both the users list and the database page go, and the list's
    // columns are saved on the way.
    dropPages(0);
    // The view goes before the panel it works on; its window with it, or with the panel.
    m_chart.reset();
    dropCaches();
}

const BookkeepingServices* CCtrlWndSystem::services() const
{
    // A pointer that was set counts even when it is null, which is why a separate flag is needed:
    // it tells "no services" from "ask the frame". The frame's answer is not stored but looked up
    // at each call.
    if (m_servicesSet)
        return m_services;
    CMainFrameBase* frame = GetMainFrame();
    return frame ? frame->Modules().Bookkeeping() : nullptr;
}

void CCtrlWndSystem::dropCaches() const
{
    if (const BookkeepingServices* books = services())
        books->ClearUserCaches();
}

CListWnd* CCtrlWndSystem::UsersList() const
{
    return m_users.data();
}

CDBWnd* CCtrlWndSystem::DatabasePage() const
{
    return m_database.data();
}

bool CCtrlWndSystem::OpenView(int command, bool historyNavigation)
{
    // Going through the history forces the switch, so an entry for the view already shown still
    // brings back its own position.
    return SwitchPage(command, historyNavigation);
}

bool CCtrlWndSystem::SwitchPage(int command, bool force)
{
    // Both refusals come before anything is changed, so a false return leaves the present page as
    // it was.
    if (command != UsersView && command != ChartView && command != DatabaseView)
        return false;
    if (command == CurrentCommand() && !force)
        return false;
    // Has to be set before buildPane, which reads it to mark the current item and to decide
    // whether the chart's categories stay.
    SetCurrentCommand(command);
    dropPages(command);
    dropCaches();
    buildPane();
    QWidget* page = command == UsersView ? showUsers() : command == DatabaseView ? showDatabase() : showChart();
    SetContentWindows(page);
    // dropPages leaves the chart view alive, so its window has to be hidden when another page
    // takes over.
    if (m_chart && m_chart->Window() && command != ChartView)
        m_chart->Window()->hide();
    // Positions are restored only now, when the page has been made, filled and put in place. The
    // database pointer needs no check, because showDatabase has just made sure of the page.
    if (command == UsersView)
        RestoreListPosition(UsersView, m_users, 0);
    else if (const HistoryEntry* target = HistoryTarget(); target && command == DatabaseView)
        m_database->SetInitialScrollPos(target->x, target->y);
    Refresh();
    emit captionChanged();
    return true;
}

// Destroys the users list and the database page unless keep names them. The columns are saved
// while the list still has them, so that showUsers can load them again. Deleting a page clears its
// QPointer, and a later null check then leads to a new one.
void CCtrlWndSystem::dropPages(int keep)
{
    if (m_users && keep != UsersView) {
        SaveListColumns(m_users, UsersView);
        m_users->ResetContent();
        delete m_users.data();
    }
    if (m_database && keep != DatabaseView)
        delete m_database.data();
}

void CCtrlWndSystem::buildPane()
{
    const CMainFrameBase* frame = GetMainFrame();
    PaneItem* group = AddItem(nullptr, 1, QStringLiteral("系统管理"), 0);
    // Each item carries its view's number as well as its own id: i = 0 gives item 1 with 33200.
    // Without a main frame there are no rights to ask about, and each view counts as allowed.
    for (int i = 0; i < 3; ++i) {
        const int view = Titles[i].view;
        AddItem(group, i + 1, QString::fromUtf8(Titles[i].title), unsigned(view), PaneIcon, 0,
                !frame || frame->IsViewAllowed(view));
        if (view == CurrentCommand())
            SetCurrentItemById(group, i + 1);
    }
    // The categories of the chart view stand at position 2 while it is shown.
    if (CurrentCommand() != ChartView)
        RemoveItem(nullptr, ChartPanePosition);
}

QWidget* CCtrlWndSystem::showUsers()
{
    // Menu, font and double-click handler are set once for each list window; the columns and rows
    // below are set up afresh on every call, also when a forced switch keeps the window.
    if (!m_users) {
        m_users = pageWindow<CListWnd>();
        m_users->SetMenu(UsersMenu);
        if (m_fontSet)
            m_users->SetFont(&m_font);
        connect(m_users, &CListWnd::rowDoubleClicked, this, [this](int row) {
            if (CurrentCommand() == UsersView)
                m_commands->EditUser(row);
        });
    }
    m_users->ResetContent();
    m_users->SetColumnCount(4, false, false);
    m_users->SetColumn(0, 120, QStringLiteral("用户名"));
    m_users->SetColumn(1, 80, QStringLiteral("级别"));
    m_users->SetColumn(2, 60, QStringLiteral("状态"));
    m_users->SetColumn(3, 420, QStringLiteral("权限"));
    // Comes after the SetColumn calls, so the widths above serve as defaults that a stored layout
    // can replace.
    LoadListColumns(m_users, UsersView, false);
    loadUsers();
    return m_users;
}

void CCtrlWndSystem::loadUsers()
{
    m_users->DeleteAllItems();
    for (const UserListRow& user : UserAdmin().ListUsers())
        fillUserRow(m_users->AddItem(), user.personNo, user.name, user.level, user.state, user.rights);
    // Has to follow the filling, because the width depends on the texts in the rows.
    m_users->FitColumnToContents(3); // the rights of a user with many are long
    m_users->Refresh();
}

void CCtrlWndSystem::fillUserRow(int row, int personNo, const QString& name, int level, int state,
                                 const UserRights& rights)
{
    m_users->SetItemText(row, 0, name);
    m_users->SetItemText(row, 1, UserLevelText(level));
    m_users->SetItemText(row, 2, UserStateText(state));
    m_users->SetItemText(row, 3, UserRightsText(rights));
    // The person number appears in no column; as the row's data it ties the row to its user
    // without relying on the name.
    m_users->SetItemData(row, QString::number(personNo));
}

QWidget* CCtrlWndSystem::showDatabase()
{
    if (!m_database) {
        m_database = pageWindow<CDBWnd>();
        if (m_fontSet)
            m_database->SetFont(m_font);
        // Read only when the page is made, so a forced switch to a page that is already there
        // keeps the values it shows.
        loadBackupInfo();
    }
    return m_database;
}

void CCtrlWndSystem::loadBackupInfo()
{
    // The defaults are set first, so a query that fails or finds no row still gives the page a
    // number of copies and a folder.
    int kept = CDBBackup::kDefaultCopies;
    QString folder = CDBBackup::DefaultFolder();
    CDBPack rs;
    if (rs.Open(LoadSqlText(360)) && !rs.IsEOF()) {
        kept = rs.GetShort("RetainFile");
        // A row without a folder means the usual one.
        if (!rs.GetString("Dir").trimmed().isEmpty())
            folder = rs.GetString("Dir");
    }
    m_database->SetBackupInfo(kept, folder);
}

QWidget* CCtrlWndSystem::showChart()
{
    // Made once and kept until the panel is destroyed. If the services are missing now, m_chart
    // stays null and the next visit tries again.
    if (!m_chart) {
        if (const BookkeepingServices* books = services())
            m_chart = books->CreateChartOfAccountsView(this);
    }
    if (!m_chart)
        return nullptr; // no module to fill it: the view stays an empty page
    m_chart->Show(ChartPanePosition);
    return m_chart->Window();
}

void CCtrlWndSystem::OnPaneMessage(const PaneItemMessage& message)
{
    // The chart view gets the first say, and what it declines goes to the base class. The test for
    // the view is needed because m_chart outlives its page's turn on screen.
    if (CurrentCommand() == ChartView && m_chart && m_chart->OnPaneMessage(message))
        return;
    CCkCtrlWnd::OnPaneMessage(message);
}

bool CCtrlWndSystem::IsItemsModified() const
{
    // Still answers after the user has left the chart, since the view is kept; false when it was
    // never opened.
    return m_chart && m_chart->IsItemsModified();
}

// ---- The panel interface ----

void CCtrlWndSystem::GetCaption(CaptionInfo* out)
{
    out->title = GetCommandTitle(CurrentCommand());
}

QString CCtrlWndSystem::GetCommandTitle(int id) const
{
    for (const ViewTitle& t : Titles) {
        if (t.view == id)
            return QString::fromUtf8(t.title);
    }
    return QString();
}

void CCtrlWndSystem::SaveState(HistoryEntry* entry)
{
    // What all views share is stored first, then the page's own position. SwitchPage later passes
    // x and y back to the database page; for the users list the selection is stored as well.
    SaveCommonState(entry);
    if (CurrentCommand() == UsersView && m_users) {
        SaveListPosition(m_users, true, &entry->x, &entry->y, &entry->selection);
    } else if (CurrentCommand() == DatabaseView && m_database) {
        m_database->GetScrollOrigin(&entry->x, &entry->y);
    } else if (CurrentCommand() == ChartView && m_chart) {
        if (auto* page = qobject_cast<CScrollWnd*>(m_chart->Window()))
            page->GetScrollOrigin(&entry->x, &entry->y);
    }
}

// The users list has a header colour of its own, while the other pages report their background for
// both. Either pointer may be null. When there is no page to ask, the outputs keep what the caller
// put into them.
void CCtrlWndSystem::GetColors(COLORREF* back, COLORREF* header) const
{
    COLORREF colour = 0;
    if (CurrentCommand() == UsersView && m_users) {
        colour = m_users->GetBkColor();
        if (header)
            *header = m_users->GetHeaderColor();
        if (back)
            *back = colour;
        return;
    }
    if (CurrentCommand() == DatabaseView && m_database)
        colour = m_database->GetBkColor();
    else if (auto* page = m_chart ? qobject_cast<CScrollWnd*>(m_chart->Window()) : nullptr)
        colour = page->GetBkColor();
    else
        return;
    if (back)
        *back = colour;
    if (header)
        *header = colour;
}

void CCtrlWndSystem::SetColors(COLORREF back, COLORREF header, bool redraw)
{
    int flag = 0;
    if (CurrentCommand() == UsersView && m_users) {
        // The flag that goes with the background is read first and written back unchanged, so that
        // only the colour is replaced.
        m_users->GetBkColor(&flag, nullptr);
        m_users->SetBkColor(flag, back);
        m_users->SetHeaderColor(header);
        if (redraw)
            m_users->Refresh();
    } else if (CurrentCommand() == DatabaseView && m_database) {
        m_database->GetBkColor(&flag, nullptr);
        m_database->SetBkColor(flag, back);
    } else if (auto* page = m_chart ? qobject_cast<CScrollWnd*>(m_chart->Window()) : nullptr) {
        page->GetBkColor(&flag, nullptr);
        page->SetBkColor(flag, back);
        if (redraw)
            page->update();
    }
}

void CCtrlWndSystem::SetScrollBarColor(COLORREF colour)
{
    CScrollWnd* page = nullptr;
    if (CurrentCommand() == UsersView)
        page = m_users;
    else if (CurrentCommand() == DatabaseView)
        page = m_database;
    else if (m_chart)
        page = qobject_cast<CScrollWnd*>(m_chart->Window());
    // Null when the page has not been made, or when the chart's window is not a CScrollWnd.
    if (!page)
        return;
    page->SetScrollBarColor(colour);
    page->update();
}

QFont CCtrlWndSystem::ApplyFont(const QFont& font)
{
    const QFont previous = m_fontSet ? m_font : QFont();
    // Kept even when no page exists, so that showUsers and showDatabase can give it to pages made
    // later. The first call returns a default QFont, as no font was set before it.
    m_font = font;
    m_fontSet = true;
    if (m_users) {
        m_users->SetFont(&m_font);
        m_users->Refresh();
    }
    if (m_database)
        m_database->SetFont(m_font);
    if (m_chart && m_chart->Window())
        m_chart->Window()->setFont(m_font);
    return previous;
}

int CCtrlWndSystem::GetPrintColumns(std::vector<PrintColumn>* columns)
{
    // Only the users list can be printed; the other views report 0 columns, and PrintContent draws
    // nothing for them.
    return CurrentCommand() == UsersView && m_users ? ListPrintColumns(m_users, columns) : 0;
}

void CCtrlWndSystem::PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                                  std::vector<PrintColumn>* columns)
{
    if (CurrentCommand() == UsersView && m_users)
        PrintList(dc, fromPage, toPage, page, columns, GetCommandTitle(UsersView), m_users);
}

CListWnd* CCtrlWndSystem::ExportedList() const
{
    return CurrentCommand() == UsersView ? m_users.data() : nullptr;
}

// ---- Commands ----

bool CCtrlWndSystem::CanExecuteCommand(int id)
{
    if (CurrentCommand() == ChartView && m_chart)
        return m_chart->CanExecuteCommand(id);
    return true;
}

bool CCtrlWndSystem::OnCommand(int id)
{
    // The view decides first which ids count, and false means the command was not handled. A chart
    // command is reported as handled even when there is no chart view, so it ends here without
    // effect.
    switch (CurrentCommand()) {
    case ChartView:
        if (isChartCommand(id))
            return m_chart ? m_chart->OnCommand(id) : true;
        return false;
    case DatabaseView:
        switch (id) {
        case BackupAs: m_commands->BackupDatabase(); return true;
        case Restore: m_commands->RestoreDatabase(); return true;
        case Compact: m_commands->CompactDatabase(); return true;
        case BackupSettings: m_commands->EditBackupSettings(); return true;
        default: return false;
        }
    case UsersView:
        break;
    default:
        return false;
    }
    if (!m_users)
        return false;
    switch (id) {
    case Add:
        m_commands->AddUser();
        return true;
    case Change:
    case ChangeRow: {
        const int row = chooseRow(id);
        // For -1 chooseRow has already shown its message, so the command counts as handled either
        // way.
        if (row >= 0)
            m_commands->EditUser(row);
        return true;
    }
    case Delete:
    case DeleteRow: {
        const int row = chooseRow(id);
        if (row >= 0)
            m_commands->DeleteUsers({row});
        return true;
    }
    case Sort:
        ShowSortDialog(m_users);
        return true;
    default:
        return CCkCtrlWnd::OnCommand(id); // the export of the list
    }
}

// Returns true for the ids it knows and sets their state by the view and its page; for others it
// returns false and leaves the state alone. The cases have to agree with OnCommand, or a command
// would be offered that does nothing.
bool CCtrlWndSystem::OnUpdateCommand(int id, CommandState& state)
{
    const int view = CurrentCommand();
    switch (id) {
    case Add:
    case Sort:
    case PrintCommand:
    case Export:
    case ChangeRow:
    case DeleteRow:
        state.enabled = view == UsersView && m_users;
        return true;
    case Change:
    case Delete:
        state.enabled = (view == UsersView && m_users) || (view == ChartView && m_chart);
        return true;
    case AddChildItem:
    case AddSiblingItem:
    case ItemTransfer:
        state.enabled = view == ChartView && m_chart;
        return true;
    case BackupAs:
    case Restore:
    case Compact:
    case BackupSettings:
        state.enabled = view == DatabaseView;
        return true;
    default:
        return false;
    }
}

int CCtrlWndSystem::chooseRow(int command) const
{
    // The users menu sends ChangeRow and DeleteRow, which act on the row that was right-clicked;
    // Change and Delete act on the selected row.
    const bool rightClick = command == ChangeRow || command == DeleteRow;
    const int row = rightClick ? m_users->GetRClickRow() : m_users->GetCurSel();
    // The upper bound matters too: a row 5 remembered from a longer list is refused once only rows
    // 0 to 4 are left.
    if (row >= 0 && row < m_users->GetItemCount())
        return row;
    if (rightClick)
        OwnMessageBoxId(238, 552, MB_ICONSTOP);
    else
        OwnMessageBox(QStringLiteral("请先在用户列表中选择一个用户，再进行操作。"), QString(), MB_ICONINFORMATION);
    return -1;
}

void CCtrlWndSystem::selectRow(int row)
{
    m_users->SetCurSel(row);
    m_users->Refresh();
    m_users->EnsureCurSelVisible(false);
    m_users->Refresh();
}
