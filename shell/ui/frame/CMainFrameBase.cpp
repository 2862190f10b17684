/*
 * Runs the generic main window: two toolbars, a caption bar and one panel at a time, all placed by
 * hand inside a client widget. Menus, toolbar buttons, context menus and panel requests meet in
 * ExecuteCommand, which refreshes stale user data, checks the right and hands the command to the
 * router; OnCommand then deals with the frame's own commands. The session in m_session supplies
 * colours, font and rights, so it must be loaded before anything is built from it and freed only
 * after the panel is gone. History steps work in two stages: a pending target is set first, then
 * its command is executed like any other.
 */
#include "CMainFrameBase.h"
#include "DialogThemeColors.h"

#include "controls/bars/CCaptionWnd.h"
#include "controls/bars/CDToolBar.h"
#include "controls/base/CWndWithMenu.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/bars/MenuEx.h"
#include "foundation/HeapPolicy.h"
#include "foundation/ModalGuard.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/OutsideChanges.h"
#include "foundation/paint/ColorMath.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/settings/RegistrySettings.h"
#include "foundation/settings/SettingsBatch.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/StringTable.h"
#include "shell/BatchedPanelDelete.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/FrameLayout.h"
#include "shell/PrintCommand.h"
#include "shell/ToolbarLayouts.h"

#include <QTimer>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include <utility>

namespace {
// COLORREF keeps blue in the high byte and red in the low one, so this is red 250, green 180, blue
// 50: an orange.
constexpr COLORREF MenuHighlight = 0x32B4FA;
}

// Virtual calls made during construction reach this class's own versions, not those of a derived
// frame. The toolbars built here are therefore the generic ones, and StartUserSession builds them
// again through the overrides.
CMainFrameBase::CMainFrameBase(QWidget* parent)
    : QMainWindow(parent), m_menu(std::make_unique<CMenuEx>()), m_router(*this)
{
    // Before the first panel: a dropped home page then frees heap blocks, not mapped ones.
    HeapPolicy::KeepBigBlocksInHeap();
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("FrameClient"));
    m_client->setAutoFillBackground(true);
    QPalette white = m_client->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_client->setPalette(white);
    m_client->setMinimumSize(MinClientWidth, MinClientHeight);
    // The bars and the panel sit in no Qt layout, so a resize of the client has to reach
    // RecalcLayout through eventFilter.
    m_client->installEventFilter(this);
    setCentralWidget(m_client);

    m_mainToolbar = new CDToolBar;
    m_mainToolbar->Create(m_client, QRect(0, 0, m_client->width(), CDToolBar::Height), 1);
    connect(m_mainToolbar, &CDToolBar::commandTriggered, this, [this](unsigned id) { ExecuteCommand(int(id)); });
    // The list is filled each time it opens, because the history changes with every step. The
    // button id doubles as the direction, 0 for back and 1 for forward; other buttons get no
    // history entries.
    connect(m_mainToolbar, &CDToolBar::dropDownOpening, this, [this](unsigned buttonId) {
        for (const HistoryDropDownItem& item : HistoryDropDown(int(buttonId)))
            m_mainToolbar->AddDropDownItem(buttonId, ToolBarButtonKind, item.title, item.iconId, item.command & 0xFFFF);
    });
    // Called for its effect on the history, where it targets the picked entry; the command it
    // returns is not run here.
    connect(m_mainToolbar, &CDToolBar::dropDownEntryPicked, this,
            [this](unsigned buttonId, int position) { PickHistoryDropDown(int(buttonId), position); });
    m_moduleToolbar = new CDToolBar;
    m_moduleToolbar->Create(m_client, QRect(0, CDToolBar::Height, m_client->width(), CDToolBar::Height), 2);
    connect(m_moduleToolbar, &CDToolBar::commandTriggered, this, [this](unsigned id) { ExecuteCommand(int(id)); });
    m_captionBar = new CCaptionWnd(m_client);
    m_captionBar->setObjectName(QStringLiteral("CaptionBar"));
    m_captionBar->hide();
    connect(m_captionBar, &CCaptionWnd::buttonClicked, this, [this](unsigned id) { ExecuteCommand(int(id)); });
    // Must come before the toolbars are set up, since they copy m_uiFont.
    SetUIFont(m_session.user.fontType);
    SetFrameTitle();
    SetupToolbar(m_session.user.fontType);
    SetupModuleToolbar(m_session.user.fontType);
    // Context menus of the lists and charts send their commands through the routing too.
    CWndWithMenu::SetCommandRouter([this](unsigned id) { ExecuteCommand(int(id)); });
    RestoreWindowPlacement();
}

