/*
 * Takes due plans through the windows that confirm, report and list them. Some tests open a window
 * directly on plans loaded by CExecuteCP. Others run the whole booking, either with CExecuteCP and
 * a modal host or with BookkeepingPlanExecutor, whose windows wait while the caller goes on. A
 * script handler has to be queued before the modal call it answers, and it must close the dialog
 * so that the call returns. The results are then read from the vouchers and the stored plans.
 */
#include "PlanBook.h"

#include "bookkeeping/CExecuteCP.h"
#include "bookkeeping/ui/BookkeepingPlanExecutor.h"
#include "bookkeeping/ui/CChargeupPlanConfirm.h"
#include "bookkeeping/ui/CChargeupPlanList.h"
#include "bookkeeping/ui/CChargeupPlanResult.h"
#include "bookkeeping/ui/CChargeupPlanWnd.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/lists/CListWnd.h"
#include "support/Screenshot.h"
#include "controls/lists/CListWnd.h"

#include <QPointer>
#include <QTest>

namespace {

class PlanWindowsTest : public PlanBookTest
{
protected:
    // The due plans of the book as a run loads them.
    QList<ChargeupPlan> duePlans()
    {
        // Loading needs no host, since no window is shown at this stage. The list is returned by
        // value and so outlives the local executor.
        CExecuteCP executor(kUser, nullptr);
        executor.LoadDuePlans();
        return executor.Plans();
    }
    // A plan for the 15th, last run on 1 March 2012. Type 0 books silently, 1 books and reports, 2
    // asks first. Under the fixture's own clock three dates are due, which is why the tests below
    // expect three vouchers per plan.
    PlanSpec monthly(int chargeupType, const QString& content = QStringLiteral("<Y><M>房租"))
    {
        PlanSpec spec;
        spec.day = 15;
        spec.chargeupType = chargeupType;
        spec.last = CDateTime(2012, 3, 1);
        spec.content = content;
        return spec;
    }
    static QStringList buttonIds(const CChargeupPlanWnd& window)
    {
        QStringList ids;
        for (const ExButton& button : window.strip().buttons())
            ids.append(QStringLiteral("%1 %2").arg(button.id).arg(button.text));
        return ids;
    }
};

TEST_F(PlanWindowsTest, ConfirmationGivesTwoButtonsToEachPlanThatAsks)
{
    addPlan(monthly(2, QStringLiteral("第一")));
    addPlan(monthly(0, QStringLiteral("直接")));
    addPlan(monthly(2, QStringLiteral("第二")));
    addPlan(monthly(2, QStringLiteral("第三")));
    QList<ChargeupPlan> plans = duePlans();
    ASSERT_EQ(plans.size(), 4);

    DialogScript script;
    script.next([&](COwnDialog& dialog) {
        auto& confirm = static_cast<CChargeupPlanConfirm&>(dialog);
        EXPECT_EQ(confirm.windowTitle(), QStringLiteral("预约记账确认"));
        CChargeupPlanWnd& window = *confirm.Window();
        // Ids start at 110 and go up by two for each plan that asks: the change button first, then
        // the cancel button. The second plan books directly and uses up no ids, so the third plan
        // gets 112 and 113.
        EXPECT_EQ(buttonIds(window), (QStringList{"110 修改账单", "111 取消记账", "112 修改账单", "113 取消记账",
                                                  "114 修改账单", "115 取消记账"}));
        // The argument is the position in the whole list; 0 means that the plan has no button.
        EXPECT_EQ(window.ButtonIdOf(2), 112);
        EXPECT_EQ(window.ButtonIdOf(1), 0);

        // The window works on the caller's list, so the flag changes in plans at once. The same
        // button switches the booking off and on again and changes its text to match.
        window.OnRowCommand(113);
        EXPECT_FALSE(plans[2].book);
        EXPECT_TRUE(plans[0].book && plans[3].book);
        EXPECT_EQ(window.GetButtonText(113).value(), QStringLiteral("恢复记账"));
        saveScreenshot(&confirm, QStringLiteral("plan-confirmation"));
        window.OnRowCommand(113);
        EXPECT_TRUE(plans[2].book);
        EXPECT_EQ(window.GetButtonText(113).value(), QStringLiteral("取消记账"));
        // Left cancelled on purpose, so that the check after DoModal sees the choice survive the
        // closing of the window.
        window.OnRowCommand(115);
        window.OnRowCommand(999); // no such button
        confirm.OkButton()->click();
    });
    CChargeupPlanConfirm confirm(&plans, PlanWindowMode::Confirm);
    EXPECT_EQ(confirm.DoModal(), IDOK);
    EXPECT_EQ(script.unanswered(), 0);
    EXPECT_FALSE(plans[3].book);
}

TEST_F(PlanWindowsTest, ReportHasNoButtonsAndShowsOnlyThePlansThatReport)
{
    addPlan(monthly(1));
    addPlan(monthly(2));
    PlanSpec withdraw = monthly(1, QStringLiteral("<W>取款"));
    withdraw.inputType = 41;
    withdraw.item1 = QStringLiteral("302");
    withdraw.item2 = QStringLiteral("301");
    withdraw.item3 = QStringLiteral("10101");
    withdraw.amount1 = 1000;
    withdraw.amount2 = 12.5;
    addPlan(withdraw);
    QList<ChargeupPlan> plans = duePlans();

    CChargeupPlanConfirm report(&plans, PlanWindowMode::Report);
    // Shown without a modal loop, so the test can look at the open window and needs no script.
    report.show();
    ASSERT_TRUE(report.isVisible());
    EXPECT_EQ(report.windowTitle(), QStringLiteral("预约记账结果"));
    EXPECT_TRUE(report.Window()->strip().buttons().isEmpty());
    // Positions refer to the list passed in, not to the rows shown. Plan 1 asks before booking and
    // is left out of the report, which leaves 0 and 2.
    EXPECT_EQ(report.Window()->ShownPositions(), (QList<int>{0, 2}));
    saveScreenshot(&report, QStringLiteral("plan-report"));
    report.close();
}

TEST_F(PlanWindowsTest, ChangedRecordIsBookedAsChangedAndThePlanStaysAsStored)
{
    const int plan = addPlan(monthly(2));
    DialogScript script;
    script.next([&](COwnDialog& dialog) {
        CChargeupPlanWnd& window = *static_cast<CChargeupPlanConfirm&>(dialog).Window();
        // Takes the place of the entry dialog. It changes a copy of the plan, and returning true
        // accepts the change for this run.
        window.SetPlanEditor([](QWidget*, ChargeupPlan& copy) {
            copy.Input_Type = 2; // income into cash
            copy.Content = QStringLiteral("<M>改");
            copy.item[0] = QStringLiteral("301");
            copy.item[1] = QStringLiteral("10101");
            copy.amount1 = 42.0;
            return true;
        });
        // 110 is the change button of the first plan that asks, here the only one.
        window.OnRowCommand(110);
        dialog.accept();
    });
    struct WindowHost : PlanRunHost
    {
        bool ShowPlans(QList<ChargeupPlan>& plans, PlanWindowMode mode) override
        {
            // DoModal returns after the window is closed, so the run goes on with the list as the
            // user left it.
            CChargeupPlanConfirm(&plans, mode).DoModal();
            return true;
        }
        void Tell(const QString&) override {}
    } host;
    // Must be set before the run. On 20 March just the date of 15 March is due, which gives a
    // single voucher.
    clock.set(QDateTime(QDate(2012, 3, 20), QTime(9, 0)));
    CExecuteCP(kUser, &host).Execute();
    // Tokens are expanded after the edit, with the booking date: the changed text becomes 3月改.
    EXPECT_EQ(vouchersOf(plan), QStringList{"2012-03-15 3月改"});
    EXPECT_EQ(linesOf(201203001), (QStringList{"0 301 42.00 D 3月改", "1 10101 42.00 C 3月改"}));
    EXPECT_EQ(count(QStringLiteral("SELECT Input_Type AS n FROM Voucher")), 2);
    ChargeupPlan stored;
    ASSERT_TRUE(ReadChargeupPlan(plan, &stored));
    // The change belongs to the run alone. The stored plan keeps its tokens and its type 3 for the
    // following months.
    EXPECT_EQ(stored.Content, QStringLiteral("<Y><M>房租"));
    EXPECT_EQ(stored.Input_Type, 3);
}

TEST_F(PlanWindowsTest, RunWaitsOnTopLevelWindowsWithoutBlockingThenBooksAndReports)
{
    const int confirmed = addPlan(monthly(2));
    const int cancelled = addPlan(monthly(2));
    const int reported = addPlan(monthly(1));
    BookkeepingPlanExecutor executor(kUser);
    int finished = 0;
    // Start returns with the confirmation still open, and the callback counts finished runs.
    executor.Start([&] { ++finished; });

    // Nothing is booked while the confirmation waits; the caller got control back.
    ASSERT_EQ(executor.OpenWindows().size(), 1);
    CChargeupPlanConfirm* confirm = executor.OpenWindows()[0];
    // Without a parent the window is a top-level one.
    EXPECT_EQ(confirm->parentWidget(), nullptr);
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_EQ(confirm->windowTitle(), QStringLiteral("预约记账确认"));
    EXPECT_TRUE(book().isEmpty());
    // 110 and 111 belong to the first asking plan, so 113 cancels the second.
    confirm->Window()->OnRowCommand(113);
    confirm->OkButton()->click();

    QTRY_COMPARE_WITH_TIMEOUT(executor.OpenWindows().size(), 1, 5000);
    CChargeupPlanConfirm* report = executor.OpenWindows()[0];
    QTRY_COMPARE_WITH_TIMEOUT(report->windowTitle(), QStringLiteral("预约记账结果"), 5000);
    EXPECT_EQ(vouchersOf(confirmed).size(), 3);
    EXPECT_TRUE(vouchersOf(cancelled).isEmpty());
    EXPECT_EQ(vouchersOf(reported).size(), 3);
    // The run is not over while the report is open; closing it triggers the callback.
    EXPECT_EQ(finished, 0);
    report->OkButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 5000);
    EXPECT_TRUE(executor.OpenWindows().isEmpty());
}

