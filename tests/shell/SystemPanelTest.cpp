// The system panel: its three pages, the users view's operations, the chart view's forwarding
// to the module's view, the database page and its commands, and the panel in the real frame
// on the sample database.
#include "RecordingPrintSurface.h"
#include "TestFrame.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "controls/lists/CListWnd.h"
#include "shell/UserAdmin.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/db/DatabaseFileCopy.h"
#include "foundation/db/DatabaseMaintenance.h"
#include "foundation/text/StringTable.h"
#include "shell/CCtrlWndSystem.h"
#include "shell/SystemCommands.h"
#include "shell/CDBWnd.h"
#include "shell/CExcelWrapper.h"
#include "shell/CUserInput.h"
#include "shell/DBPageLayout.h"
#include "shell/DesktopLauncher.h"
#include "shell/HistoryEntry.h"
#include "shell/UserStore.h"
#include "support/Eventually.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMouseEvent>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The module's chart view as the panel sees it: records what it is asked.
struct FakeChartView : ChartOfAccountsView
{
    // A plain member, not allocated with new: the view must be destroyed before any widget that
    // has become this window's parent, because a Qt parent deletes the children it still has.
    QWidget window;
    QList<int> shown;    // the pane positions of Show
    QList<int> commands; // handled
    QList<unsigned> paneMessages;
    QList<int> refused;  // CanExecuteCommand answers false for these
    bool modified = false;

    // Set by FakeBooks as it makes the view. Show() uses it unchecked, so a view built by hand
    // needs it filled in first.
    CCkCtrlWnd* panel = nullptr;

    QWidget* Window() const override { return const_cast<QWidget*>(&window); }
    void Show(int panePosition) override
    {
        // Recorded at each call, so the list tells both the pane position and how often the view
        // was shown.
        shown.append(panePosition);
        // The categories' group, as the module's view puts it in.
        PaneItem* group = panel->AddItem(nullptr, panePosition, QStringLiteral("科目类别"), 0);
        PaneItem* cash = panel->AddItem(group, 1, QStringLiteral("现金"), 0);
        // The number given here is the one OnPaneMessage() claims below. The chart view test
        // clicks this item and waits for that number, so the two places must stay alike.
        PaneTree::MakeValueItem(cash, 0x400 + 181, 0, 1, 1, QStringLiteral("101"));
    }
    bool OnPaneMessage(const PaneItemMessage& message) override
    {
        // Recorded before the answer is worked out, so messages the view declines are listed too.
        paneMessages.append(message.message);
        return message.message == 0x400 + 181;
    }
    bool OnCommand(int id) override
    {
        // The answer is true whatever the id. A test that wants to know whether a command got here
        // must look at this list, or find a false answer, which cannot have come from the view.
        commands.append(id);
        return true;
    }
    // With an empty refusal list every id may be executed; a test names the ids it wants greyed
    // out.
    bool CanExecuteCommand(int id) const override { return !refused.contains(id); }
    bool IsItemsModified() const override { return modified; }
};

// Hands the panel a fake view and counts the calls. The item and account queries answer 0, as
// these tests need no bookkeeping. The counters are mutable because the overridden methods are
// const.
struct FakeBooks : BookkeepingServices
{
    // Borrowed: the panel owns the view once CreateChartOfAccountsView() has returned it, so this
    // pointer is good only as long as the panel keeps that view.
    mutable FakeChartView* last = nullptr;
    mutable int made = 0;
    mutable int cleared = 0;
    int GetItemType(const QString&) const override { return 0; }
    int GetReportCommandOfItemType(int, bool) const override { return 0; }
    int GetAccountCommandKind(int) const override { return 0; }
    void ClearUserCaches() const override { ++cleared; }
    ChartOfAccountsViewPtr CreateChartOfAccountsView(CCkCtrlWnd* panel) const override
    {
        ++made;
        auto view = std::make_unique<FakeChartView>();
        view->panel = panel;
        // Taken before the return, which moves the view out to the caller.
        last = view.get();
        return view;
    }
};

// Beside the administrator (1): 妈妈 (2) with a voucher and 小明 (3), frozen, with few rights.
class SystemPanelTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, since the inserts below need its database.
        DatabaseTest::SetUp();
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Person (Person_No, Person_Name, Person_Level, State) VALUES (2, '妈妈', 1, 0), (3, '小明', 1, 1)")));
        // Only 小明 gets a row of rights. NoteBook, Log and Calendar are 1, which the list shows as
        // 备忘录、电子日记、万年历. 妈妈 has no such row and is listed with 全部权限, so a missing row means every
        // right.
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Person_Right (Person_No, Voucher, VoucherQuery, VoucherGraph, Budget, SystemSet, Goods, "
            "Address, NoteBook, Event, Log, Calendar) VALUES (3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1)")));
        // This voucher, entered by person 2, is what makes 妈妈 a user who cannot be deleted.
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No) VALUES (201203001, '2012-03-01', 1, 2)")));
        host.resize(900, 500);
        panel = new CCtrlWndSystem;
        panel->Create(0, 0, 200, 500, &host);
        // Given before the first switch to the chart view, which asks the services for its view.
        // The panel gets the address of a fixture member, which outlives it because TearDown()
        // deletes the panel.
        panel->SetBookkeepingServices(&books);
        host.show();
    }
    void TearDown() override
    {
        // The panel goes first, while the database, the host and the services it was given are
        // still there. If SetUp() stopped early at a failed insert the pointer is still null, and
        // deleting that does nothing.
        delete panel;
        DatabaseTest::TearDown();
    }
    void place(QWidget* page)
    {
        // A failed ASSERT returns from this helper only; the calling test goes on, with the
        // failure recorded.
        ASSERT_NE(page, nullptr);
        // The panel takes x 0 to 199 and the page starts at 205, leaving a gap of 5. The page ends
        // at 205 + 690 = 895, inside the host's width of 900.
        page->setGeometry(205, 0, 690, 500);
        panel->setGeometry(0, 0, 200, 500);
    }
    QStringList row(int r) const
    {
        QStringList texts;
        // The four columns in order: name, level, state and rights.
        for (int c = 0; c < 4; ++c)
            texts << panel->UsersList()->GetItemText(r, c);
        return texts;
    }
    // Finds a row by its name column and gives -1 when nobody has that name, which the deletion
    // test uses to show that a user is gone.
    int rowOf(const QString& name) const
    {
        for (int r = 0; r < panel->UsersList()->GetItemCount(); ++r)
            if (panel->UsersList()->GetItemText(r, 0) == name)
                return r;
        return -1;
    }
    QWidget host;
    CCtrlWndSystem* panel = nullptr;
    FakeBooks books;
    MessageBoxScript boxes;
};
} // namespace