CMainFrameBase::~CMainFrameBase()
{
    // The router function is shared by all such windows and captures this frame, so it must not
    // outlive it.
    CWndWithMenu::SetCommandRouter(nullptr);
    // The panel is deleted while the router and the other members still exist; Qt's own clean-up
    // of child widgets would come only after the members are destroyed. The router lets go of it
    // first so that it never holds a dead pointer.
    m_router.setPanel(nullptr);
    delete m_panel;
    m_panel = nullptr;
}

// ---- Commands ----

void CMainFrameBase::ExecuteCommand(int id)
{
    // The loop's caller (the panel, one of its dialogs) is on the stack below: deleting it now
    // would delete it under itself. A pending history step stays for the command.
    if (ModalGuard::Depth() > 0 && LeavesPanel(id)) {
        holdCommand(id);
        return;
    }
    // A command is one user action: the layouts and settings it leaves are written once.
    const SettingsBatch batch;
    // What another copy of the program changed is seen by this command: the caches read again.
    OutsideChanges::Check();
    // The generation last seen is remembered, so the user table is read again after a change and
    // not at every command.
    if (m_userTableGeneration != OutsideChanges::Generation()) {
        m_userTableGeneration = OutsideChanges::Generation();
        LoadUserTable();
    }
    // Whatever road the command took (menu, key, toolbar, history step, home-page link),
    // a user without the right to it gets nothing.
    if (IsViewAllowed(id))
        m_router.execute(id);
    // A history step whose command was refused, or opened nothing, must not linger: the next
    // switch would take it for history navigation and reopen a stale view.
    if (const HistoryEntry* target = m_history.pendingTarget(); target && (target->command & 0xFFFF) == id)
        m_history.cancelPendingTarget();
}

// True means that the exit command was sent, not that the frame has closed: the panel can still
// refuse in closeEvent. Inside a modal loop nothing is sent or held, and the caller gets false.
bool CMainFrameBase::RequestClose()
{
    if (ModalGuard::Depth() > 0)
        return false;
    ExecuteCommand(PanelCommands::Exit);
    return true;
}

void CMainFrameBase::holdCommand(int id)
{
    // A command asked for twice during the loop runs once, at the place of its first request.
    if (m_heldCommands.contains(id))
        return;
    m_heldCommands.append(id);
    // Only the first held command registers the callback; later ones just join the list it will
    // run. Holding A, B and A again leaves A and B with a single callback.
    if (m_heldCommands.size() == 1)
        ModalGuard::WhenReturned(this, [this] { runHeldCommands(); });
}

void CMainFrameBase::runHeldCommands()
{
    // The list is emptied before anything runs. A command held again during this run then finds an
    // empty list, grows it to size 1 and so registers a new callback; with the old entries still
    // there it would wait for ever.
    const QList<int> held = std::exchange(m_heldCommands, {});
    // The exit makes every view asked for meanwhile moot.
    if (held.contains(PanelCommands::Exit)) {
        ExecuteCommand(PanelCommands::Exit);
        return;
    }
    // Going through ExecuteCommand again checks the right as it stands now, not as it was when the
    // command was held.
    for (int id : held)
        ExecuteCommand(id);
}

CommandState CMainFrameBase::QueryCommandState(int id)
{
    CommandState state;
    m_router.update(id, state);
    // The right is tested last so that it overrules whatever the handlers set; a check mark they
    // reported stays.
    if (!IsViewAllowed(id))
        state.enabled = false;
    return state;
}

// One connection on the bar covers the actions of all its menus, including menus added later. The
// state updates below are wired per menu, so a menu added afterwards needs its own
// RouteMenuUpdates call, as CMainFrame::SetupMenu makes for the finance menu.
void CMainFrameBase::RouteMenuCommands(QMenuBar* bar)
{
    connect(bar, &QMenuBar::triggered, this, [this](QAction* action) {
        if (action->data().isValid())
            ExecuteCommand(action->data().toInt());
    });
    for (QAction* action : bar->actions()) {
        if (QMenu* menu = action->menu())
            RouteMenuUpdates(menu);
    }
}

