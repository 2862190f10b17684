/*
 * Runs the main frame through user sessions on a test database and checks what starting, changing
 * and ending one does to menus, toolbars, panels, history, colours and stored settings. The
 * fixture gives person 2 a password and a rights row of zeros and leaves person 1 without such a
 * row, so the two stand for few rights and full rights. A session starts through start(), which
 * needs no logon dialog; a relogon goes through the frame's logon callback, where logOn() fills in
 * the dialog. Panels write the views they are asked to open into one shared list, which tests
 * clear before the step they want to watch.
 */
#include "TestFrame.h"
#include "TestPanel.h"
#include "controls/fields/CComboEx.h"
#include "controls/bars/CDToolBar.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/db/Database.h"
#include "foundation/settings/SettingKeys.h"
#include "shell/CChangePW.h"
#include "shell/CMainFrame.h"
#include "shell/CUserLogon.h"
#include "shell/MainMenuBuilder.h"
#include "shell/UserStore.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"
#include "support/Eventually.h"
#include "controls/dialogs/DialogScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Gives command 32900 the account kind 1 and every other command 0, and counts the cache
// clearings. The frame takes ownership of this object, so the count is kept outside it, in the
// fixture.
struct CountingBooks : BookkeepingServices
{
    // A pointer, so that the const ClearUserCaches can still raise the number it points to.
    int* cleared;
    explicit CountingBooks(int* counter) : cleared(counter) {}
    int GetItemType(const QString&) const override { return 0; }
    int GetReportCommandOfItemType(int, bool) const override { return 0; }
    int GetAccountCommandKind(int command) const override { return command == 32900 ? 1 : 0; }
    void ClearUserCaches() const override { ++*cleared; }
};

// Fills in the logon dialog as a user would and returns its result code. The index is a row of the
// dialog's user list, not a person number: row 1 is 妈妈 in the user database and 李芳 in the sample.
// The database is chosen first because clicking the demo box already switches it, and the row and
// the password have to belong to the database that is then open.
int logOn(CUserLogon& dialog, int userIndex, const QString& password, bool sample = false)
{
    // A click toggles the box, so it is made only when the box differs from what is wanted.
    if (dialog.demoBox()->isChecked() != sample)
        dialog.demoBox()->click();
    dialog.userField()->SetCurSel(userIndex);
    dialog.passwordField()->setText(password);
    dialog.Logon();
    return dialog.result();
}

// Each test gets a shown frame with recording panels but no session yet; the test decides whose
// session starts and when, so it can change the database before that.
class MainSessionTest : public DatabaseTest
{
protected:
    TestFrame frame;
    QList<int> opened; // view commands the panels were asked to open
    // Raised through the pointer handed to CountingBooks. It is not reset within a test, so it
    // covers the first start as well as a later relogon.
    int cachesCleared = 0;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(CreateTestDatabase(1)); // the sample: 张明 and 李芳
        // Color_Type 3 is what later gives this user the back colour 0xE6FFE1, against the
        // defaults of person 1.
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Person (Person_No, Person_Name, Person_Level, Color_Type, FontType) VALUES (2, '妈妈', 1, 3, 1)")));
        ASSERT_TRUE(UserStore().StorePassword(2, QStringLiteral("mama")));
        // The zeros withhold these three rights. Person 1 gets no row on purpose: a missing row
        // means that everything is allowed.
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Person_Right (Person_No, Voucher, Log, SystemSet) VALUES (2, 0, 0, 0)")));
        // The four kinds share one factory, so openings land in the same list whichever panel
        // takes them. The factory captures the fixture, whose list must be there whenever the
        // frame creates a panel.
        for (PanelKind kind : {PanelKind::Home, PanelKind::Diary, PanelKind::System, PanelKind::Ledger}) {
            frame.Modules().RegisterPanel(kind, [this] {
                auto panel = std::make_unique<RecordingPanel>(&opened);
                return std::unique_ptr<CCkCtrlWnd>(std::move(panel));
            });
        }
        frame.Modules().SetBookkeepingServices(std::make_unique<CountingBooks>(&cachesCleared));
        frame.resize(1000, 680);
        frame.show();
    }

    // The user has to be requested first, since starting the session takes no argument and works
    // for the requested one.
    void start(int user)
    {
        frame.SetRequestedUser(user);
        frame.StartUserSession();
    }

    // Counts the entries of the bar that carry the finance menu: 1 during a session, 0 after it
    // has ended. The null test comes first so that an entry without a menu cannot match a finance
    // menu that is not there.
    int financeMenus() const
    {
        int count = 0;
        for (QAction* action : frame.menuBar()->actions())
            count += action->menu() && action->menu() == MainMenuBuilder::FinanceMenu(frame.menuBar()) ? 1 : 0;
        return count;
    }
    // A command that is not found on the bar counts as disabled, so false means either greyed or
    // absent.
    bool menuEnabled(int command) const
    {
        QAction* action = MainMenuBuilder::FindCommand(frame.menuBar(), command);
        return action && action->isEnabled();
    }
    // As with the menus, an id without a button reads as disabled.
    bool toolbarEnabled(unsigned id) const
    {
        const ToolBarItem* button = frame.MainToolbar()->buttons().button(id);
        return button && button->enabled;
    }
    // Gives the module toolbar as a flat list in which a separator is 0, so that order and
    // grouping are compared in one go.
    QList<int> moduleCommands() const
    {
        QList<int> out;
        for (const ToolBarItem& b : frame.ModuleToolbar()->buttons().buttons())
            out << (b.isSeparator() ? 0 : int(b.command));
        return out;
    }

    // Logs the command before passing it on, so a request is recorded even if the base panel turns
    // it down.
    struct RecordingPanel : TestPanel
    {
        QList<int>* log;
        explicit RecordingPanel(QList<int>* opens) : TestPanel(QStringLiteral("面板")), log(opens) {}
        bool OpenView(int command, bool nav) override
        {
            log->append(command);
            return TestPanel::OpenView(command, nav);
        }
    };
};
} // namespace

