/*
 * Ties the logged-on user to the generic frame: the session's settings, rights and share table are
 * copied into the frame's members, and the modules' questions are answered from those copies or
 * from the user store. Shortcuts and background jobs both go through ExecuteCommand. Starting a
 * session starts the jobs and ending it stops them. A relogon stops the jobs before it touches the
 * database, then either goes on with the old session or ends it and starts a new one.
 */
#include "CMainFrame.h"

#include "controls/CDToolBar.h"
#include "controls/OwnMessageBox.h"
#include "foundation/Database.h"
#include "foundation/ProgramFolder.h"
#include "shell/AcceleratorTable.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/CChangePW.h"
#include "shell/CUserLogon.h"
#include "shell/ExitMaintenance.h"
#include "shell/MainMenuBuilder.h"
#include "shell/SessionJobs.h"
#include "shell/UserStore.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

namespace {
constexpr int ProfessionalEntryMode = 1;
} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : CMainFrameBase(parent), m_jobs(new SessionJobs(Modules(), [this](int id) { ExecuteCommand(id); }, this))
{
    // StopAll has run by the time the emit in Relogon returns, and it notes what it stopped so
    // that RestartStopped can bring it back.
    connect(this, &CMainFrame::databaseSwitching, m_jobs, &SessionJobs::StopAll);
    // Nothing is allowed before a user has logged on.
    m_rights = UserRights::None();
    QMenuBar* bar = MainMenuBuilder::BuildMenuBar(this);
    setMenuBar(bar);
    RouteMenuCommands(bar);
    for (QAction* action : CreateAcceleratorActions(this))
        connect(action, &QAction::triggered, this, [this, action] { ExecuteCommand(action->data().toInt()); });
}

CMainFrame::~CMainFrame()
{
    // The jobs reach the module registry, which goes before the frame's children do.
    delete m_jobs;
}

// ---- The session ----

void CMainFrame::LoadUserSettings()
{
    std::optional<UserSession> session = UserSession::Load(UserStore(), m_requestedUser, GetProgramDir());
    if (!session)
        return; // the previous user's data stays
    m_session = std::move(*session);
    // These members repeat parts of m_session and must be set together with it, or the getters
    // would mix two users.
    m_user = m_session.user;
    m_currentUser = m_user.personNo;
    m_userName = m_user.name;
    m_userLevel = m_user.level;
    m_colorScheme = m_user.colorType;
    m_fontSizeIndex = m_user.fontType;
    m_theme = m_session.colors.colors;
    m_rights = m_session.rights;
}

void CMainFrame::LoadUserTable()
{
    // Takes the table that LoadUserSettings has put into the session, so that must have run first.
    m_userTable = m_session.shareTable;
}

void CMainFrame::FreeUserData()
{
    // Both copies go: with the one in the session left, a later LoadUserTable would bring the old
    // user's shares back.
    m_userTable = UserShareTable();
    m_session.shareTable = UserShareTable();
    m_rights = UserRights::None();
    if (const BookkeepingServices* books = Modules().Bookkeeping())
        books->ClearUserCaches();
}

void CMainFrame::StartUserSession()
{
    CMainFrameBase::StartUserSession();
    if (m_user.voucherInput == ProfessionalEntryMode) {
        OwnMessageBoxId(235, 552, MB_ICONINFORMATION, this);
        // Leaves without the exit-time work; nothing more is started for this session.
        m_exitAtOnce = true;
        // Queued, so that the close, which itself ends the session, does not run inside this call.
        // m_exitAtOnce is already set by then, and closeEvent reads it.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    m_jobs->StartAll();
}

void CMainFrame::EndUserSession()
{
    m_jobs->StopAll();
    MainMenuBuilder::RemoveFinanceMenu(menuBar());
    CMainFrameBase::EndUserSession();
}

void CMainFrame::SetupMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* finance = MainMenuBuilder::BuildFinanceMenu(bar);
    MainMenuBuilder::InstallFinanceMenu(bar, finance);
    RouteMenuUpdates(finance);
    // Applied once the finance menu is in the bar, so that its entries are there too;
    // EndUserSession takes that menu out again.
    MainMenuBuilder::ApplyRights(bar, m_rights, m_userLevel);
}

QList<ToolbarButtonSpec> CMainFrame::MainToolbarButtonSpecs() const
{
    return MainToolbarButtons();
}

void CMainFrame::SetupModuleToolbar(int fontSize)
{
    CMainFrameBase::SetupModuleToolbar(fontSize);
    const int view = GetCurrentPanelID();
    const BookkeepingServices* books = Modules().Bookkeeping();
    // The kind is 0 when no bookkeeping services are registered, and the ledger below is 0 when no
    // panel is open.
    const int kind = books ? books->GetAccountCommandKind(view) : 0;
    const int ledger = CurrentPanel() ? CurrentPanel()->LedgerCommand() : 0;
    CDToolBar* bar = ModuleToolbar();
    for (const ToolbarButtonSpec& b : ModuleToolbarButtons(view, kind, ledger))
        bar->AddButton(unsigned(b.id), b.separator ? ToolBarSeparatorKind : ToolBarButtonKind,
                       unsigned(b.captionId), unsigned(b.tooltipId), unsigned(b.iconId), unsigned(b.command));
    bar->repaint();
}