TEST_F(SystemPanelTest, UsersListShowsLevelStateAndRights)
{
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::UsersView, false));
    place(panel->UsersList());
    EXPECT_EQ(panel->MainContent(), panel->UsersList());
    ASSERT_EQ(panel->UsersList()->GetItemCount(), 3);
    EXPECT_EQ(row(0), (QStringList{"管理员", "管理员", "正常", "全部权限"}));
    EXPECT_EQ(row(1), (QStringList{"妈妈", "普通用户", "正常", "全部权限"}));
    EXPECT_EQ(row(2), (QStringList{"小明", "普通用户", "冻结", "备忘录、电子日记、万年历"}));
    // The row's data is the person number as text. The tests turn it back into a number to look
    // the user up in the store.
    EXPECT_EQ(panel->UsersList()->GetItemData(2), QStringLiteral("3"));
    CaptionInfo caption;
    panel->GetCaption(&caption);
    EXPECT_EQ(caption.title, QStringLiteral("用户管理"));
    // The second argument forces the switch: without it, asking for the page already shown answers
    // false; with it, the same request succeeds.
    EXPECT_FALSE(panel->SwitchPage(CCtrlWndSystem::UsersView, false)); // shown already
    EXPECT_TRUE(panel->SwitchPage(CCtrlWndSystem::UsersView, true));
    saveScreenshot(&host, QStringLiteral("system_users_list"));
}

// A user with every right but one has a long rights text: the column shows it whole.
TEST_F(SystemPanelTest, TheRightsColumnShowsTheLongestRightsWhole)
{
    UserRights rights = UserRights::All();
    // One right has to be off: with all of them the column shows just the short 全部权限, while here
    // it names the remaining ones singly.
    rights.allow[UserRights::SystemSet] = 0;
    int personNo = 0;
    // Stored before the page opens, so the width under test is the one the list gets when it is
    // first filled. Users added to an open list are covered by the test in the real frame.
    ASSERT_EQ(UserAdmin().AddUser(QStringLiteral("爷爷"), QString(), 0, rights, &personNo), UserAdminResult::Done);
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::UsersView, false));
    CListWnd* list = panel->UsersList();
    place(list);
    host.show();
    const QFontMetrics metrics(list->RowFont());
    for (int row = 0; row < list->GetItemCount(); ++row) {
        const QString text = list->GetItemText(row, 3);
        // The text needs its inset on both sides, hence twice TextInset on top of its own width.
        EXPECT_LE(metrics.horizontalAdvance(text) + 2 * ListLayout::TextInset, list->GetColumnWidth(3))
            << text.toStdString();
    }
    saveScreenshot(&host, QStringLiteral("fit-users-rights-column"));
}

TEST_F(SystemPanelTest, AddingAUserAppendsAndSelectsHisRow)
{
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::UsersView, false));
    DialogScript script;
    // Queued before the command: the dialog runs inside OnCommand(), and this step fills it in and
    // presses its button named 1 from there. The cast is unchecked and relies on the command
    // opening a CUserInput.
    script.next([](COwnDialog& d) {
        auto& input = static_cast<CUserInput&>(d);
        input.nameField()->setText(QStringLiteral("奶奶"));
        input.rightBox(UserRights::SystemSet)->setChecked(false);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->OnCommand(CCtrlWndSystem::Add));
    const int r = rowOf(QStringLiteral("奶奶"));
    ASSERT_GE(r, 0);
    EXPECT_EQ(panel->UsersList()->GetCurSel(), r);
    EXPECT_EQ(row(r)[1], QStringLiteral("普通用户"));
    // The rights are read back from the store by the new row's person number, so the check does
    // not rest on what the list displays.
    const int personNo = panel->UsersList()->GetItemData(r).toInt();
    EXPECT_FALSE(UserStore().LoadUserRights(personNo).has(UserRights::SystemSet));
}

TEST_F(SystemPanelTest, EditingAUserKeepsHisRowInPlace)
{
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::UsersView, false));
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& input = static_cast<CUserInput&>(d);
        input.nameField()->setText(QStringLiteral("阿明"));
        // State button 0 is the normal state. 小明 starts frozen, so the row must change from 冻结 to
        // 正常 along with the name.
        input.stateButton(0)->setChecked(true);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    // Emitting the list's signal stands for a double click on row 2, 小明. The dialog has been run
    // and closed by the time the emit returns.
    emit panel->UsersList()->rowDoubleClicked(2);
    EXPECT_EQ(script.ran().size(), 1);
    EXPECT_EQ(row(2), (QStringList{"阿明", "普通用户", "正常", "备忘录、电子日记、万年历"}));
    // The list could show the new name without a write, so the stored row is compared as well.
    EXPECT_EQ(UserStore().LoadUserRow(3)->name, QStringLiteral("阿明"));
    EXPECT_EQ(panel->UsersList()->GetCurSel(), 2);
}