TEST_F(PlanWindowsTest, SessionEndClosesTheWaitingWindowWithoutBooking)
{
    addPlan(monthly(2));
    const int silent = addPlan(monthly(0));
    BookkeepingPlanExecutor executor(kUser);
    int finished = 0;
    executor.Start([&] { ++finished; });
    ASSERT_EQ(executor.OpenWindows().size(), 1);
    // A QPointer turns null when its object is destroyed, so the test can watch the window go
    // without touching freed memory.
    QPointer<CChargeupPlanConfirm> window = executor.OpenWindows()[0];
    executor.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
    // A stopped run does not report itself as finished.
    EXPECT_EQ(finished, 0);
    // The silent plan needs no answer, yet it too waits for the confirmation, so stopping leaves
    // it unbooked. Its last date stays at 1 March and the next run finds the same dates due.
    EXPECT_TRUE(vouchersOf(silent).isEmpty());
    EXPECT_EQ(lastChargeup(silent), CDateTime(2012, 3, 1));
}

TEST_F(PlanWindowsTest, RunStartedWhileAnotherWaitsBooksEachDateOnce)
{
    const int confirmed = addPlan(monthly(2));
    const int silent = addPlan(monthly(0));
    BookkeepingPlanExecutor executor(kUser);
    int finished = 0;
    executor.Start([&] { ++finished; });
    // The second run starts before the first has booked anything, so both have the same dates due.
    // Whichever books later must leave out what is already there: three vouchers per plan, not
    // six, although both runs finish.
    executor.Start([&] { ++finished; });
    ASSERT_EQ(executor.OpenWindows().size(), 2);
    for (CChargeupPlanConfirm* window : executor.OpenWindows())
        window->OkButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished, 2, 5000);
    EXPECT_EQ(vouchersOf(confirmed).size(), 3);
    EXPECT_EQ(vouchersOf(silent).size(), 3);
}

