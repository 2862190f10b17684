#pragma once
// The generic main frame: toolbars, caption bar, the one current panel with its task pane
// and content windows, command routing and the navigation history. What depends on the
// database (users, rights, menus, music ...) is added by CMainFrame.
#include "foundation/ColorRef.h"
#include "shell/CommandRouter.h"
#include "shell/FrameLayout.h"
#include "shell/ModuleRegistry.h"
#include "shell/NavigationHistory.h"
#include "shell/PanelSwitch.h"
#include "shell/ThemeColors.h"
#include "shell/ToolbarLayouts.h"
#include "shell/UserRights.h"
#include "shell/UserSession.h"
#include "shell/UserSettingsRow.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class CCaptionWnd;
class CCkCtrlWnd;
class CDToolBar;
class CMenuEx;
class QMenu;
class QMenuBar;

// One entry of the back or forward drop-down list.
struct HistoryDropDownItem
{
    QString title;
    int iconId = 0;
    int command = 0;
};

class CMainFrameBase : public QMainWindow, public CommandTarget, private PanelSwitchHost
{
    Q_OBJECT

public:
    static constexpr int MinClientWidth = 600;
    static constexpr int MinClientHeight = 400;
    static constexpr int HistoryIconId = 732;
    static constexpr int ProductTitleId = 128;

    explicit CMainFrameBase(QWidget* parent = nullptr);
    ~CMainFrameBase() override;

    // The modules' panels and services.
    ModuleRegistry& Modules() { return m_modules; }
    const ModuleRegistry& Modules() const { return m_modules; }

    // ---- Commands ----
    // Where every command goes: the panel's veto, the panel, the frame. One that leaves the
    // panel (LeavesPanel) waits while a nested loop runs and runs once the loop has returned.
    void ExecuteCommand(int id);
    // The updater's request to close: the exit command, with the panel's usual consent, when no
    // nested loop runs. While a dialog or box is open it is refused (false), so that nothing it
    // holds is lost; the updater then asks the user to close the program by hand.
    bool RequestClose();
    // Whether a command's menu entry or button is enabled (and checked), on the same road.
    CommandState QueryCommandState(int id);
    // Menu entries carrying a command id in QAction::data() run it, and are enabled by the
    // router each time their menu opens.
    void RouteMenuCommands(QMenuBar* bar);
    void RouteMenuCommands(QMenu* menu);

    // ---- The user session ----
    // The user the next session starts for (chosen at logon).
    void SetRequestedUser(int personNo) { m_requestedUser = personNo; }
    int RequestedUser() const { return m_requestedUser; }
    // Title, theme, menus, font, history, toolbars and caption for the requested user, then
    // the home page.
    virtual void StartUserSession();
    // Back to a frame without a user: product title, default theme, no panel, no user data.
    virtual void EndUserSession();
    // The base knows no users: a sample user in the default colours.
    virtual void LoadUserSettings();

    // ---- Overridable steps (the base does little) ----
    virtual void SetupMenu() {}
    // The buttons of MainToolbarButtonSpecs, each enabled by the user's right.
    void SetupToolbar(int fontSize);
    void SetUIFont(int sizeIndex);
    virtual bool UpgradeDatabase() { return true; }
    // Empties the module toolbar and gives it the font and the Frame colour; CMainFrame
    // adds the buttons of the current view.
    virtual void SetupModuleToolbar(int fontSize);
    // The module toolbar's buttons for a view of a panel; none in the base.
    virtual QList<ToolbarButtonSpec> ModuleToolbarSpecs(int, const CCkCtrlWnd*) const { return {}; }
    // The module toolbar's font, icon size and colour, on any toolbar.
    void StyleModuleToolbar(CDToolBar& bar) const;
    static void AddToolbarButton(CDToolBar& bar, const ToolbarButtonSpec& spec);
    virtual void FreeUserData() {}
    virtual void LoadUserTable() {}
    // False when nothing was stored (the data layer has told why).
    virtual bool SaveBackgroundSetting(int, const BackgroundSetting&) { return false; }
    virtual BackgroundSetting LoadBackgroundSetting(int place) const;
    // Whether the user may run the command or open the view; everything in the base.
    virtual bool IsViewAllowed(int) const { return true; }