// States are worked out when a menu opens, so nothing has to track changes in between. The search
// for submenus is recursive but sees only those that exist now. Calling this twice for one menu
// would connect it twice.
void CMainFrameBase::RouteMenuUpdates(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateMenuActions(menu); });
    for (QMenu* sub : menu->findChildren<QMenu*>())
        connect(sub, &QMenu::aboutToShow, this, [this, sub] { updateMenuActions(sub); });
}

void CMainFrameBase::RouteMenuCommands(QMenu* menu)
{
    connect(menu, &QMenu::triggered, this, [this](QAction* action) {
        if (action->data().isValid())
            ExecuteCommand(action->data().toInt());
    });
    RouteMenuUpdates(menu);
}

void CMainFrameBase::updateMenuActions(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        // Separators, submenu titles and actions without a command id have no state to ask for and
        // stay as they are.
        if (action->isSeparator() || action->menu() || !action->data().isValid())
            continue;
        const CommandState state = QueryCommandState(action->data().toInt());
        action->setEnabled(state.enabled);
        // The action's own flag is tested as well, so that an action made checkable earlier loses
        // its mark when the state no longer reports one.
        if (state.checkable || action->isCheckable()) {
            action->setCheckable(true);
            action->setChecked(state.checked);
        }
    }
}

bool CMainFrameBase::OnCommand(int id)
{
    // Back and Forward open nothing themselves: navigate sends the command of the step through
    // ExecuteCommand, so the right to the view is checked again.
    if (id == PanelCommands::Back) {
        navigate(NavigationHistory::Direction::Back);
        return true;
    }
    if (id == PanelCommands::Forward) {
        navigate(NavigationHistory::Direction::Forward);
        return true;
    }
    if (PanelForCommand(id) != PanelKind::None) {
        SwitchPanel(*this, m_history, id);
        return true;
    }
    if (id == PanelCommands::Exit) {
        // close() leads to closeEvent, where the panel may refuse. The command counts as handled
        // either way.
        close();
        return true;
    }
    if (id == PanelCommands::Print) {
        RunPrintCommand(m_panel, this);
        return true;
    }
    return false;
}

// False leaves the state untouched and tells the caller that the command is not one of the frame's
// own.
bool CMainFrameBase::OnUpdateCommand(int id, CommandState& state)
{
    if (id == PanelCommands::Back) {
        state.enabled = m_history.canGoBack();
        return true;
    }
    if (id == PanelCommands::Forward) {
        state.enabled = m_history.canGoForward();
        return true;
    }
    if (id == PanelCommands::Print) {
        state.enabled = m_panel != nullptr;
        return true;
    }
    return false;
}

void CMainFrameBase::navigate(NavigationHistory::Direction direction)
{
    // Zero means there is no step in that direction. Otherwise the step is now the pending target,
    // and only the low 16 bits of its command are executed: a stored 0x18005 runs as 0x8005.
    // ExecuteCommand compares the same low bits when it drops a target that was not used.
    const int command = m_history.targetStep(direction);
    if (command != 0)
        ExecuteCommand(command & 0xFFFF);
}

// ---- The user session ----

UserSession CMainFrameBase::NoUserSession()
{
    // Level 0 with every right lets a frame without a logon open its views. A frame that has a
    // logon must take the rights back, as the constructor of CMainFrame does.
    UserSession session;
    session.user.level = 0;
    session.rights = UserRights::All();
    session.colors.colors = ThemeColors::Defaults();
    return session;
}

void CMainFrameBase::LoadUserSettings()
{
    m_session.user.name = QStringLiteral("Sample User");
    m_session.colors.colors = ThemeColors::Defaults();
}