// Person 1 has no rights row, so this is the full set of menus and buttons that the tests with
// fewer rights are measured against.
TEST_F(MainSessionTest, StartsTheSessionOfTheUserChosenAtLogon)
{
    start(1);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Bramblecote5.15  -  管理员"));
    EXPECT_EQ(frame.CurrentUser(), 1);
    EXPECT_EQ(frame.GetUserName(1), QStringLiteral("管理员"));
    EXPECT_EQ(frame.GetUserName(2), QStringLiteral("妈妈"));

    // The finance menu second on the bar; a user without a rights row may use everything.
    ASSERT_EQ(financeMenus(), 1);
    EXPECT_EQ(frame.menuBar()->actions().at(1)->text(), QStringLiteral("理财(&F)"));
    for (int command : {32900, 32935, 32951, 32960, 33050, 33200, 33201, 33202})
        EXPECT_TRUE(menuEnabled(command)) << command;
    for (unsigned id : {3u, 4u, 5u, 6u, 8u, 9u, 10u, 11u, 12u, 14u})
        EXPECT_TRUE(toolbarEnabled(id)) << id;
    EXPECT_EQ(frame.MainToolbar()->buttons().buttons().size(), 15); // the calculator joins the calendar's list

    // History starts anew on the home page, whose toolbar is shown.
    EXPECT_EQ(opened, QList<int>{32850});
    EXPECT_EQ(frame.GetCurrentPanelID(), 32850);
    EXPECT_FALSE(frame.History().canGoBack());
    EXPECT_EQ(moduleCommands(), (QList<int>{730, 0, 32751, 32753, 0, 743}));

    // The dialogs take the user's colours (scheme 0 with nothing set: the defaults).
    EXPECT_EQ(frame.Theme().color, ThemeColors::Defaults().color);
    EXPECT_EQ(frame.GetShareFilter(1), QStringLiteral("(Person_No=1)"));
    EXPECT_FALSE(frame.HasAnyUserData());
    saveScreenshot(&frame, QStringLiteral("main_frame_after_logon"));
}