TEST_F(SystemPanelTest, DeletingRefusesTheAdministratorAndAUserWithEntries)
{
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::UsersView, false));
    // Answers are queued before the command that asks. The IDYES is for the confirmation, box 0;
    // the refusal follows as box 1.
    boxes.answer(IDYES);
    panel->Commands().DeleteUsers({0});
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("资料删除"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("管理员是必须保留的用户，不能删除。"));

    boxes.answer(IDYES);
    // The boxes add up over the test: two from the first call, then the question (2), the refusal
    // for 妈妈 (3) and the one for the administrator (4), five in all. Row 1 is refused before row
    // 0, so the rows are taken upwards, an order in which a removed row does not shift those still
    // to come.
    panel->Commands().DeleteUsers({0, 1, 2});
    ASSERT_EQ(boxes.shown().size(), 5);
    EXPECT_EQ(boxes.shown()[3].text,
              QStringLiteral("用户[妈妈]已经建立了账务数据,不能删除。\n\n要停用请将用户状态改为冻结。"));
    EXPECT_EQ(boxes.shown()[4].text, QStringLiteral("管理员是必须保留的用户，不能删除。"));
    // Two refusals do not stop the rest: 小明, chosen in the same call, is deleted from the list and
    // from the store.
    EXPECT_EQ(panel->UsersList()->GetItemCount(), 2);
    EXPECT_EQ(rowOf(QStringLiteral("小明")), -1);
    EXPECT_FALSE(UserStore().LoadUserRow(3));

    boxes.answer(IDNO);
    panel->Commands().DeleteUsers({1});
    EXPECT_TRUE(UserStore().LoadUserRow(2));
}

TEST_F(SystemPanelTest, RowCommandsWithoutARowExplainWhy)
{
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::UsersView, false));
    // ChangeRow and DeleteRow want the row under the mouse, Change wants the selected one. Neither
    // exists here, so two different messages are expected.
    panel->OnCommand(CCtrlWndSystem::ChangeRow);
    panel->OnCommand(CCtrlWndSystem::DeleteRow);
    panel->OnCommand(CCtrlWndSystem::Change);
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("鼠标不在有效行上，请重新选择。"));
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("操作错误"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("鼠标不在有效行上，请重新选择。"));
    EXPECT_EQ(boxes.shown()[2].text, QStringLiteral("请先在用户列表中选择一个用户，再进行操作。"));
    // Nobody was deleted. The count of three includes 小明, although he is frozen.
    EXPECT_EQ(UserStore().LogonUsers().size(), 3);
}

TEST_F(SystemPanelTest, ExportWritesAllUsersUnderItsTitle)
{
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::UsersView, false));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("用户.xlsx"));
    SystemDialogScript dialogs;
    // The path must be scripted before the export, which asks for it while the command runs.
    dialogs.chooseSaveFile(path);
    LauncherScript launcher;
    EXPECT_TRUE(panel->OnCommand(CCtrlWndSystem::Export));
    const CExcelWrapper sheet(path);
    EXPECT_EQ(sheet.GetCellText(0, 0), QStringLiteral("全部列表用户"));
    EXPECT_EQ(sheet.GetCellText(1, 3), QStringLiteral("权限"));
    // Sheet row 0 is the title and row 1 the column headings, so list row r lands in sheet row r +
    // 2: 小明, row 2 of the list, is in row 4.
    EXPECT_EQ(sheet.GetCellText(4, 0), QStringLiteral("小明"));
    std::vector<PrintColumn> columns;
    // The count is returned and the columns are filled in for Print() below, which takes the same
    // vector.
    ASSERT_EQ(panel->GetPrintColumns(&columns), 4);
    RecordingPrintSurface surface;
    panel->Print(&surface, 1, 1, 10, 10, 10, 10, &columns);
    QStringList texts;
    // Only the text operations matter here; the caption and one rights text are looked for
    // wherever on the page they were drawn.
    for (const PrintOp& op : surface.ops)
        if (op.kind == PrintOp::Text)
            texts << op.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("用户管理")));
    EXPECT_TRUE(texts.contains(QStringLiteral("备忘录、电子日记、万年历")));
}