void CMainFrameBase::StartUserSession()
{
    // Comes first because everything below reads the session, from the person number that selects
    // the stored settings to the colours and the font size.
    LoadUserSettings();
    SetFrameTitle(m_session.user.name);
    m_navigationHidden = ReadSetting(SettingKeys::HideNavigationWnd, m_session.user.personNo) != 0;
    ApplyToDialogs(m_session.colors.colors);
    LoadUserTable();
    // The menu must be complete before it is converted and coloured, or the menus added here would
    // miss both.
    SetupMenu();
    m_menu->ConvertMenu(menuBar());
    ApplyMenuColors(m_session.colors.colors.color[ThemeColors::Frame]);
    SetUIFont(m_session.user.fontType);
    ResetHistory();
    m_mainToolbar->SetBkColor(m_session.colors.colors.color[ThemeColors::Frame]);
    SetupToolbar(m_session.user.fontType);
    SetupModuleToolbar(m_session.user.fontType);
    m_mainToolbar->update();
    m_moduleToolbar->update();
    m_captionBar->SetColors(m_session.colors.colors.color[ThemeColors::Frame], CCaptionWnd::FrameColor);
    // Comes last, so that the first panel finds font, colours, toolbars and an empty history
    // ready. It takes the normal command road, so the right to the home page is checked too.
    ExecuteCommand(PanelCommands::Home);
}

void CMainFrameBase::EndUserSession()
{
    const SettingsBatch batch;
    setWindowTitle(LoadStringText(ProductTitleId));
    // The pane state changes only in memory during the session and is stored here, while the
    // session still has its person number.
    WriteSetting(SettingKeys::HideNavigationWnd, m_navigationHidden ? 1 : 0, m_session.user.personNo);
    ApplyToDialogs(ThemeColors::Defaults());
    DestroyCurrentPanel();
    m_currentPanelId = 0;
    // Follows the removal of the panel because it drops the rights, the user table and the caches
    // that a view on screen could still ask for.
    FreeUserData();
}

// ---- Panel switch ----

bool CMainFrameBase::MayOpenView(int command) const
{
    return m_modules.HasPanel(PanelForCommand(command)) && IsViewAllowed(command);
}

bool CMainFrameBase::IsViewShown(int command) const
{
    // The id alone does not settle it while a panel is up, since the panel decides whether it
    // currently shows the view of that command. Without a panel the id decides.
    return m_currentPanelId == command && (!m_panel || m_panel->IsCommandViewShown(command));
}

bool CMainFrameBase::CreatePanel(PanelKind kind)
{
    // If creation fails, the unique_ptr deletes the half-made panel and m_panel keeps its value.
    // On success ownership passes to m_panel, so the previous panel must have been removed by
    // DestroyCurrentPanel before.
    std::unique_ptr<CCkCtrlWnd> panel = m_modules.CreatePanel(kind);
    if (!panel || !panel->Create(0, 0, 0, 0, m_client))
        return false;
    m_panel = panel.release();
    // Queued, because the command may replace the very panel that emits it; the panel's own
    // handler returns first.
    connect(m_panel, &CControlWnd::paneCommand, this, &CMainFrameBase::ExecuteCommand, Qt::QueuedConnection);
    connect(m_panel, &CControlWnd::collapseToggleRequested, this, &CMainFrameBase::ToggleNavigationPane);
    connect(m_panel, &CControlWnd::captionChanged, this, &CMainFrameBase::RefreshCaption);
    m_router.setPanel(m_panel);
    return true;
}

bool CMainFrameBase::OpenView(int command, bool historyNavigation)
{
    return m_panel && m_panel->OpenView(command, historyNavigation);
}

void CMainFrameBase::FinishSwitch()
{
    ApplyPanelStyle();
    // The buttons depend on the panel and the view now shown, so the bar is rebuilt after each
    // switch.
    SetupModuleToolbar(m_session.user.fontType);
    LayoutPanels();
}

void CMainFrameBase::DestroyCurrentPanel()
{
    if (!m_panel)
        return;
    // The router and m_panel are cleared before anything is hidden, so that a command or layout
    // set off by the hiding finds no panel instead of one on its way out.
    m_router.setPanel(nullptr);
    CCkCtrlWnd* panel = m_panel;
    m_panel = nullptr;
    // The switch may run inside one of the panel's own calls: hide it now, delete it once
    // that call has returned.
    for (QWidget* w : {panel->MainContent(), panel->SecondContent()}) {
        if (w)
            w->hide();
    }
    panel->hide();
    // Until it is deleted the old panel can no longer ask this frame for a new caption or a
    // toggled pane.
    panel->disconnect(this);
    BatchedPanelDelete::DeleteLater(panel);
}

void CMainFrameBase::ApplyPanelStyle()
{
    if (m_panel)
        ApplyPanelStyle(*m_panel);
}