// Goes from person 1, who may do everything, to person 2, whose row holds zeros. The old menus
// must be replaced rather than added to, and nothing of the first user's history may remain.
TEST_F(MainSessionTest, RelogonAsAUserWithFewerRightsReplacesMenusToolbarsAndHistory)
{
    start(1);
    // Opens a second view, so that there is a history for the relogon to drop.
    frame.ExecuteCommand(33050);
    ASSERT_TRUE(frame.History().canGoBack());

    QSignalSpy switching(&frame, &CMainFrame::databaseSwitching);
    // Runs inside the relogon command, which makes it the place to see that the signal came before
    // the dialog and not merely at some time during the relogon.
    frame.logon = [&](CUserLogon& dialog) {
        EXPECT_EQ(switching.count(), 1); // the jobs stop before the dialog touches the database
        return logOn(dialog, 1, QStringLiteral("mama"));
    };
    // Drops what the first session opened; afterwards the list must hold just the home page of the
    // new one.
    opened.clear();
    frame.ExecuteCommand(CMainFrame::RelogonCommand);

    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Bramblecote5.15  -  妈妈"));
    EXPECT_EQ(financeMenus(), 1);
    EXPECT_FALSE(menuEnabled(32900));
    EXPECT_FALSE(menuEnabled(32907));
    // This entry stays usable although the three rights are zero, which shows that entries are
    // greyed one by one and not the whole menu.
    EXPECT_TRUE(menuEnabled(32935));
    EXPECT_FALSE(menuEnabled(33050));
    for (int command : {33200, 33201, 33202})
        EXPECT_FALSE(menuEnabled(command)) << command;
    EXPECT_FALSE(toolbarEnabled(3));
    EXPECT_FALSE(toolbarEnabled(12));
    EXPECT_TRUE(toolbarEnabled(4));
    EXPECT_EQ(opened, QList<int>{32850});
    EXPECT_FALSE(frame.History().canGoBack());
    EXPECT_EQ(frame.Theme().color[ThemeColors::BK], 0xE6FFE1u); // "绿色草原"
    EXPECT_EQ(cachesCleared, 1);
    saveScreenshot(&frame, QStringLiteral("main_frame_fewer_rights"));
    QMenu* finance = MainMenuBuilder::FinanceMenu(frame.menuBar());
    // Really opens the menu, so that the checks below also cover any refresh of its entries on
    // opening.
    finance->popup(frame.mapToGlobal(QPoint(40, 20)));
    saveScreenshot(finance, QStringLiteral("finance_menu_fewer_rights"));
    finance->hide();

    // A greyed entry stays greyed when its menu opens, and no road opens the view.
    EXPECT_FALSE(frame.QueryCommandState(33050).enabled);
    // Executes the commands directly, past the greyed menu entries. The list must still hold only
    // the home page opened by the relogon.
    frame.ExecuteCommand(32900);
    frame.ExecuteCommand(33202);
    EXPECT_EQ(opened, QList<int>{32850});
}

