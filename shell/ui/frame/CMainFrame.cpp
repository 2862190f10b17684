#include "CMainFrame.h"

#include "controls/bars/CDToolBar.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/db/Database.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/settings/SettingKeys.h"
#include "shell/AcceleratorTable.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/CChangePW.h"
#include "shell/CCtrlWndMain.h"
#include "shell/CCtrlWndSystem.h"
#include "shell/CUserLogon.h"
#include "shell/ExitMaintenance.h"
#include "shell/MainMenuBuilder.h"
#include "shell/UpgradeDialogs.h"
#include "shell/MusicCommands.h"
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
    : CMainFrameBase(parent), m_music(new MusicCommands(*this)),
      m_jobs(new SessionJobs(Modules(), [this](int id) { ExecuteCommand(id); }, this))
{
    connect(m_music, &MusicCommands::musicFolderChanged, this, [this](const QString& folder) { m_session.user.workMusic = folder; });
    connect(this, &CMainFrame::databaseSwitching, m_jobs, &SessionJobs::StopAll);
    // The shell's own panels; the modules register theirs.
    Modules().RegisterPanel(PanelKind::Home, [] { return std::make_unique<CCtrlWndMain>(); });
    Modules().RegisterPanel(PanelKind::System, [] { return std::make_unique<CCtrlWndSystem>(); });
    // Nothing is allowed before a user has logged on.
    m_session.rights = UserRights::None();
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
}

void CMainFrame::LoadUserTable()
{
    // Read with the session's row; again when another copy of the program changed the book.
    if (m_session.shareTable.isLoaded())
        m_session.shareTable = UserStore().LoadUserTable(m_session.user.personNo, m_session.user.name);
}

void CMainFrame::FreeUserData()
{
    m_session.shareTable = UserShareTable();
    m_session.rights = UserRights::None();
    if (const BookkeepingServices* books = Modules().Bookkeeping())
        books->ClearUserCaches();
}

void CMainFrame::StartUserSession()
{
    // The person's settings of this session's database, until the session ends.
    SetSettingsDatabase(m_sampleDatabase ? 1 : 0);
    CMainFrameBase::StartUserSession();
    if (m_session.user.voucherInput == ProfessionalEntryMode) {
        OwnMessageBoxId(235, 552, MB_ICONINFORMATION, this);
        // Leaves without the exit-time work; nothing more is started for this session.
        ExitAtOnce();
        return;
    }
    m_music->StartSession(m_session.user.personNo, m_session.user.workMusic);
    m_jobs->StartAll();
    m_help.ShowDailyNote(true);
}

void CMainFrame::EndUserSession()
{
    m_music->EndSession();
    m_jobs->StopAll();
    MainMenuBuilder::RemoveFinanceMenu(menuBar());
    CMainFrameBase::EndUserSession();
    SetSettingsDatabase(-1);
}

void CMainFrame::SetupMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* finance = MainMenuBuilder::BuildFinanceMenu(bar);
    MainMenuBuilder::InstallFinanceMenu(bar, finance);
    RouteMenuUpdates(finance);
    MainMenuBuilder::ApplyRights(bar, m_session.rights, m_session.user.level);
}

QList<ToolbarButtonSpec> CMainFrame::MainToolbarButtonSpecs() const
{
    return MainToolbarButtons();
}

void CMainFrame::SetupModuleToolbar(int fontSize)
{
    CMainFrameBase::SetupModuleToolbar(fontSize);
    CDToolBar* bar = ModuleToolbar();
    for (const ToolbarButtonSpec& b : ModuleToolbarSpecs(GetCurrentPanelID(), CurrentPanel()))
        AddToolbarButton(*bar, b);
    bar->repaint();
}

QList<ToolbarButtonSpec> CMainFrame::ModuleToolbarSpecs(int view, const CCkCtrlWnd* panel) const
{
    const BookkeepingServices* books = Modules().Bookkeeping();
    const int kind = books ? books->GetAccountCommandKind(view) : 0;
    return ModuleToolbarButtons(view, kind, panel ? panel->LedgerCommand() : 0);
}

bool CMainFrame::IsViewAllowed(int command) const
{
    return IsCommandAllowed(m_session.rights, m_session.user.level, command);
}

// ---- What the modules ask ----

QString CMainFrame::GetUserName(int personNo) const
{
    if (personNo == m_session.user.personNo)
        return m_session.user.name;
    return m_session.shareTable.GetUserName(personNo);
}