// Reads m_uiFont and the session colours, so after a change SetUIFont and the new colours must be
// in place before this call.
void CMainFrameBase::ApplyPanelStyle(CCkCtrlWnd& panel) const
{
    const ThemeColors& colors = m_session.colors.colors;
    panel.SetPaneFont(m_uiFont);
    panel.SetPaneColors(colors.color[ThemeColors::Navi], colors.color[ThemeColors::NaviBorder]);
    panel.SetColors(colors.color[ThemeColors::Main], colors.color[ThemeColors::MainCap], true);
    panel.SetScrollBarColor(colors.color[ThemeColors::Scroll]);
}

// ---- Layout ----

void CMainFrameBase::RecalcLayout()
{
    // Stacks the bars from the top by their preferred heights: with 40 and 40 the second starts at
    // y 40. The bars must have their geometry before LayoutPanels runs, because PanelLayout reads
    // their actual heights.
    const int width = m_client->width();
    int top = 0;
    for (QWidget* bar : {static_cast<QWidget*>(m_mainToolbar), static_cast<QWidget*>(m_moduleToolbar)}) {
        if (!bar)
            continue;
        const int height = bar->sizeHint().height();
        bar->setGeometry(0, top, width, height);
        top += height;
    }
    LayoutPanels();
}

void CMainFrameBase::LayoutPanels()
{
    if (!m_panel)
        return;
    const FrameLayoutResult out = PanelLayout(*m_panel);
    m_panel->setGeometry(out.pane);
    m_panel->SetCollapsed(m_navigationHidden);
    // The caption bar belongs to the frame and is shared by successive panels, so it has to be
    // hidden again for a panel that does not want it.
    if (m_panel->WantsCaptionBar()) {
        RefreshCaption();
        if (m_captionBar) {
            m_captionBar->setGeometry(out.caption);
            m_captionBar->show();
        }
    } else if (m_captionBar) {
        m_captionBar->hide();
    }
    if (QWidget* first = m_panel->MainContent())
        first->setGeometry(out.first);
    if (QWidget* second = m_panel->SecondContent())
        second->setGeometry(out.second);
}

// Only collects the measurements and computes the rectangles; no window is moved, so it can be
// called for a panel without side effects.
FrameLayoutResult CMainFrameBase::PanelLayout(const CCkCtrlWnd& panel) const
{
    FrameLayoutInput in;
    in.client = m_client->rect();
    in.mainToolbarHeight = m_mainToolbar ? m_mainToolbar->height() : 0;
    in.moduleToolbarHeight = m_moduleToolbar ? m_moduleToolbar->height() : 0;
    in.paneCollapsed = m_navigationHidden;
    in.wantsCaptionBar = panel.WantsCaptionBar();
    in.hasSecondWindow = panel.SecondContent() != nullptr;
    in.stacked = panel.IsStacked();
    in.firstShare = panel.FirstShare();
    return LayoutFrame(in);
}

void CMainFrameBase::GetDataWndAlign(bool* vertical, int* percent) const
{
    // Either pointer may be null when the caller wants just one of the values.
    if (vertical)
        *vertical = ReadSetting(SettingKeys::DataWndVertAlign, m_session.user.personNo) != 0;
    if (percent)
        *percent = ClampAlignPercent(int(ReadSetting(SettingKeys::DataWndAlignPercent, m_session.user.personNo)));
}

void CMainFrameBase::SetDataWndAlign(bool vertical, int percent)
{
    WriteSetting(SettingKeys::DataWndVertAlign, vertical ? 1 : 0, m_session.user.personNo);
    // The lower bound guards the unsigned conversion: -1 would otherwise be stored as 4294967295.
    // ClampAlignPercent is applied on reading, in GetDataWndAlign.
    WriteSetting(SettingKeys::DataWndAlignPercent, quint32(std::max(0, percent)), m_session.user.personNo);
    LayoutPanels();
}

void CMainFrameBase::ToggleNavigationPane()
{
    m_navigationHidden = !m_navigationHidden;
    LayoutPanels();
}

void CMainFrameBase::RefreshCaption()
{
    if (!m_panel || !m_captionBar)
        return;
    CaptionInfo info;
    m_panel->GetCaption(&info);
    m_captionBar->SetCaption(info);
    m_captionBar->update();
}