TEST_F(PlanWindowsTest, RecordsWindowListsOneRowPerVoucherAndViewsTheChosenOne)
{
    PlanSpec sale = monthly(0, QStringLiteral("卖出"));
    sale.inputType = 10;
    sale.item1 = QStringLiteral("305");
    sale.item2 = QStringLiteral("301");
    sale.item3 = QStringLiteral("10101");
    sale.amount2 = 130.0;
    addPlan(sale);
    addPlan(monthly(0, QStringLiteral("<M>房租")));
    CExecuteCP(kUser, nullptr).Execute();

    int viewed = 0;
    // The viewer is shared by the whole class, so the previous one is kept and put back at the end
    // for the tests that follow.
    const auto entryDialog = CChargeupPlanResult::SetEntryViewer([&](QWidget*, int voucherNo) { viewed = voucherNo; });
    // Plan number 0 lists the records of both plans.
    CChargeupPlanResult records(0);
    records.SetViewCommand(32900);
    DialogScript script;
    script.next([&](COwnDialog& dialog) {
        CListWnd* list = static_cast<CChargeupPlanResult&>(dialog).List();
        ASSERT_EQ(list->GetItemCount(), 6); // three months of two plans
        EXPECT_EQ(list->GetItemText(0, 0), QStringLiteral("2012-03-15"));
        // Rows go by date first: row 0 is the sale of 15 March and row 1 the rent of the same day.
        EXPECT_EQ(list->GetItemText(1, 2), QStringLiteral("3月房租"));
        EXPECT_EQ(list->GetItemText(1, 3), QStringLiteral("100.00"));
        saveScreenshot(&dialog, QStringLiteral("plan-records"));
        MessageBoxScript boxes;
        // The answer must be ready before ViewSelected, which opens a message box when no row is
        // chosen and leaves the viewer uncalled.
        boxes.answer(IDOK);
        static_cast<CChargeupPlanResult&>(dialog).ViewSelected();
        EXPECT_EQ(boxes.last().text, QStringLiteral("请先选择一条记录，再进行操作。"));
        EXPECT_EQ(viewed, 0);
        list->SetCurSel(1);
        static_cast<CChargeupPlanResult&>(dialog).ViewSelected();
        // The row's item data holds the voucher number that is handed to the viewer.
        EXPECT_EQ(viewed, list->GetItemData(1).toInt());
        dialog.accept();
    });
    records.DoModal();
    CChargeupPlanResult::SetEntryViewer(entryDialog);
}