TEST_F(SystemPanelTest, ChartViewIsTheModulesViewAndGetsItsCommands)
{
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::ChartView, false));
    // Fatal on failure, because books.last is still null if no view was made and the lines below
    // follow it.
    ASSERT_EQ(books.made, 1);
    FakeChartView* view = books.last;
    EXPECT_EQ(panel->MainContent(), &view->window);
    // The panel shows the view at pane position 2, which is also where the lookups below find the
    // categories' group.
    EXPECT_EQ(view->shown, QList<int>{2});
    for (int id : {761, 768, 702, 703, 737})
        EXPECT_TRUE(panel->OnCommand(id)) << id;
    EXPECT_EQ(view->commands, (QList<int>{761, 768, 702, 703, 737}));
    // The fake view answers true to whatever it gets, so a false answer shows that the panel did
    // not pass this command on.
    EXPECT_FALSE(panel->OnCommand(CCtrlWndSystem::Restore));
    // The view's veto decides while it is shown: the id it refuses cannot be executed, another id
    // can.
    view->refused = {32900};
    EXPECT_FALSE(panel->CanExecuteCommand(32900));
    EXPECT_TRUE(panel->CanExecuteCommand(33200));
    EXPECT_FALSE(panel->IsItemsModified());
    view->modified = true;
    EXPECT_TRUE(panel->IsItemsModified());

    // A click on the view's category reaches the view.
    panel->grab();
    // Two steps down the tree Show() built: the group at position 2 of the root, then 现金 at
    // position 1 inside it. The rectangle is read after the grab, which has the panel laid out and
    // painted.
    PaneItem* cash = panel->FindItem(panel->FindItem(nullptr, 2), 1);
    ASSERT_NE(cash, nullptr);
    const QPoint at = cash->rect.center();
    // The move comes first, with no button, so that the pointer is over the item before the press.
    // A release names the left button as the one that changed but reports none as still held,
    // which is why the two button arguments differ.
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), panel->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &event);
    }
    // Waited for, as the message need not have arrived when sendEvent() returns.
    EXPECT_EVENTUALLY(view->paneMessages.contains(0x400 + 181));

    // The view is kept while the panel lives and shown anew at each switch to it.
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::UsersView, false));
    EXPECT_FALSE(view->window.isVisible());
    EXPECT_EQ(panel->FindItem(nullptr, 2), nullptr); // its categories go with it
    panel->OnCommand(CCtrlWndSystem::Change); // the users' change now: no row
    // Still the five commands of the loop above: while the users list is shown, the kept view gets
    // nothing.
    EXPECT_EQ(view->commands.size(), 5);
    // The view still refuses this id, but its refusal counts only while it is the page shown.
    EXPECT_TRUE(panel->CanExecuteCommand(32900));
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::ChartView, false));
    EXPECT_EQ(books.made, 1);
    EXPECT_EQ(view->shown, (QList<int>{2, 2}));
    EXPECT_TRUE(view->window.isVisible());
    // Three switches were made: chart, users, chart. More clearing than that is allowed, less is
    // not.
    EXPECT_GE(books.cleared, 3); // the caches are dropped at each switch
}

TEST_F(SystemPanelTest, WithoutTheModuleTheChartViewStaysEmpty)
{
    // Replaces the fixture's services before the first switch, so no view can have been made yet.
    panel->SetBookkeepingServices(nullptr);
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::ChartView, false));
    EXPECT_EQ(panel->MainContent(), nullptr);
    EXPECT_EQ(panel->ChartOfAccounts(), nullptr);
    // Counted as handled although no view is there to receive it, so the caller does not look
    // further for a handler.
    EXPECT_TRUE(panel->OnCommand(761));
    EXPECT_FALSE(panel->IsItemsModified());
    CaptionInfo caption;
    panel->GetCaption(&caption);
    EXPECT_EQ(caption.title, QStringLiteral("记账科目管理"));
}