QList<ToolbarButtonSpec> CMainFrameBase::MainToolbarButtonSpecs() const
{
    // The generic frame keeps just the buttons with ids up to 2; ids 0 and 1 are Back and Forward,
    // which UpdateHistoryButtons relies on. CMainFrame overrides this with the full list.
    QList<ToolbarButtonSpec> specs = MainToolbarButtons();
    specs.erase(std::remove_if(specs.begin(), specs.end(), [](const ToolbarButtonSpec& b) { return b.id > 2; }),
                specs.end());
    return specs;
}

void CMainFrameBase::SetupToolbar(int fontSize)
{
    Q_UNUSED(fontSize); // the toolbars take the interface font, whose size is already set
    m_mainToolbar->SetFont(m_uiFont);
    m_mainToolbar->RemoveAllButtons();
    m_mainToolbar->SetIconSize(24);
    for (const ToolbarButtonSpec& b : MainToolbarButtonSpecs()) {
        AddToolbarButton(*m_mainToolbar, b);
        if (b.command == PanelCommands::Back || b.command == PanelCommands::Forward)
            m_mainToolbar->SetButtonNotifyWnd(unsigned(b.id), this);
        // Only buttons that need a right are switched: the calculator, which joins the calendar
        // button's list under the same id, must not re-enable a calendar the user may not open.
        else if (!b.separator && b.right >= 0)
            m_mainToolbar->EnableButton(unsigned(b.id), m_session.rights.has(UserRights::Right(b.right)));
    }
    // The buttons were just made anew, so Back and Forward need their state from the history
    // again; the loop above skips them when it applies rights.
    UpdateHistoryButtons();
    RecalcLayout();
}

// Leaves the bar styled but empty. An override calls this first and then adds its buttons, since
// anything added before would be removed here.
void CMainFrameBase::SetupModuleToolbar(int fontSize)
{
    Q_UNUSED(fontSize);
    m_moduleToolbar->RemoveAllButtons();
    StyleModuleToolbar(*m_moduleToolbar);
    RecalcLayout();
}

void CMainFrameBase::AddToolbarButton(CDToolBar& bar, const ToolbarButtonSpec& spec)
{
    bar.AddButton(unsigned(spec.id), spec.separator ? ToolBarSeparatorKind : ToolBarButtonKind, unsigned(spec.captionId),
                  unsigned(spec.tooltipId), unsigned(spec.iconId), unsigned(spec.command));
}

void CMainFrameBase::StyleModuleToolbar(CDToolBar& bar) const
{
    bar.SetFont(m_uiFont);
    bar.SetIconSize(24);
    bar.SetBkColor(m_session.colors.colors.color[ThemeColors::Frame]);
}

// Only replaces m_uiFont. The toolbars and the panel show the new font once SetupToolbar,
// SetupModuleToolbar and ApplyPanelStyle have passed it on.
void CMainFrameBase::SetUIFont(int sizeIndex)
{
    QFont font(MapFontFace(ConstText::FontSong));
    font.setPixelSize(FontSizeToHeight(sizeIndex));
    font.setWeight(QFont::Normal);
    m_uiFont = font;
}

void CMainFrameBase::SetFrameTitle(const QString& userName)
{
    // The version follows the product name directly with two decimals, so 3.5 appears as 3.50,
    // then the user as in "3.50  -  Sample User".
    QString title = LoadStringText(ProductTitleId) + QString::asprintf("%.2f", GetFileVersionNumber());
    if (!userName.isEmpty())
        title += QStringLiteral("  -  ") + userName;
    setWindowTitle(title);
}

void CMainFrameBase::ApplyMenuColors(COLORREF frameColor)
{
    const COLORREF back = LightenColor(frameColor, 1.0);
    QMenuBar* bar = menuBar();
    // The search is recursive, so submenus are coloured along with their parents. Context menus do
    // not hang under the bar and take their colours from the static call below.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        m_menu->SetMenuBackground(menu, back, MenuHighlight);
    CWndWithMenu::SetMenuColors(back, MenuHighlight);
    bar->update();
}

