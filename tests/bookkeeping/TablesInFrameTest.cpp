// The tables panel in the real frame on the sample database: every menu entry of the detail
// and balance tables, the swap of the table windows, history steps and the ledger's link.
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CBalanceEasyWnd.h"
#include "bookkeeping/ui/CCtrlWndAccountQuery.h"
#include "bookkeeping/ui/CSelectDetailScope.h"
#include "controls/bars/CCaptionWnd.h"
#include "controls/bars/CDToolBar.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "shell/CMainFrame.h"
#include "shell/ViewRehearsal.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// Starts a full session on the sample book with the date fixed in September 2008. The tests send
// commands to the frame and compare the table windows with sums read straight from the database.
class TablesInFrameTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        // What an earlier test left behind has to go before the new database opens. The clock is
        // set before anything asks for the current month, and the module is registered before the
        // session starts, so that its panels are known when the first view is shown.
        ResetDataLayerForTesting();
        Clock::setNowForTesting(QDateTime(QDate(2008, 9, 25), QTime(9, 0)));
        ASSERT_TRUE(CreateTestDatabase(1));
        ASSERT_TRUE(OpenDatabase(1));
        ClearItemCache();
        RegisterBookkeepingModule(frame.Modules());
        frame.resize(1100, 640);
        frame.show();
        frame.SetDemoDatabase(true);
        frame.SetRequestedUser(1);
        frame.StartUserSession();
    }
    // The clock, the item cache and the data layer are shared by the whole process, so they are
    // put back for the next test. The frame is a member and still exists at this point; it is
    // destroyed afterwards.
    void TearDown() override
    {
        ClearItemCache();
        Clock::setNowForTesting(QDateTime());
        ResetDataLayerForTesting();
    }
    // Runs the menu entry that carries the command, as a click would.
    bool runMenuEntry(int command)
    {
        // An action carries its command as data. One without data reads as 0 and so cannot match a
        // view's number. The result is false if no entry has the command, which makes a missing
        // menu entry fail the test.
        for (QAction* action : frame.menuBar()->findChildren<QAction*>()) {
            if (action->data().toInt() == command) {
                action->trigger();
                return true;
            }
        }
        return false;
    }
    // Null while the home page or another kind of panel is shown.
    CCtrlWndAccountQuery* panel() const { return qobject_cast<CCtrlWndAccountQuery*>(frame.CurrentPanel()); }
    // The query has to name its result S. The callers use SQLite's TOTAL, which gives 0.0 for no
    // rows where SUM would give null.
    static double stored(const char* sql)
    {
        CDBPack rs;
        rs.Open(QString::fromUtf8(sql));
        return rs.GetDouble("S");
    }

    // Declared before the frame, so it is created earlier and destroyed later, and message boxes
    // are caught for as long as the frame lives.
    MessageBoxScript boxes;
    CMainFrame frame;
};

TEST_F(TablesInFrameTest, EveryMenuEntryShowsItsTableWithTheSamplesFigures)
{
    // Two numbers in the range are left out, which leaves sixteen entries. Those below 32940 are
    // detail tables and must show more than one row; for a balance table one row is enough.
    for (int view = 32930; view <= 32947; ++view) {
        if (view == 32938 || view == 32939)
            continue;
        ASSERT_TRUE(runMenuEntry(view)) << view;
        ASSERT_NE(panel(), nullptr) << view;
        EXPECT_EQ(panel()->CurrentCommand(), view);
        CListWnd* table = panel()->CurrentTable();
        ASSERT_NE(table, nullptr) << view;
        EXPECT_EQ(frame.CurrentPanel()->MainContent(), table);
        EXPECT_GT(table->GetItemCount(), view < 32940 ? 1 : 0) << view;
    }
    // Cash: opening 0, 800 in, 236.50 and 98 out in September, and whatever the rest of the
    // sample's September adds; the balance table's closing cell is the stored balance.
    const double cash = stored("SELECT TOTAL(CASE WHEN IsDebit <> 0 THEN Cash ELSE -Cash END) AS S FROM "
                               "Detail_Voucher WHERE Item_No = '101' AND Voucher_No <= 200809999");
    // The same sum has to appear in both kinds of table. The known entries alone give 0 + 800 -
    // 236.50 - 98 = 465.50; the rest of September is added by the query, so the expected value is
    // not written out.
    ASSERT_TRUE(runMenuEntry(32945));
    CListWnd* balance = panel()->CurrentTable();
    EXPECT_EQ(balance->GetItemText(0, 0), QStringLiteral("现金"));
    EXPECT_EQ(balance->GetItemText(0, 4), QString::asprintf("%.2f", cash));
    saveScreenshot(&frame, QStringLiteral("balance-table-cash"));

    ASSERT_TRUE(runMenuEntry(32935));
    CListWnd* detail = panel()->CurrentTable();
    // Three closing rows follow the last entry, so its running balance is found at last - 3.
    const int last = detail->GetItemCount() - 1;
    EXPECT_EQ(detail->GetItemText(last, 1), QStringLiteral("  累         计"));
    EXPECT_EQ(detail->GetItemText(last - 3, 4), QString::asprintf("%.2f", cash)); // the last line's balance
    saveScreenshot(&frame, QStringLiteral("detail-table-cash"));
}