TEST_F(SystemPanelTest, DatabasePageReplacesTheUsersList)
{
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::UsersView, false));
    // A QPointer turns null when its object is destroyed, so the list can be asked about after the
    // switch without touching freed memory.
    QPointer<CListWnd> list = panel->UsersList();
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::DatabaseView, false));
    EXPECT_TRUE(list.isNull()); // left pages go
    CDBWnd* page = panel->DatabasePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(panel->MainContent(), page);
    // No settings row: the usual folder and five copies.
    EXPECT_EQ(page->KeptBackups(), 5);
    EXPECT_EQ(page->BackupFolder(), programFolder.filePath(QStringLiteral("Backup")));
    place(page);

    DialogScript script;
    script.next([](COwnDialog& d) {
        // The edit field named 1135 holds the number of backups kept: the 7 typed here is what
        // KeptBackups() returns once the dialog is accepted.
        d.findChild<QLineEdit*>(QStringLiteral("1135"))->setText(QStringLiteral("7"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    EXPECT_TRUE(panel->OnCommand(CCtrlWndSystem::BackupSettings));
    EXPECT_EQ(page->KeptBackups(), 7);
    // The highlight may come later than the command's return, so it is waited for.
    EXPECT_EVENTUALLY(page->IsTitleHighlighted());
    saveScreenshot(&host, QStringLiteral("system_database_page"));

    EXPECT_TRUE(panel->OnCommand(CCtrlWndSystem::Compact));
    EXPECT_EQ(boxes.last().text, QStringLiteral("数据库压缩成功！"));
}

// Long lines of Latin text (the program folder) were wrapped by columns half a Chinese character
// wide and lost their last character at the column's edge.
TEST_F(SystemPanelTest, DatabasePageLinesFitTheirColumn)
{
    ASSERT_TRUE(panel->SwitchPage(CCtrlWndSystem::DatabaseView, false));
    CDBWnd* page = panel->DatabasePage();
    ASSERT_NE(page, nullptr);
    place(page);
    host.show();
    // Both widths are below 700, where the side margin stays at 20 pixels, so the text column
    // narrows with the window and the lines have to be wrapped differently.
    for (const int width : {690, 420}) {
        page->resize(width, 500);
        // The grab has the page painted at its new width before the sections are read.
        page->grab();
        const QFontMetrics metrics(page->GetDefaultFont());
        int lines = 0;
        for (const DBPageSection& section : page->PageLayout().Sections()) {
            for (const QString& line : section.lines) {
                ++lines;
                EXPECT_LE(metrics.horizontalAdvance(line), section.band.width()) << line.toStdString();
            }
        }
        // Without lines the loops above would pass with nothing checked.
        EXPECT_GT(lines, 6);
        saveScreenshot(page, QStringLiteral("fit-database-page-%1").arg(width));
    }
}

// ---- The database page ----

TEST(DBPageLayoutTest, MarginsCentreAColumnOf660PixelsInWideWindows)
{
    // Above 700 the margin is half of what 660 leaves over: (1000 - 660) / 2 = 170 and (800 - 660)
    // / 2 = 70. At 701 the half of 41 is rounded down to 20, which meets the fixed margin of 20
    // used from 700 downwards, so the text does not jump there.
    EXPECT_EQ(DBPageLayout::LeftMargin(1000), 170);
    EXPECT_EQ(DBPageLayout::LeftMargin(701), 20);
    EXPECT_EQ(DBPageLayout::LeftMargin(700), 20);
    EXPECT_EQ(DBPageLayout::LeftMargin(300), 20);
    EXPECT_EQ(DBPageLayout::LeftMargin(800), 70);
}

TEST(DBPageLayoutTest, TextsNameTheBackupSettingsTheFolderAndTheFile)
{
    // The arguments are the section (0 backup, 1 restore, 2 compacting), the backup folder, the
    // number of copies and the program folder. Each text uses only those it needs, so the calls
    // below leave the others empty or 0.
    const QString backup = DBPageLayout::SectionText(0, QStringLiteral("/home/a/备份"), 3, QStringLiteral("/opt/ck"));
    EXPECT_TRUE(backup.contains(QStringLiteral("数据库自动备份到/home/a/备份目录中。")));
    EXPECT_TRUE(backup.contains(QStringLiteral("保留最近3次的备份文件。")));
    // A percent sign left over would be a placeholder nobody filled.
    EXPECT_FALSE(backup.contains(QStringLiteral("%")));
    // A folder never set stays empty.
    EXPECT_TRUE(DBPageLayout::SectionText(0, QString(), 0, QString()).contains(QStringLiteral("数据库自动备份到目录中。")));
    const QString restore = DBPageLayout::SectionText(1, QString(), 0, QStringLiteral("/opt/ck"));
    EXPECT_TRUE(restore.contains(
        QStringLiteral("复制到/opt/ck目录中，删除或备份原有的Larkmere.mdb文件，再将备份数据库文件名改为Larkmere.mdb。")));
    EXPECT_TRUE(DBPageLayout::SectionText(2, QString(), 0, QString()).startsWith(QStringLiteral("自动压缩：")));
    EXPECT_EQ(DBPageLayout::SectionTitle(1), QStringLiteral("  还原数据库"));
}

TEST(DBPageLayoutTest, SectionsFollowEachOtherOneLineApart)
{
    DBPageLayout layout;
    layout.Layout(1000, 16, 8, QStringLiteral("/b"), 5, QStringLiteral("/p"));
    ASSERT_EQ(layout.Sections().size(), 3);
    const DBPageSection& first = layout.Sections()[0];
    // The band starts at the margin of 170 and is two lines high; the text begins right under it,
    // at 20 + 32 = 52.
    EXPECT_EQ(first.band, QRect(170, 20, 660, 32));
    EXPECT_EQ(first.textTop, 52);
    // 660 / 8 = 82 columns, a Chinese character taking two; a closing mark may stay on.
    for (const DBPageSection& s : layout.Sections()) {
        for (const QString& line : s.lines) {
            int columns = 0;
            // Characters above 0xFF count as two columns, the others as one, so mixed lines are
            // measured the way the limit of 82 is meant.
            for (QChar c : line)
                columns += c.unicode() > 0xFF ? 2 : 1;
            EXPECT_LE(columns, 82 + 2) << line.toStdString();
        }
    }
    const DBPageSection& second = layout.Sections()[1];
    // One empty line of 16 separates the end of a section's text from the next band. With 10 lines
    // in the first section the second band would start at 52 + 160 + 16 = 228.
    EXPECT_EQ(second.band.top(), first.textTop + int(first.lines.size()) * 16 + 16);
    // The height ends with the last line of the last section; no margin is added below it.
    EXPECT_EQ(layout.ContentHeight(), layout.Sections()[2].textTop + int(layout.Sections()[2].lines.size()) * 16);
}

// ---- Restore ----

namespace {
// Runs the restore command in a real frame whose logon dialog and file chooser are replaced. The
// backup lacks user 2, so whether that row exists tells which database is in use, and the choice
// of the user logged on decides whether the session can survive the restore.
class RestoreTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A backup taken while only the administrator was there; 妈妈 came later.
        backup = programFolder.filePath(QStringLiteral("Backup/old.mdb"));
        QDir().mkpath(programFolder.filePath(QStringLiteral("Backup")));
        ASSERT_EQ(BackupDatabaseTo(backup), BackupToDone);
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Person (Person_No, Person_Name, Person_Level) VALUES (2, '妈妈', 1)")));
        // The frame takes ownership of these services. They are set before open() starts a session
        // and its panel.
        frame.Modules().SetBookkeepingServices(std::make_unique<FakeBooks>());
        // Takes the place of the modal logon dialog, which would wait for input: it counts the
        // request and answers as if the user had cancelled.
        frame.logon = [this](CUserLogon&) {
            ++logons;
            return int(QDialog::Rejected);
        };
        frame.resize(900, 600);
        frame.show();
    }
    void TearDown() override
    {
        // The session ends while its database is still there.
        frame.EndUserSession();
        DatabaseTest::TearDown();
    }
    CCtrlWndSystem* open(int user)
    {
        // The order matters: the user is named first, the session is started for that user, and
        // only then can the command open the system panel in it.
        frame.SetRequestedUser(user);
        frame.StartUserSession();
        frame.ExecuteCommand(CCtrlWndSystem::DatabaseView);
        auto* panel = qobject_cast<CCtrlWndSystem*>(frame.CurrentPanel());
        // The chooser reads chosen when it is called, so a test may set or change the path after
        // open(). It is installed only if the current panel is a system panel; otherwise null is
        // returned, and the tests check for that.
        if (panel)
            panel->SetFileChooser([this](const QString&, const QString&, const QString&) { return chosen; });
        return panel;
    }
    QString backup;
    QString chosen;
    int logons = 0;
    TestFrame frame;
    MessageBoxScript boxes;
};
} // namespace

TEST_F(RestoreTest, TheFileInUseAndAForeignFileAreRefused)
{
    CCtrlWndSystem* panel = open(1);
    ASSERT_NE(panel, nullptr);
    // This is the database the program has open, so restoring it over itself must be refused.
    chosen = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    boxes.answer(IDYES);
    EXPECT_FALSE(panel->Commands().RestoreDatabase());
    EXPECT_EQ(boxes.last().text, LoadStringText(620));
    // The first box is the confirmation, the last one the refusal.
    EXPECT_EQ(boxes.shown().first().text, LoadStringText(546));

    chosen = programFolder.filePath(QStringLiteral("notes.mdb"));
    // The extension is right but the content is plain text, so the refusal must come from looking
    // into the file.
    programFolder.touch(QStringLiteral("notes.mdb"), QByteArray("just some words"));
    boxes.answer(IDYES);
    EXPECT_FALSE(panel->Commands().RestoreDatabase());
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("数据库还原失败，您所选择的文件不是本系统可用的数据库")));
    EXPECT_TRUE(UserStore().LoadUserRow(2)); // the data as it was

    // Declining the confirmation also counts as nothing restored, and none of the three attempts
    // may ask for a new logon.
    boxes.answer(IDNO);
    EXPECT_FALSE(panel->Commands().RestoreDatabase());
    EXPECT_EQ(logons, 0);
}