bool CMainFrame::IsViewAllowed(int command) const
{
    return IsCommandAllowed(m_rights, m_userLevel, command);
}

// ---- What the modules ask ----

QString CMainFrame::GetUserName(int personNo) const
{
    // Answered from m_userName, so the user's own name does not depend on the share table, which
    // FreeUserData empties.
    if (personNo == m_currentUser)
        return m_userName;
    return m_userTable.GetUserName(personNo);
}

QString CMainFrame::GetShareFilter(int module) const
{
    // Only 0 to 3 are cast to ShareModule; -1 or 4 gives an empty filter.
    if (module < 0 || module > 3)
        return QString();
    return m_userTable.GetShareFilter(ShareModule(module));
}

int CMainFrame::GetShareFlag(int personNo, int module) const
{
    if (module < 0 || module > 3)
        return 0;
    return m_userTable.GetShareFlag(personNo, ShareModule(module));
}

bool CMainFrame::GetUserRights(int personNo, UserRights* rights) const
{
    bool hasRow = false;
    // The out parameter is filled even when the person has no row, so only the return value tells
    // whether rights are stored. A caller that wants just that answer may pass null.
    const UserRights found = UserStore().LoadUserRights(personNo, &hasRow);
    if (rights)
        *rights = found;
    return hasRow;
}

HomePromptSettings CMainFrame::LoadHomePromptSettings() const
{
    return UserStore().LoadHomePromptSettings(m_currentUser);
}

bool CMainFrame::SaveHomePromptSettings(const HomePromptSettings& settings) const
{
    return UserStore().SaveHomePromptSettings(m_currentUser, settings);
}

FontSetting CMainFrame::LoadFontSetting(int place) const
{
    return UserStore().LoadFontSetting(m_currentUser, place);
}

bool CMainFrame::SaveFontSetting(int place, const FontSetting& font) const
{
    return UserStore().SaveFontSetting(m_currentUser, place, font);
}

BackgroundSetting CMainFrame::LoadBackgroundSetting(int place) const
{
    return UserStore().LoadBackgroundSetting(m_currentUser, place, Theme().color[ThemeColors::Main], GetProgramDir());
}

void CMainFrame::SaveBackgroundSetting(int place, const BackgroundSetting& background)
{
    UserStore().SaveBackgroundSetting(m_currentUser, place, background);
}

bool CMainFrame::GetColorScheme(int number, ColorScheme* out) const
{
    return ::GetColorScheme(number, m_user.customColors, out);
}

bool CMainFrame::HasAnyUserData() const
{
    return UserStore().HasAnyUserData();
}

// ---- Commands ----

bool CMainFrame::OnCommand(int id)
{
    switch (id) {
    case RelogonCommand:
        Relogon();
        return true;
    case ChangePasswordCommand:
        ChangePassword();
        return true;
    case StartUpdaterCommand:
        UpdateChecker::StartUpdater(this);
        return true;
    default:
        return CMainFrameBase::OnCommand(id);
    }
}

int CMainFrame::RunLogonDialog(CUserLogon& dialog)
{
    return dialog.DoModal();
}

void CMainFrame::Relogon()
{
    // The dialog opens the database its check box names: whatever works on the open one
    // stops first.
    emit databaseSwitching();
    // Kept for the way back, since the steps below may change the current database: 0 is the
    // user's own and 1 the sample.
    const int previous = GetCurrentDatabase();
    CUserLogon dialog(this);
    dialog.m_bDemo = m_sampleDatabase;
    const bool loggedOn = RunLogonDialog(dialog) == CUserLogon::LoggedOn;
    // A database that cannot be opened or brought up to date was reported by the data layer;
    // the session on screen goes on with the database it had.
    if (!loggedOn || !OpenDatabase(dialog.m_bDemo ? 1 : 0) || !UpgradeDatabase()) {
        // If the previous database is still the open one, nothing is reopened. A switch from 0 to
        // 1 whose upgrade failed is undone by opening 0 again.
        if (GetCurrentDatabase() != previous || !IsDatabaseOpen())
            OpenDatabase(previous);
        m_jobs->RestartStopped();
        return;
    }
    SetDemoDatabase(dialog.m_bDemo);
    // LoadUserSettings reads this number, so it is set before the new session starts.
    SetRequestedUser(dialog.m_nPersonNo);
    EndUserSession();
    StartUserSession();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    CMainFrameBase::closeEvent(event);
    // A refused close leaves the session running, and m_exited keeps a second close event from
    // repeating the work below.
    if (!event->isAccepted() || m_exited)
        return;
    m_exited = true;
    // No job may use the connection once the maintenance has closed it.
    m_jobs->StopAll();
    // False for an exit at once, the sample database, a closed connection or a current database
    // other than 0; the maintenance is still called then, but with false.
    const bool userDatabase = !m_exitAtOnce && !m_sampleDatabase && IsDatabaseOpen() && GetCurrentDatabase() == 0;
    ExitMaintenance(this).Run(userDatabase);
    EndUserSession();
}

void CMainFrame::ChangePassword()
{
    CChangePW dialog(this);
    dialog.m_nPersonNo = m_currentUser;
    dialog.DoModal();
}