// The header's two lines were taller than their halves: 转入/转出 sat on the bottom border.
TEST_F(TablesInFrameTest, BalanceHeaderCaptionsFitTheirBoxes)
{
    // Two different balance tables are checked, as their captions may differ in length.
    for (const int view : {32942, 32945}) {
        ASSERT_TRUE(runMenuEntry(view));
        auto* balance = qobject_cast<CBalanceEasyWnd*>(panel()->CurrentTable());
        ASSERT_NE(balance, nullptr);
        // Drawing into an image makes the window paint, so the captions are read after their boxes
        // and fonts have been used.
        balance->grab();
        ASSERT_EQ(balance->HeaderCaptions().size(), 6);
        for (const CBalanceEasyWnd::HeaderCaption& caption : balance->HeaderCaptions()) {
            const QFontMetrics metrics(caption.font);
            EXPECT_LE(metrics.height(), caption.box.height()) << caption.text.toStdString();
            EXPECT_LE(metrics.horizontalAdvance(caption.text), caption.box.width()) << caption.text.toStdString();
            // Centred in its box, the text stays above the header's bottom border.
            const int textBottom = caption.box.top() + (caption.box.height() - metrics.height()) / 2 + metrics.height();
            // A text 16 high in a box of 20 that starts at 20 ends at 20 + 2 + 16 = 38. If the
            // text were 24 high, the margin would be -2 and the end 42, past the box's own bottom
            // at 40.
            EXPECT_LE(textBottom, ListLayout::HeaderHeight - 1) << caption.text.toStdString();
        }
        saveScreenshot(balance, QStringLiteral("fit-balance-header-%1").arg(view));
    }
}