TEST_F(RestoreTest, AfterARestoreWithoutTheLoggedOnUserTheLogonDialogOpens)
{
    CCtrlWndSystem* panel = open(2);
    ASSERT_NE(panel, nullptr);
    chosen = backup;
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->Commands().RestoreDatabase());
    // The backup was taken before user 2 was added, so the logged on user is gone from the
    // restored data.
    EXPECT_FALSE(UserStore().LoadUserRow(2));
    EXPECT_EVENTUALLY(logons == 1);
}

TEST_F(RestoreTest, AfterARestoreThatKeepsTheUserTheSessionGoesOn)
{
    CCtrlWndSystem* panel = open(1);
    ASSERT_NE(panel, nullptr);
    chosen = backup;
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->Commands().RestoreDatabase());
    // A logon request could still be waiting in the event loop. Without this pause the check for
    // zero would pass before it had a chance to run.
    QTest::qWait(20);
    EXPECT_EQ(logons, 0);
    // The same panel object is still current: the session was not torn down and built again.
    EXPECT_EQ(frame.CurrentPanel(), panel);
}

TEST_F(RestoreTest, ARestoredFileThatCannotBeBroughtUpToDateIsPutBack)
{
    CCtrlWndSystem* panel = open(1);
    ASSERT_NE(panel, nullptr);
    chosen = backup;
    // Makes the step that brings the restored file up to date fail, which happens after the chosen
    // file has replaced the one in use.
    frame.upgradeFails = true;
    boxes.answer(IDYES);
    // True here as well, although the old data was put back: the result does not tell which
    // database is now open, the message does.
    EXPECT_TRUE(panel->Commands().RestoreDatabase());
    EXPECT_EQ(boxes.last().text, QStringLiteral("所选择的数据库不能使用，已恢复为还原前的数据库。"));
    EXPECT_TRUE(UserStore().LoadUserRow(2)); // the data of before
    EXPECT_FALSE(frame.ExitsAtOnce());

    // The safety copy still holds the data of before, not the file that was judged unusable.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Person WHERE Person_No = 2")));
    // User 2 was deleted by hand just above, so only the safety copy can bring the row back.
    ASSERT_EQ(PutBackSafetyCopy(true), RestoreDone);
    EXPECT_TRUE(UserStore().LoadUserRow(2));
}

TEST_F(RestoreTest, APutBackThatFailsIsToldWithTheKeptCopyAndTheProgramEnds)
{
    CCtrlWndSystem* panel = open(1);
    ASSERT_NE(panel, nullptr);
    chosen = backup;
    frame.upgradeFails = true;
    // The place the put-back stages its copy in is taken: the copy back cannot be made.
    const QString staging = programFolder.filePath(QStringLiteral(".Larkmere.mdb.restore"));
    // The folder is made during the upgrade, when the chosen file is already in place, so it
    // obstructs the put-back and not the restore before it. The path is captured by value.
    frame.duringUpgrade = [staging] { QDir().mkpath(staging); };
    boxes.answer(IDYES);
    boxes.answer(IDOK);
    panel->Commands().RestoreDatabase();
    // The confirmation and the failure message, with no report of success between them.
    ASSERT_EQ(boxes.shown().size(), 2);
    const QString told = boxes.last().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("所选择的数据库不能使用，还原前的数据库也未能放回"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(RestoreSafetyCopyPath()))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("已恢复为还原前的数据库")));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
    // The session ends without the exit-time work, which would back the unusable file up.
    EXPECT_TRUE(frame.ExitsAtOnce());
    EXPECT_EVENTUALLY(!frame.isVisible());
    // The file the exit-time backup would have written is absent.
    EXPECT_FALSE(QFile::exists(programFolder.filePath(QStringLiteral("Backup/Larkmere_1.mdb"))));

    // The copy it names holds the data of before.
    QDir(staging).removeRecursively();
    // This works only because the obstructing folder was removed on the line above; left there, it
    // would make this put-back fail too.
    ASSERT_EQ(PutBackSafetyCopy(true), RestoreDone);
    EXPECT_TRUE(UserStore().LoadUserRow(2));
}