// Sends real key strokes to the frame, first with full rights and then as person 2, to show that a
// shortcut does not get round the rights.
TEST_F(MainSessionTest, CtrlDOpensTodaysDiaryOnlyWithTheDiaryRight)
{
    frame.activateWindow();
    // Shortcuts work only in an active window, so the keys are sent once the window system has
    // made the frame active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    start(1);
    opened.clear();
    QTest::keyClick(&frame, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(opened, QList<int>{33051});

    frame.logon = [](CUserLogon& dialog) { return logOn(dialog, 1, QStringLiteral("mama")); };
    frame.Relogon();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // The relogon has opened the home page, which would otherwise hide whether the keys opened
    // anything.
    opened.clear();
    QTest::keyClick(&frame, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(&frame, Qt::Key_B, Qt::ControlModifier); // the database page: no system right either
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(frame.GetCurrentPanelID(), 32850);
}

// Makes three relogons in a row on one frame: cancelled, failed in the upgrade, and successful.
// After the first two, the database, the title or user and the sample flag must be those of the
// session that was running.
TEST_F(MainSessionTest, RelogonToTheSampleDatabaseAndCancellingOne)
{
    start(1);
    // Cancelled after the dialog switched to the sample: the user database is open again.
    frame.logon = [](CUserLogon& dialog) {
        // The click alone switches to the sample, before anyone has logged on, so cancelling has
        // something to undo.
        dialog.demoBox()->click();
        EXPECT_EQ(GetCurrentDatabase(), 1);
        return int(QDialog::Rejected);
    };
    frame.Relogon();
    EXPECT_EQ(GetCurrentDatabase(), 0);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Bramblecote5.15  -  管理员"));
    EXPECT_FALSE(frame.IsSampleDatabase());

    // A logon to a database that cannot be brought up to date keeps the session and its database.
    frame.logon = [](CUserLogon& dialog) { return logOn(dialog, 1, QString(), true); };
    frame.upgradeFails = true;
    frame.Relogon();
    EXPECT_EQ(GetCurrentDatabase(), 0);
    EXPECT_FALSE(frame.IsSampleDatabase());
    EXPECT_EQ(frame.CurrentUser(), 1);

    // The logon callback from the failed attempt is used again; only the upgrade now succeeds, so
    // the same input leads into the sample database.
    frame.upgradeFails = false;
    frame.Relogon();
    EXPECT_EQ(GetCurrentDatabase(), 1);
    EXPECT_TRUE(frame.IsSampleDatabase());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Bramblecote5.15  -  李芳"));
    // 张明 shares his events and address book with her.
    EXPECT_EQ(frame.GetShareFilter(1), QStringLiteral("(Person_No=2 OR Person_No=1)"));
    EXPECT_EQ(frame.GetShareFilter(2), QStringLiteral("(Person_No=2)"));
    EXPECT_EQ(frame.GetShareFlag(1, 0), 1);
    EXPECT_TRUE(frame.HasAnyUserData());
}

// Ends a session without starting another and checks that nothing of the user is left in the frame
// or the theme, while the hidden navigation pane is remembered for that user.
TEST_F(MainSessionTest, EndingTheSessionLeavesAFrameWithoutAUser)
{
    start(2);
    frame.ToggleNavigationPane();
    frame.EndUserSession();

    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Bramblecote"));
    EXPECT_EQ(financeMenus(), 0);
    EXPECT_EQ(frame.CurrentPanel(), nullptr);
    EXPECT_EQ(frame.GetCurrentPanelID(), 0);
    EXPECT_TRUE(frame.GetShareFilter(0).isEmpty());
    EXPECT_FALSE(frame.IsViewAllowed(33000));
    EXPECT_EQ(ReadSetting(SettingKeys::HideNavigationWnd, 2), 1u);
    EXPECT_EQ(ThemeBackColor(), ThemeColors::Defaults().color[ThemeColors::BK]);

    // The next session of the same user finds the pane as it was left.
    start(2);
    EXPECT_TRUE(frame.IsNavigationHidden());
    EXPECT_EQ(ThemeBackColor(), 0xE6FFE1u);
}

// A person whose Voucher_Input is 1 gets a message instead of a usable session. The column is set
// before start(), since the session start is what reads it.
TEST_F(MainSessionTest, TheRetiredEntryModeEndsTheProgramAfterItsMessage)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Person SET Voucher_Input = 1 WHERE Person_No = 1")));
    MessageBoxScript boxes;
    // The answer is queued beforehand because the message appears while start() is still running.
    boxes.answer(IDOK);
    start(1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("您好，Bramblecote从5.05版本开始，不再支持专业方式记账，请使用以前的版本。"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
    // The mask 0xF0 picks the icon bits out of the message box style, so buttons and other flags
    // do not matter here.
    EXPECT_EQ(boxes.last().type & 0xF0u, unsigned(MB_ICONINFORMATION));
    EXPECT_TRUE(frame.ExitsAtOnce());
    // The window goes away through the event loop and not within start(), so this waits for it.
    EXPECT_EVENTUALLY(!frame.isVisible());
}

// Checks that the dialog works for the person of the session, that the new password is then
// accepted at logon, and how rights are reported with and without a row.
TEST_F(MainSessionTest, ChangePasswordIsForTheLoggedOnUser)
{
    start(2);
    EXPECT_TRUE(frame.QueryCommandState(CMainFrame::ChangePasswordCommand).enabled);
    // No person has the number -1, so a dialog that never came up would be noticed.
    int dialogUser = -1;
    DialogScript dialogs;
    // Runs while the dialog is open inside ExecuteCommand, and so has to be queued before the
    // command.
    dialogs.next([&](COwnDialog& shown) {
        auto* dialog = qobject_cast<CChangePW*>(&shown);
        ASSERT_NE(dialog, nullptr);
        dialogUser = dialog->m_nPersonNo;
        dialog->oldField()->setText(QStringLiteral("mama"));
        dialog->newField()->setText(QStringLiteral("新密码"));
        dialog->confirmField()->setText(QStringLiteral("新密码"));
        // Calls accept through QDialog, where it is public; being virtual, it still runs the
        // dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    frame.ExecuteCommand(CMainFrame::ChangePasswordCommand);
    EXPECT_EQ(dialogUser, 2);
    EXPECT_EQ(UserStore().CheckLogon(2, QStringLiteral("新密码")), LogonResult::Accepted);

    // Rights as the modules ask for them: no row grants everything and says so.
    UserRights found;
    // The return value tells whether a row was found, not whether anything is allowed: person 1
    // gives false together with all rights, person 2 gives true with the Log right missing.
    EXPECT_FALSE(frame.GetUserRights(1, &found));
    EXPECT_EQ(found.allow, UserRights::All().allow);
    EXPECT_TRUE(frame.GetUserRights(2, &found));
    EXPECT_FALSE(found.has(UserRights::Log));
}