QString CMainFrame::GetShareFilter(int module) const
{
    if (module < 0 || module > 3)
        return QString();
    return m_session.shareTable.GetShareFilter(ShareModule(module));
}

int CMainFrame::GetShareFlag(int personNo, int module) const
{
    if (module < 0 || module > 3)
        return 0;
    return m_session.shareTable.GetShareFlag(personNo, ShareModule(module));
}

bool CMainFrame::GetUserRights(int personNo, UserRights* rights) const
{
    bool hasRow = false;
    const UserRights found = UserStore().LoadUserRights(personNo, &hasRow);
    if (rights)
        *rights = found;
    return hasRow;
}

HomePromptSettings CMainFrame::LoadHomePromptSettings() const
{
    return UserStore().LoadHomePromptSettings(m_session.user.personNo);
}

bool CMainFrame::SaveHomePromptSettings(const HomePromptSettings& settings) const
{
    return UserStore().SaveHomePromptSettings(m_session.user.personNo, settings);
}

FontSetting CMainFrame::LoadFontSetting(int place) const
{
    return UserStore().LoadFontSetting(m_session.user.personNo, place);
}

bool CMainFrame::SaveFontSetting(int place, const FontSetting& font) const
{
    return UserStore().SaveFontSetting(m_session.user.personNo, place, font);
}

BackgroundSetting CMainFrame::LoadBackgroundSetting(int place) const
{
    return UserStore().LoadBackgroundSetting(m_session.user.personNo, place, Theme().color[ThemeColors::Main], GetProgramDir());
}

bool CMainFrame::SaveBackgroundSetting(int place, const BackgroundSetting& background)
{
    return UserStore().SaveBackgroundSetting(m_session.user.personNo, place, background);
}

bool CMainFrame::GetColorScheme(int number, ColorScheme* out) const
{
    return ::GetColorScheme(number, m_session.user.customColors, out);
}

bool CMainFrame::HasAnyUserData() const
{
    return UserStore().HasAnyUserData();
}

bool CMainFrame::UpgradeDatabase()
{
    // The database the connection holds now: a re-logon records its choice only afterwards.
    return UpgradeDialogs(Modules().Bookkeeping(), this).Run(GetCurrentDatabase() == 1);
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
        return m_music->OnCommand(id) || m_help.OnCommand(id) || m_userSettings.OnCommand(id)
            || CMainFrameBase::OnCommand(id);
    }
}

bool CMainFrame::OnUpdateCommand(int id, CommandState& state)
{
    return m_music->OnUpdateCommand(id, state) || m_help.OnUpdateCommand(id, state)
        || CMainFrameBase::OnUpdateCommand(id, state);
}

int CMainFrame::RunLogonDialog(CUserLogon& dialog)
{
    return dialog.DoModal();
}

void CMainFrame::Relogon()
{
    // A logon replaces the session and may open the other database as soon as its check box is
    // clicked: the panel is asked first, and Cancel stays in the session as it is.
    if (CurrentPanel() && !CurrentPanel()->CanExecuteCommand(RelogonCommand))
        return;
    // The dialog opens the database its check box names: whatever works on the open one
    // stops first.
    emit databaseSwitching();
    const int previous = GetCurrentDatabase();
    CUserLogon dialog(this);
    dialog.m_bDemo = m_sampleDatabase;
    const bool loggedOn = RunLogonDialog(dialog) == CUserLogon::LoggedOn;
    // A database that cannot be opened or brought up to date was reported by the data layer;
    // the session on screen goes on with the database it had.
    if (!loggedOn || !OpenDatabase(dialog.m_bDemo ? 1 : 0) || !UpgradeDatabase()) {
        if (GetCurrentDatabase() != previous || !IsDatabaseOpen())
            OpenDatabase(previous);
        m_jobs->RestartStopped();
        return;
    }
    SetDemoDatabase(dialog.m_bDemo);
    SetRequestedUser(dialog.m_nPersonNo);
    EndUserSession();
    StartUserSession();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    CMainFrameBase::closeEvent(event);
    if (!event->isAccepted() || m_exited)
        return;
    m_exited = true;
    // No job may use the connection once the maintenance has closed it.
    m_jobs->StopAll();
    const bool userDatabase = !m_exitAtOnce && !m_sampleDatabase && IsDatabaseOpen() && GetCurrentDatabase() == 0;
    ExitMaintenance(this).Run(userDatabase);
    EndUserSession();
}

void CMainFrame::ChangePassword()
{
    CChangePW dialog(this);
    dialog.m_nPersonNo = m_session.user.personNo;
    dialog.DoModal();
}