// ---- In the real frame ----

namespace {
// Runs on the sample database, which brings its own users and settings, so no rows are inserted.
// The data layer is reset before the database is created and again afterwards, so no state passes
// from one test to the next.
class SampleSystemPanelTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(1));
        ASSERT_TRUE(OpenDatabase(1));
    }
    void TearDown() override { ResetDataLayerForTesting(); }
};
} // namespace

TEST_F(SampleSystemPanelTest, TheAdministratorOpensTheThreeViews)
{
    // Declared before the frame and therefore destroyed after it, so message boxes are still
    // caught while the frame goes down.
    MessageBoxScript boxes;
    CMainFrame frame;
    frame.resize(1000, 640);
    frame.show();
    frame.SetDemoDatabase(true);
    frame.SetRequestedUser(1);
    frame.StartUserSession();

    frame.ExecuteCommand(CCtrlWndSystem::UsersView);
    auto* panel = qobject_cast<CCtrlWndSystem*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->UsersList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(2, 2), QStringLiteral("冻结"));
    EXPECT_EQ(list->GetItemText(2, 3), QStringLiteral("备忘录、电子日记、万年历"));
    saveScreenshot(&frame, QStringLiteral("system_users_frame"));

    frame.ExecuteCommand(CCtrlWndSystem::ChartView);
    EXPECT_EQ(frame.CurrentPanel(), panel); // one panel for the three views
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndSystem::ChartView);

    frame.ExecuteCommand(CCtrlWndSystem::DatabaseView);
    ASSERT_NE(panel->DatabasePage(), nullptr);
    // The sample data has a setting of its own, 3, where a database without a settings row falls
    // back to 5.
    EXPECT_EQ(panel->DatabasePage()->KeptBackups(), 3);
    EXPECT_TRUE(panel->DatabasePage()->isVisible());
    EXPECT_EVENTUALLY(panel->DatabasePage()->IsTitleHighlighted());
    saveScreenshot(&frame, QStringLiteral("system_database_frame"));

    // Back through the history: the users list again.
    frame.ExecuteCommand(PanelCommands::Back);
    // Two steps back are needed: from the database page to the chart view, and from there to the
    // users list.
    frame.ExecuteCommand(PanelCommands::Back);
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndSystem::UsersView);
    EXPECT_EQ(panel->UsersList()->GetItemCount(), 3);
    frame.EndUserSession();
}