// Writes straight into the session without storing anything, so a caller that drops the preview
// has to put the old values back, for instance through ApplyUserSettings.
void CMainFrameBase::PreviewSetting(int which, quint32 value)
{
    // Translates the caller's numbers 0 to 7 into theme colours: 2 is Main and 5 is Frame. Number
    // 10 is the font size; any other number returns without a redraw.
    static constexpr ThemeColors::Index order[] = {ThemeColors::Navi, ThemeColors::NaviBorder, ThemeColors::Main,
                                                   ThemeColors::MainCap, ThemeColors::Scroll, ThemeColors::Frame,
                                                   ThemeColors::BK, ThemeColors::Btn};
    if (which >= 0 && which < 8) {
        m_session.colors.colors.color[order[which]] = COLORREF(value);
        if (order[which] == ThemeColors::Frame)
            ApplyMenuColors(COLORREF(value));
        // The dialogs (the settings dialog among them) take theirs at their next repaint.
        if (order[which] == ThemeColors::BK)
            SetThemeBackColor(COLORREF(value));
        if (order[which] == ThemeColors::Btn)
            SetThemeButtonColor(COLORREF(value));
    } else if (which == 10) {
        m_session.user.fontType = int(value);
        SetUIFont(m_session.user.fontType);
    } else {
        return;
    }
    ApplyPanelStyle();
    LayoutPanels();
    update();
}

void CMainFrameBase::ApplyUserSettings(const UserSettingsRow& row)
{
    // Repeats the styling part of StartUserSession for new settings but leaves rights, history and
    // the open panel alone, so the user stays in the same view. The font and colours are set
    // before the bars and the panel that copy them.
    m_session.user = row;
    ::GetColorScheme(row.colorType, row.customColors, &m_session.colors);
    const ThemeColors& colors = m_session.colors.colors;
    ApplyToDialogs(colors);
    ApplyMenuColors(colors.color[ThemeColors::Frame]);
    SetUIFont(row.fontType);
    m_mainToolbar->SetBkColor(colors.color[ThemeColors::Frame]);
    SetupToolbar(row.fontType);
    SetupModuleToolbar(row.fontType);
    m_captionBar->SetColors(colors.color[ThemeColors::Frame], CCaptionWnd::FrameColor);
    ApplyPanelStyle();
    LayoutPanels();
    update();
}