// The view the frame draws off screen while the user looks at the home page.
TEST_F(TablesInFrameTest, AViewDrawnOffScreenLeavesNothingShownSavedOrRecorded)
{
    // A file that cannot be opened reads as empty, so a settings file that first appears during
    // the rehearsal counts as a change.
    const auto settings = [this] {
        QFile file(settingsFile.path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    struct ShowCounter : QObject {
        int shown = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The comparison gives 0 or 1, so this counts show events. Returning false afterwards
            // lets the event go on to its receiver.
            shown += event->type() == QEvent::Show;
            return false;
        }
    } counter;
    // Widgets from the start of the session may still wait for deletion. They are removed now, or
    // they would vanish between the two lists of children and look like a change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString stored = settings();
    CCkCtrlWnd* home = frame.CurrentPanel();
    const QString caption = frame.CaptionBar()->caption().title;
    const int homeCommand = frame.GetCurrentPanelID();
    const QObjectList children = frame.ClientArea()->children();
    const int buttons = frame.ModuleToolbar()->buttons().buttons().size();

    // A filter on the application sees the events of every widget, including ones that the
    // rehearsal creates and deletes itself. It is active for just the two rehearsals.
    qApp->installEventFilter(&counter);
    ASSERT_TRUE(RehearseView(frame, frame.Modules().RehearsalView()));
    EXPECT_TRUE(RehearseView(frame, 32935)); // a detail table
    qApp->removeEventFilter(&counter);
    // The rehearsed panels may be deleted later through the event loop too, so they have to be
    // gone before the children are compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(counter.shown, 0);
    EXPECT_EQ(frame.CurrentPanel(), home);
    EXPECT_EQ(frame.GetCurrentPanelID(), homeCommand);
    // A history step would let the user go back to a view that was never on the screen.
    EXPECT_FALSE(frame.History().canGoBack());
    EXPECT_EQ(frame.ClientArea()->children(), children);
    EXPECT_EQ(frame.ModuleToolbar()->buttons().buttons().size(), buttons);
    EXPECT_EQ(frame.CaptionBar()->caption().title, caption);
    // The tables' column widths are stored only for a table the user has seen.
    EXPECT_EQ(settings(), stored);

    EXPECT_FALSE(RehearseView(frame, 33000)); // no module here serves the calendar
}

TEST_F(TablesInFrameTest, SwitchingDetailToBalanceToIncomeSwapsTheWindowsAndBackRestoresThem)
{
    frame.ExecuteCommand(32930);
    ASSERT_NE(panel(), nullptr);
    // Kept to show later that the panel object stays the same while its table window is replaced.
    CCtrlWndAccountQuery* first = panel();
    EXPECT_NE(first->List(), nullptr);
    EXPECT_EQ(first->BalanceWnd(), nullptr);
    const QString item = first->ItemNo();
    EXPECT_EQ(item, QStringLiteral("501"));

    frame.ExecuteCommand(32945);
    EXPECT_EQ(panel(), first); // the same panel serves both
    // Detail and income tables use List(), the other balance tables BalanceWnd(). The one not in
    // use must be null, and MainContent() must point to the one that is, or the frame would lay
    // out a window that is gone.
    EXPECT_EQ(first->List(), nullptr);
    ASSERT_NE(first->BalanceWnd(), nullptr);
    EXPECT_EQ(frame.CurrentPanel()->MainContent(), first->BalanceWnd());

    frame.ExecuteCommand(32940);
    EXPECT_EQ(first->BalanceWnd(), nullptr);
    ASSERT_NE(first->List(), nullptr);
    EXPECT_EQ(frame.CurrentPanel()->MainContent(), first->List());

    // 706 on the first item of the type changes nothing.
    frame.ExecuteCommand(32930);
    const int rows = first->List()->GetItemCount();
    frame.ExecuteCommand(706);
    EXPECT_EQ(first->ItemNo(), item);
    EXPECT_EQ(first->List()->GetItemCount(), rows);

    // The views were opened in the order 32930, 32945, 32940, 32930. Going back lands on 32940 at
    // once, so command 706, which changed nothing, has not added a step.
    frame.ExecuteCommand(32757); // back to the income balance table
    EXPECT_EQ(first->CurrentCommand(), 32940);
    frame.ExecuteCommand(32757);
    EXPECT_EQ(first->CurrentCommand(), 32945);
    EXPECT_NE(first->BalanceWnd(), nullptr);
}

TEST_F(TablesInFrameTest, ABalanceRowOpensItsDetailTableAsAHistoryStepAndTheLedgerLinkOpensTheItem)
{
    frame.ExecuteCommand(32941);
    CListWnd* list = panel()->List();
    int meals = -1;
    // Rows of a balance table carry the item code as data, which is how command 715 knows what to
    // open.
    for (int r = 0; r < list->GetItemCount(); ++r) {
        if (list->GetItemData(r) == QStringLiteral("50401"))
            meals = r;
    }
    ASSERT_GE(meals, 0);
    list->SetCurSel(meals);
    frame.ExecuteCommand(715);
    EXPECT_EQ(panel()->CurrentCommand(), 32931);
    EXPECT_EQ(panel()->ItemNo(), QStringLiteral("50401"));
    const double meal = stored("SELECT TOTAL(CASE WHEN IsDebit <> 0 THEN Cash ELSE -Cash END) AS S FROM "
                               "Detail_Voucher WHERE Item_No = '50401' AND Voucher_No <= 200809999");
    // Asked for again, because opening the detail table may have replaced the window that the
    // earlier pointer refers to.
    CListWnd* detail = panel()->List();
    EXPECT_EQ(detail->GetItemText(detail->GetItemCount() - 1, 2), QString::asprintf("%.2f", meal));
    EXPECT_EQ(detail->GetItemText(1, 1), QStringLiteral("超市购物")); // the month's first meal
    frame.ExecuteCommand(32757);
    EXPECT_EQ(panel()->CurrentCommand(), 32941);
    // Returning has to restore the selected row as well, so the user can go on from the same
    // place.
    EXPECT_EQ(panel()->List()->GetCurSel(), meals);
    frame.ExecuteCommand(32759); // forward: the step keeps its item
    EXPECT_EQ(panel()->CurrentCommand(), 32931);
    EXPECT_EQ(panel()->ItemNo(), QStringLiteral("50401"));

    frame.ExecuteCommand(32850); // home
    // The link gives just an item; the view follows from the item's type, here the expense detail
    // table, and the range is the current month, September 2008.
    frame.OpenHomeLink(2, QStringLiteral("50403"));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->CurrentCommand(), 32931);
    EXPECT_EQ(panel()->ItemNo(), QStringLiteral("50403"));
    EXPECT_EQ(panel()->StartKey(), 200809000);
    EXPECT_EQ(panel()->EndKey(), 200809999);
    EXPECT_EQ(panel()->List()->GetItemText(1, 2), QStringLiteral("227.00"));
}

// 查找 on an item whose type was never set has no detail table to show: it says why.
TEST_F(TablesInFrameTest, FindingAnItemWithoutATypeSaysSo)
{
    // Puts a valid item on the panel first, so the test can show that the failed search leaves it
    // there.
    frame.OpenHomeLink(2, QStringLiteral("50403"));
    ASSERT_NE(panel(), nullptr);
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Item SET ItemType = 0 WHERE Item_No = '50405'")));
    // The statement changes the database behind the cache, which would otherwise still hand out
    // the old type.
    ClearItemCache();
    DialogScript dialogs;
    dialogs.next([](COwnDialog& dialog) {
        auto& scope = static_cast<CSelectDetailScope&>(dialog);
        // The code is set in the member and not typed, so the search receives an item that exists
        // but has type 0.
        scope.m_itemNo = QStringLiteral("50405");
        scope.accept();
    });
    frame.ExecuteCommand(CCtrlWndAccountQuery::Find);
    EXPECT_EQ(dialogs.ran(), QStringList{"CSelectDetailScope"});
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("还没有设置科目类型"))) << boxes.last().text.toStdString();
    // The refusal comes before the panel takes over the new item, so table and item still belong
    // together.
    EXPECT_EQ(panel()->ItemNo(), QStringLiteral("50403"));
}

} // namespace