// A user added with more rights than any listed has the longest rights text: the column shows
// it whole at once, and after a change of his rights.
TEST_F(SampleSystemPanelTest, TheRightsColumnFitsAUserJustAddedOrChanged)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    frame.resize(1000, 640);
    frame.show();
    frame.SetDemoDatabase(true);
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    frame.ExecuteCommand(CCtrlWndSystem::UsersView);
    auto* panel = qobject_cast<CCtrlWndSystem*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->UsersList();
    // Gives the rights texts that are wider than their column; an empty list means all fit. The
    // texts are returned instead of a flag so that a failed comparison prints the ones cut off.
    // Widths are read anew at each call, as adding or changing a user may alter them.
    const auto fits = [&] {
        const QFontMetrics metrics(list->RowFont());
        QStringList cut;
        for (int row = 0; row < list->GetItemCount(); ++row) {
            const QString text = list->GetItemText(row, 3);
            if (metrics.horizontalAdvance(text) + 2 * ListLayout::TextInset > list->GetColumnWidth(3))
                cut << text;
        }
        return cut;
    };
    ASSERT_EQ(fits(), QStringList());

    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& input = static_cast<CUserInput&>(d);
        input.nameField()->setText(QStringLiteral("奶奶"));
        input.rightBox(UserRights::SystemSet)->setChecked(false);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->OnCommand(CCtrlWndSystem::Add));
    ASSERT_EQ(list->GetItemCount(), 4);
    EXPECT_EQ(fits(), QStringList());
    saveScreenshot(&frame, QStringLiteral("system_users_after_adding"));

    script.next([](COwnDialog& d) {
        auto& input = static_cast<CUserInput&>(d);
        // Switches on every right except Calendar, so the text names all the others singly and
        // cannot shrink to the short form for all rights.
        for (int right = 0; right < UserRights::Count; ++right)
            input.rightBox(UserRights::Right(right))->setChecked(right != UserRights::Calendar);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    emit list->rowDoubleClicked(2); // 小明, with a rights text longer by one character
    // The script counts over the whole test: the dialog for adding and the one for changing.
    EXPECT_EQ(script.ran().size(), 2);
    EXPECT_EQ(fits(), QStringList());
    frame.EndUserSession();
}

TEST_F(SampleSystemPanelTest, AUserWriteThatIsRefusedKeepsTheFormAndAUserGoneIsNotShownEmpty)
{
    MessageBoxScript boxes;
    // Collects what the data layer reports, so the refused insert below can be checked for having
    // been told. It outlives the frame, like the box script.
    PlainMessageRecorder dataErrors;
    CMainFrame frame;
    frame.resize(1000, 640);
    frame.show();
    frame.SetDemoDatabase(true);
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    frame.ExecuteCommand(CCtrlWndSystem::UsersView);
    auto* panel = qobject_cast<CCtrlWndSystem*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->UsersList();
    // The starting count is also the index the next added row will get: with 3 users the rows are
    // 0 to 2 and the new one is 3.
    const int users = list->GetItemCount();

    // A refused write keeps the dialog open with the name, password and rights typed.
    ASSERT_TRUE(ExecuteSql(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Person BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    {
        DialogScript script;
        // Both attempts happen inside one run of the dialog. The trigger aborts the first insert,
        // so the form must stay open with its input and the list unchanged; the trigger is then
        // dropped from within this step, and the second press stores the user and closes the form.
        script.next([&](COwnDialog& d) {
            auto& input = static_cast<CUserInput&>(d);
            input.nameField()->setText(QStringLiteral("奶奶"));
            input.passwordField()->setText(QStringLiteral("mima"));
            input.rightBox(UserRights::SystemSet)->setChecked(false);
            d.findChild<CButtonST*>(QStringLiteral("1"))->click();
            EXPECT_TRUE(d.isVisible()) << "closed although nothing was stored";
            EXPECT_EQ(input.nameField()->text(), QStringLiteral("奶奶"));
            EXPECT_EQ(list->GetItemCount(), users);
            EXPECT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER refuse")));
            d.findChild<CButtonST*>(QStringLiteral("1"))->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_TRUE(panel->Commands().AddUser());
    }
    EXPECT_FALSE(dataErrors.texts().isEmpty()) << "the refusal was told";
    // One row more, not two: the refused attempt left nothing behind in the list.
    ASSERT_EQ(list->GetItemCount(), users + 1);
    const int added = list->GetItemData(users).toInt();
    EXPECT_FALSE(UserStore().LoadUserRights(added).has(UserRights::SystemSet));

    // Another member removed the user meanwhile: no empty form, the list is read again.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Person WHERE Person_No = %1").arg(added)));
    {
        // Nothing is queued here: the script is present only to show, by its empty record, that no
        // form was opened.
        DialogScript none;
        boxes.answer(IDOK);
        // The list still has the row at this index although its person is gone from the database,
        // so the edit must notice when it loads the user.
        EXPECT_FALSE(panel->Commands().EditUser(users));
        EXPECT_TRUE(none.ran().isEmpty());
    }
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("该用户已经不存在"))) << boxes.last().text.toStdString();
    EXPECT_EQ(list->GetItemCount(), users);

    // Removed while the form is open: said, the form closes, the list is read again.
    const int kept = list->GetItemData(users - 1).toInt();
    DialogScript open;
    // Unlike the case above, the user exists when the form opens and is deleted before the save.
    // The answer for the message is queued here because the box comes up during the click.
    open.next([&](COwnDialog& d) {
        static_cast<CUserInput&>(d).nameField()->setText(QStringLiteral("新名字"));
        EXPECT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Person WHERE Person_No = %1").arg(kept)));
        boxes.answer(IDOK);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(panel->Commands().EditUser(users - 1));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("该用户已经不存在")));
    // One below the starting count: the added user is gone, and now the last of the original ones
    // as well.
    EXPECT_EQ(list->GetItemCount(), users - 1);

    // An emoji that ends a name at the field's limit counts as one character and is stored whole.
    {
        // The emoji is one character but two UTF-16 units, so the name has kMaxLength characters
        // and kMaxLength + 1 units. A limit counted in units would cut the emoji in half.
        const QString name = QString(CUserInput::kMaxLength - 1, u'甲') + QString::fromUcs4(U"\U0001F600");
        // The password too: typed whole at its limit, and the whole of it logs on.
        const QString password = QStringLiteral("a").repeated(19) + QString::fromUcs4(U"\U0001F600");
        open.next([&](COwnDialog& d) {
            static_cast<CUserInput&>(d).nameField()->insert(name);
            // The password is 19 letters and an emoji, 20 characters in 21 units. The b typed
            // after it is over the limit and must be dropped, leaving the text equal to the
            // password.
            TypeCharacters(static_cast<CUserInput&>(d).passwordField(), password + QStringLiteral("b"));
            EXPECT_EQ(static_cast<CUserInput&>(d).passwordField()->text(), password);
            d.findChild<CButtonST*>(QStringLiteral("1"))->click();
        });
        // Earlier refusals are already in the record, so the check is that nothing is added to it.
        const int before = int(dataErrors.texts().size());
        EXPECT_TRUE(panel->Commands().AddUser());
        EXPECT_EQ(int(dataErrors.texts().size()), before) << dataErrors.texts().join(u'\n').toStdString();
        // The list stood at users - 1 after the removals, so the new row brings it back to users
        // and sits at index users - 1.
        ASSERT_EQ(list->GetItemCount(), users);
        EXPECT_EQ(list->GetItemText(users - 1, 0), name);
        EXPECT_EQ(UserStore().LoadUserRow(list->GetItemData(users - 1).toInt())->name, list->GetItemText(users - 1, 0));
        // Logging on with the full password shows that it was stored whole, since the list and the
        // user row do not reveal it.
        EXPECT_EQ(UserStore().CheckLogon(list->GetItemData(users - 1).toInt(), password), LogonResult::Accepted);
    }
    frame.EndUserSession();
}
