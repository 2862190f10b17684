#pragma once
// The program's main frame: the generic frame plus what depends on the database and the
// logged-on user: the session, the menu bar with the finance menu, the toolbars by rights and
// the per-user settings the modules ask for.
#include "shell/CMainFrameBase.h"
#include "shell/HelpCommands.h"
#include "shell/HomePromptSettings.h"
#include "shell/UserSettingsCommands.h"
#include "shell/UserSession.h"

class CUserLogon;
class MusicCommands;
class SessionJobs;

class CMainFrame : public CMainFrameBase
{
    Q_OBJECT

public:
    static constexpr int RelogonCommand = PanelCommands::Relogon;
    static constexpr int ShareSettingsCommand = 32752;
    static constexpr int ChangePasswordCommand = 32753;
    static constexpr int StartUpdaterCommand = 32705;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    void SetDemoDatabase(bool sample) { m_sampleDatabase = sample; }
    bool IsSampleDatabase() const { return m_sampleDatabase; }
    const UserShareTable& UserTable() const { return m_session.shareTable; }

    // ---- The session ----
    void StartUserSession() override;
    void EndUserSession() override;
    void LoadUserSettings() override;
    void LoadUserTable() override;
    void FreeUserData() override;
    void SetupMenu() override;
    void SetupModuleToolbar(int fontSize) override;
    QList<ToolbarButtonSpec> ModuleToolbarSpecs(int view, const CCkCtrlWnd* panel) const override;
    // A view opens, and a command runs, only for a user with the right to it.
    bool IsViewAllowed(int command) const override;
    // Brings the open database up to the program's release; false, after telling the user,
    // when it must not be used (newer, unreadable, or an upgrade step failed).
    bool UpgradeDatabase() override;

    // ---- What the modules ask ----
    QString GetUserName(int personNo) const;
    // 0 address book, 1 events, 2 diary, 3 notebook.
    QString GetShareFilter(int module) const;
    int GetShareFlag(int personNo, int module) const;
    // False, with every right granted, when the user has no rights row.
    bool GetUserRights(int personNo, UserRights* rights) const;
    HomePromptSettings LoadHomePromptSettings() const;
    bool SaveHomePromptSettings(const HomePromptSettings& settings) const;
    FontSetting LoadFontSetting(int place) const;
    bool SaveFontSetting(int place, const FontSetting& font) const;
    BackgroundSetting LoadBackgroundSetting(int place) const override;
    bool SaveBackgroundSetting(int place, const BackgroundSetting& background) override;
    bool GetColorScheme(int number, ColorScheme* out) const;
    // Whether the open database holds any vouchers, addresses, diary pages or events.
    bool HasAnyUserData() const;

    // ---- Commands of the user menu ----
    // Shows the logon dialog again; a logon there starts a new session on the database it
    // chose, anything else leaves the frame on the database it had.
    void Relogon();
    void ChangePassword();

    // ---- Background music, help menu and calculator ----
    MusicCommands& Music() { return *m_music; }
    HelpCommands& Help() { return m_help; }

    // ---- Background jobs and the exit ----
    SessionJobs& Jobs() const { return *m_jobs; }

signals:
    // Emitted before the logon dialog of a re-logon may close or switch the database: the
    // session's background jobs stop here.
    void databaseSwitching();

protected:
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;
    QList<ToolbarButtonSpec> MainToolbarButtonSpecs() const override;
    // Runs the logon dialog; tests drive it without a modal loop.
    virtual int RunLogonDialog(CUserLogon& dialog);
    // After the panel's veto: the jobs stop, the user database is maintained and closed,
    // the session ends.
    void closeEvent(QCloseEvent* event) override;

    bool m_sampleDatabase = false;
    MusicCommands* m_music; // child of the frame
    HelpCommands m_help{*this};
    UserSettingsCommands m_userSettings{*this};
    SessionJobs* m_jobs; // child
    bool m_exited = false;
};