void CMainFrameBase::BringToFront()
{
    // Out of the task bar as it went in: a maximised frame comes back maximised.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

BackgroundSetting CMainFrameBase::LoadBackgroundSetting(int place) const
{
    return DefaultBackgroundSetting(place, GetProgramDir(), m_session.colors.colors.color[ThemeColors::Main]);
}

// ---- History ----

void CMainFrameBase::ResetHistory()
{
    m_history.reset();
    UpdateHistoryButtons();
}

void CMainFrameBase::SavePanelState()
{
    // The state goes into the entry that is current now, so this must run before the panel is
    // removed or the history moves on; later it would land in the wrong step.
    if (m_panel)
        m_panel->SaveState(&m_history.current());
}

void CMainFrameBase::UpdateHistoryButtons()
{
    // Relies on the main toolbar giving Back the id 0 and Forward the id 1.
    m_mainToolbar->EnableButton(0, m_history.canGoBack());
    m_mainToolbar->EnableButton(1, m_history.canGoForward());
    m_mainToolbar->repaint();
    emit historyChanged();
}

QList<HistoryDropDownItem> CMainFrameBase::HistoryDropDown(int direction) const
{
    QList<HistoryDropDownItem> items;
    if (direction != 0 && direction != 1)
        return items;
    const auto dir = direction == 0 ? NavigationHistory::Direction::Back : NavigationHistory::Direction::Forward;
    // The items carry the full stored command; the toolbar connection in the constructor cuts it
    // to 16 bits.
    for (const HistoryEntry* entry : m_history.stepsToward(dir))
        items.append({entry->title, HistoryIconId, entry->command});
    return items;
}

int CMainFrameBase::PickHistoryDropDown(int direction, int k)
{
    if (direction != 0 && direction != 1)
        return 0;
    const auto dir = direction == 0 ? NavigationHistory::Direction::Back : NavigationHistory::Direction::Forward;
    // Targets the entry at position k in the same order as HistoryDropDown lists it, and returns
    // the 16-bit command for the caller to run.
    return m_history.targetDropDownEntry(dir, k) & 0xFFFF;
}

void CMainFrameBase::OpenHomeLink(int kind, const QVariant& parameter)
{
    if (kind == 3) {
        if (parameter.toInt() == 6)
            ExecuteCommand(PanelCommands::IncomeBalance);
        else if (parameter.toInt() == 7)
            ExecuteCommand(PanelCommands::ExpenseBalance);
        return;
    }
    const BookkeepingServices* books = m_modules.Bookkeeping();
    if (kind != 2 || !books)
        return;
    const QString code = parameter.toString();
    const int command = books->GetReportCommandOfItemType(books->GetItemType(code), true);
    // An item type whose report command belongs to no panel opens nothing.
    if (PanelForCommand(command) == PanelKind::None)
        return;
    const QDate today = Clock::now().date();
    // Year and month become the leading six digits: June 2024 gives 202406 * 1000 = 202406000, and
    // the range passed on runs to 202406999.
    const int month = (today.year() * 100 + today.month()) * 1000;
    OpenViewStep(command, {code}, {month, month + 999});
}

void CMainFrameBase::OpenViewStep(int command, const QList<QString>& strings, const QList<int>& numbers)
{
    // The target must be filled completely before the command runs: the switch uses it as the step
    // to open, and the reference points into the history, which the command may change. If the
    // command is refused, ExecuteCommand drops the target again.
    HistoryEntry& target = m_history.prepareLinkTarget();
    target.command = command;
    target.x = target.y = 0;
    target.selection = -2;
    target.strings = strings;
    target.numbers = numbers;
    ExecuteCommand(command & 0xFFFF);
}

// ---- Window ----

void CMainFrameBase::RestoreWindowPlacement()
{
    const int width = int(ReadSetting(SettingKeys::Width));
    const int height = int(ReadSetting(SettingKeys::Height));
    // Both sizes must be above zero, otherwise the default size is used for both.
    if (width > 0 && height > 0)
        resize(width, height);
    else
        resize(1024, 720);
    // Only remembered here, because the constructor does not show the window; ShowFrame acts on
    // it.
    m_startMaximized = ReadSetting(SettingKeys::Maximum) != 0;
}

void CMainFrameBase::SaveWindowPlacement() const
{
    // For a maximised frame the size before maximising is stored, so that restoring it in the next
    // run gives a normal window and not one as large as the screen.
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    WriteSetting(SettingKeys::Width, quint32(std::max(0, normal.width())));
    WriteSetting(SettingKeys::Height, quint32(std::max(0, normal.height())));
    WriteSetting(SettingKeys::Maximum, isMaximized() ? 1 : 0);
}

void CMainFrameBase::ShowFrame()
{
    if (m_startMaximized)
        showMaximized();
    else
        show();
}

void CMainFrameBase::ExitAtOnce()
{
    // The flag makes CMainFrame::closeEvent treat the exit as one without maintenance of the user
    // database. The close itself waits for the event loop, so the caller, which may be in the
    // middle of StartUserSession, returns first.
    m_exitAtOnce = true;
    QTimer::singleShot(0, this, [this] { close(); });
}

void CMainFrameBase::closeEvent(QCloseEvent* event)
{
    if (ModalGuard::Depth() > 0) {
        // Closed from inside a nested loop (an exit at once, another window's loop): the exit
        // waits until the loop has returned, then asks the panel as always.
        event->ignore();
        ModalGuard::WhenReturned(this, [this] { close(); });
        return;
    }
    // The panel is asked before anything is stored, so a refusal leaves no trace. An override has
    // to check isAccepted() after calling this, as CMainFrame does, before it ends the session.
    if (m_panel && !m_panel->CanExecuteCommand(PanelCommands::Exit)) {
        event->ignore();
        return;
    }
    SaveWindowPlacement();
    event->accept();
}

void CMainFrameBase::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Gives the keyboard to the panel's content when the window becomes active and no child holds
    // the focus; an existing focus is left where it is.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_panel && !focusWidget())
        m_panel->FocusMainContent();
}

bool CMainFrameBase::eventFilter(QObject* watched, QEvent* event)
{
    // The client already has its new size when this event arrives, so the layout can read it. The
    // event is passed on and not consumed.
    if (watched == m_client && event->type() == QEvent::Resize)
        RecalcLayout();
    return QMainWindow::eventFilter(watched, event);
}