TEST_F(PlanWindowsTest, PlanListOpensTheRecordsOfTheCheckedPlanOrOfAllPlans)
{
    const int first = addPlan(monthly(0, QStringLiteral("甲")));
    addPlan(monthly(0, QStringLiteral("乙")));
    CExecuteCP(kUser, nullptr).Execute();

    CChargeupPlanList plans;
    plans.m_viewCommand = 32900;
    plans.show();
    QList<int> listed;
    DialogScript script;
    const auto countRows = [&](COwnDialog& dialog) {
        listed.append(static_cast<CChargeupPlanResult&>(dialog).List()->GetItemCount());
        dialog.accept();
    };
    // Each records window takes one handler from the script, so the handler is queued again before
    // the second one opens.
    script.next(countRows);
    plans.OnCommand(CChargeupPlanList::AllRecords);
    MessageBoxScript boxes;
    boxes.answer(IDOK);
    // No plan is checked yet, so the command ends in the message and opens no records window;
    // nothing is added to listed.
    plans.OnCommand(CChargeupPlanList::PlanRecords);
    EXPECT_EQ(boxes.last().text, QStringLiteral("请先选择一条记录，再进行操作。"));
    ASSERT_EQ(plans.List()->GetItemData(0).toInt(), first);
    plans.List()->SetItemsChecked({0}, true);
    script.next(countRows);
    plans.OnCommand(CChargeupPlanList::PlanRecords);
    // Two plans with three vouchers give 6 rows, and the checked plan alone gives 3.
    EXPECT_EQ(listed, (QList<int>{6, 3}));
    plans.close();
}

// "直接记账并向我提示记账内容" was cut by the column's width of 140.
TEST_F(PlanWindowsTest, PlanListShowsEveryWayOfBookingWhole)
{
    // One plan for each way of booking, so that the longest label is among the rows measured.
    for (const int way : {0, 1, 2})
        addPlan(monthly(way, QStringLiteral("方式%1").arg(way)));
    CChargeupPlanList plans;
    plans.m_viewCommand = 32900;
    plans.show();
    CListWnd* list = plans.List();
    ASSERT_EQ(list->GetItemCount(), 3);
    const QFontMetrics metrics(list->RowFont());
    for (int row = 0; row < list->GetItemCount(); ++row) {
        // The text is measured in the list's own row font, with the inset added on both sides, so
        // the check follows a change of font or column width.
        const QString text = list->GetItemText(row, CChargeupPlanList::PlanKindColumn);
        EXPECT_LE(metrics.horizontalAdvance(text) + 2 * ListLayout::TextInset,
                  list->GetColumnWidth(CChargeupPlanList::PlanKindColumn))
            << text.toStdString();
    }
    saveScreenshot(&plans, QStringLiteral("fit-plan-list-way-column"));
    plans.close();
}

} // namespace