    // ---- Panel and layout ----
    int GetCurrentPanelID() const { return m_currentPanelId; }
    CCkCtrlWnd* CurrentPanel() const { return m_panel; }
    void ApplyPanelStyle();
    void ApplyPanelStyle(CCkCtrlWnd& panel) const;
    void DestroyCurrentPanel() override;
    void RecalcLayout();
    void LayoutPanels();
    // Where the frame puts a panel's pane, caption and content windows.
    FrameLayoutResult PanelLayout(const CCkCtrlWnd& panel) const;
    // Whether a module serves the view and the user may open it.
    bool MayOpenView(int command) const override;
    void GetDataWndAlign(bool* vertical, int* percent) const;
    void SetDataWndAlign(bool vertical, int percent);
    void SetFrameTitle(const QString& userName = QString());
    void ApplyMenuColors(COLORREF frameColor);
    bool IsNavigationHidden() const { return m_navigationHidden; }
    // The pane's header button: 200 pixels wide or 8.
    void ToggleNavigationPane();
    // The panel has new data for the caption bar.
    void RefreshCaption();
    // A setting shown at once without being saved: 0 to 7 a theme colour in the order Navi,
    // NaviBorder, Main, MainCap, Scroll, Frame, BK, Btn; 10 the interface font size index.
    void PreviewSetting(int which, quint32 value);
    // The user's changed settings row becomes the session's: colours of its scheme, dialog
    // theme, menus, toolbars, caption, font and the panel are shown anew. Also undoes previews.
    void ApplyUserSettings(const UserSettingsRow& row);
    // A second program start asked this one to come to the front.
    void BringToFront();
    // The area below the menu bar that holds toolbars, pane, caption and content windows.
    QWidget* ClientArea() const { return m_client; }
    CDToolBar* MainToolbar() const { return m_mainToolbar; }
    CDToolBar* ModuleToolbar() const { return m_moduleToolbar; }
    CCaptionWnd* CaptionBar() const { return m_captionBar; }

    // ---- History ----
    void ResetHistory();
    bool IsHistoryNavigation() const { return m_history.hasPendingTarget(); }
    HistoryEntry* GetHistoryTarget() { return m_history.pendingTarget(); }
    const NavigationHistory& History() const { return m_history; }
    void SavePanelState() override;
    void UpdateHistoryButtons() override;
    // The steps of the back (0) or forward (1) drop-down list, nearest first.
    QList<HistoryDropDownItem> HistoryDropDown(int direction) const;
    // Entry k of that list becomes the step to reopen; returns the command the toolbar
    // then posts, or 0 when there is no such step.
    int PickHistoryDropDown(int direction, int k);
    // The home page's links: kind 2 opens an item's detail table for this month, kind 3 the
    // income (6) or expense (7) balance table.
    void OpenHomeLink(int kind, const QVariant& parameter);
    // Opens a view as a new history step that carries the panel's own parameters (an item and
    // a range), even when the view is the current one.
    void OpenViewStep(int command, const QList<QString>& strings, const QList<int>& numbers);

    // ---- The logged-on user (set by the session) ----
    int CurrentUser() const { return m_session.user.personNo; }
    const QString& UserName() const { return m_session.user.name; }
    int UserLevel() const { return m_session.user.level; }
    // Music folder, welcome word and picture, share flags, entry and display modes.
    const UserSettingsRow& UserSettings() const { return m_session.user; }
    // Set when the session must end the program without the exit-time work.
    bool ExitsAtOnce() const { return m_exitAtOnce; }
    // Ends the program once the current command is over, without the exit-time work.
    void ExitAtOnce();
    int FontSizeIndex() const { return m_session.user.fontType; }
    const QFont& UIFont() const { return m_uiFont; }
    const ThemeColors& Theme() const { return m_session.colors.colors; }
    const UserRights& Rights() const { return m_session.rights; }

    // ---- Window placement under "Wnd" ----
    void RestoreWindowPlacement();
    void SaveWindowPlacement() const;
    // Shows the frame as it was left: maximised or at its stored size.
    void ShowFrame();

signals:
    // Back or forward became available or not.
    void historyChanged();

protected:
    // Back, forward and a separator; CMainFrame adds one button per module.
    virtual QList<ToolbarButtonSpec> MainToolbarButtonSpecs() const;
    // Enables a menu's entries by the router each time it opens.
    void RouteMenuUpdates(QMenu* menu);
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int m_requestedUser = 0;
    // The logged-on user: settings row, rights, colours and the users with their sharing. Before
    // a logon the frame stands as an administrator with every right and the default colours.
    UserSession m_session = NoUserSession();
    quint64 m_userTableGeneration = 0; // of OutsideChanges, when the users were read
    bool m_navigationHidden = false;
    QFont m_uiFont;
    bool m_exitAtOnce = false;
    CDToolBar* m_mainToolbar = nullptr;   // children of the client area
    CDToolBar* m_moduleToolbar = nullptr;
    CCaptionWnd* m_captionBar = nullptr;
    std::unique_ptr<CMenuEx> m_menu;

private:
    static UserSession NoUserSession();
    // PanelSwitchHost
    int CurrentPanelCommand() const override { return m_currentPanelId; }
    bool IsViewShown(int command) const override;
    void SetCurrentPanelCommand(int command) override { m_currentPanelId = command; }
    bool HasPanel() const override { return m_panel != nullptr; }
    bool CreatePanel(PanelKind kind) override;
    bool OpenView(int command, bool historyNavigation) override;
    void FinishSwitch() override;

    void navigate(NavigationHistory::Direction direction);
    void holdCommand(int id);
    void runHeldCommands();
    void updateMenuActions(QMenu* menu);

    QWidget* m_client = nullptr;
    ModuleRegistry m_modules;
    CommandRouter m_router;
    NavigationHistory m_history;
    int m_currentPanelId = 0;
    CCkCtrlWnd* m_panel = nullptr; // owned
    QList<int> m_heldCommands;     // waiting for the nested loops to return
    bool m_startMaximized = false;
};
