// Plans changed between their runs on the sample book: a new rule, a plan switched on, plans
// changed while the confirmation waits, and the confirmation's own change of an entry.
#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/CExecuteCP.h"
#include "bookkeeping/PlanStore.h"
#include "bookkeeping/ui/BookkeepingPlanExecutor.h"
#include "bookkeeping/ui/CChargeupPlan.h"
#include "bookkeeping/ui/CChargeupPlanConfirm.h"
#include "bookkeeping/ui/CChargeupPlanList.h"
#include "bookkeeping/ui/CChargeupPlanWnd.h"
#include "bookkeeping/ui/PlanRulePanel.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "SampleBookFrame.h"
#include "support/Eventually.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

class PlanChangesInFrameTest : public SampleBookFrameTest
{
protected:
    void SetUp() override { openSample(QDateTime(QDate(2008, 5, 21), QTime(10, 0)), {1000, 760}); }

    // A monthly rent of 张明 on the 15th, searched on from `last`.
    static int addRent(int state, const QString& last)
    {
        if (!ExecuteSql(QStringLiteral("INSERT INTO Chargeup_Plan (YYear, MMonth, DDay, Week, Chargeup_Type, State, "
                                       "Last_Chargeup, Input_Type, DepositCode, Person_No) VALUES "
                                       "(0, 0, 15, 0, 0, %1, '%2', 3, 0, 1)")
                            .arg(state)
                            .arg(last)))
            return 0;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT MAX(PlanID) AS id FROM Chargeup_Plan"));
        const int id = int(rs.GetLong("id"));
        ExecuteSql(QStringLiteral("INSERT INTO Detail_Plan (PlanID, Line_No, Content, Cash, Item_No, IsDebit) VALUES "
                                  "(%1, 0, '房租', 1800, '50404', 1), (%1, 1, '房租', 1800, '10201', 0)")
                       .arg(id));
        return id;
    }
    static QStringList bookedDays(int planId)
    {
        QStringList days;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Input_Time FROM Voucher WHERE PlanID = %1 ORDER BY Input_Time").arg(planId));
        for (; !rs.IsEOF(); rs.MoveNext())
            days.append(rs.GetDate("Input_Time").ToIsoDate());
        return days;
    }
    static void runPlansAt(const QDate& day)
    {
        Clock::setNowForTesting(QDateTime(day, QTime(10, 0)));
        CExecuteCP(1, nullptr).ExecutePlans();
    }
    // Changes the plan in the real plan list and plan dialog; `change` works on the dialog.
    static void changeInPlanList(int planId, const std::function<void(CChargeupPlan&)>& change)
    {
        CChargeupPlanList list;
        list.m_viewCommand = AccountCommand::IncomeExpense;
        list.m_personNo = 1;
        list.m_editor = RunPlanDialog;
        list.show();
        int row = -1;
        for (int r = 0; r < list.List()->GetItemCount(); ++r) {
            if (list.List()->GetItemData(r) == QString::number(planId))
                row = r;
        }
        ASSERT_GE(row, 0);
        DialogScript dialogs;
        dialogs.next([&](COwnDialog& dialog) {
            auto& plan = static_cast<CChargeupPlan&>(dialog);
            change(plan);
            plan.OkButton()->click();
        });
        list.EditRow(row);
        EXPECT_EQ(dialogs.ran(), QStringList{"CChargeupPlan"});
    }
    static QRadioButton* stateRadio(CChargeupPlan& plan, const QString& text)
    {
        for (QRadioButton* radio : plan.RulePanel()->findChildren<QRadioButton*>()) {
            if (radio->text() == text)
                return radio;
        }
        return nullptr;
    }
};

// Moving the rent from the 15th to the 10th after the May rent: 10 June is the next one.
TEST_F(PlanChangesInFrameTest, ANewRuleBooksItsFirstDayAfterTheLastOneBooked)
{
    const int rent = addRent(0, QStringLiteral("2008-05-01"));
    runPlansAt(QDate(2008, 5, 16));
    ASSERT_EQ(bookedDays(rent), QStringList{"2008-05-15"});

    Clock::setNowForTesting(QDateTime(QDate(2008, 5, 21), QTime(10, 0)));
    changeInPlanList(rent, [](CChargeupPlan& plan) { plan.RulePanel()->DayBox()->SetCurSel(10); });
    runPlansAt(QDate(2008, 6, 11));
    EXPECT_EQ(bookedDays(rent), (QStringList{"2008-05-15", "2008-06-10"}));
    runPlansAt(QDate(2008, 7, 11));
    EXPECT_EQ(bookedDays(rent), (QStringList{"2008-05-15", "2008-06-10", "2008-07-10"}));
}

// Switched on after months off, by the plan's own dialog or by the list: the months it was off
// stay unbooked; the next rent is the first after today.
TEST_F(PlanChangesInFrameTest, APlanSwitchedOnBooksNothingOfTheMonthsItWasOff)
{
    for (const bool byDialog : {true, false}) {
        SCOPED_TRACE(byDialog ? "dialog" : "list");
        const int rent = addRent(1, QStringLiteral("2008-01-15"));
        Clock::setNowForTesting(QDateTime(QDate(2008, 5, 21), QTime(10, 0)));
        if (byDialog) {
            changeInPlanList(rent, [this](CChargeupPlan& plan) {
                QRadioButton* on = stateRadio(plan, QStringLiteral("启用"));
                ASSERT_NE(on, nullptr);
                on->click();
            });
        } else {
            ASSERT_TRUE(PlanStore::SetPlanState(rent, 0, QDate(2008, 5, 21)));
        }
        runPlansAt(QDate(2008, 5, 22));
        EXPECT_TRUE(bookedDays(rent).isEmpty());
        runPlansAt(QDate(2008, 6, 16));
        EXPECT_EQ(bookedDays(rent), QStringList{"2008-06-15"});
        ASSERT_TRUE(PlanStore::DeletePlan(rent));
    }
}

// A changed plan deleted meanwhile: the dialog says so, keeps its input and stays open.
TEST_F(PlanChangesInFrameTest, OkOfAPlanDeletedMeanwhileKeepsTheDialogOpen)
{
    const int rent = addRent(0, QStringLiteral("2008-05-01"));
    MessageBoxScript boxes;
    changeInPlanList(rent, [&](CChargeupPlan& plan) {
        plan.ContentField()->setText(QStringLiteral("新房租"));
        ASSERT_TRUE(PlanStore::DeletePlan(rent));
        plan.OkButton()->click();
        EXPECT_TRUE(plan.isVisible());
        EXPECT_EQ(plan.ContentField()->text(), QStringLiteral("新房租"));
        EXPECT_EQ(boxes.last().text, QStringLiteral("这个预约记账已被删除，无法保存。"));
        plan.reject();
    });
}

// Switching on a plan that another window deleted: the list says so and drops its row.
TEST_F(PlanChangesInFrameTest, SwitchingAPlanDeletedElsewhereSaysSo)
{
    const int rent = addRent(1, QStringLiteral("2008-05-01"));
    CChargeupPlanList list;
    list.m_viewCommand = AccountCommand::IncomeExpense;
    list.m_personNo = 1;
    list.show();
    int row = -1;
    for (int r = 0; r < list.List()->GetItemCount(); ++r) {
        if (list.List()->GetItemData(r) == QString::number(rent))
            row = r;
    }
    ASSERT_GE(row, 0);
    const int rows = list.List()->GetItemCount();
    ASSERT_TRUE(PlanStore::DeletePlan(rent));
    MessageBoxScript boxes;
    list.List()->SetItemsChecked({row}, true);
    list.OnCommand(CChargeupPlanList::SwitchOn);
    EXPECT_EQ(boxes.last().text, QStringLiteral("这个预约记账已被删除。"));
    EXPECT_EQ(list.List()->GetItemCount(), rows - 1);
}

class PlanConfirmationWaitsTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        openSample(QDateTime(QDate(2008, 9, 30), QTime(20, 0)), {1000, 760});
        logOn();
    }
    static int planOf(const QString& content)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT PlanID FROM Detail_Plan WHERE Line_No = 0 AND Content = '%1'").arg(content));
        return rs.IsEOF() ? 0 : int(rs.GetLong("PlanID"));
    }
    static QList<double> bookedAmounts(int planId)
    {
        QList<double> amounts;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT B.Cash FROM Voucher A JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No "
                               "WHERE A.PlanID = %1 AND B.Line_No = 0")
                    .arg(planId));
        for (; !rs.IsEOF(); rs.MoveNext())
            amounts.append(rs.GetDouble("Cash"));
        return amounts;
    }
};

// While the confirmation waits the fee plan is deleted, the market switched off and the rent
// raised: the run books the rent as it now stands and nothing of the other two.
TEST_F(PlanConfirmationWaitsTest, PlansChangedWhileTheConfirmationWaitsAreBookedAsTheyNowStand)
{
    CChargeupPlanConfirm* confirm = waitForWindow(QStringLiteral("预约记账确认"));
    ASSERT_NE(confirm, nullptr);
    const int fee = planOf(QStringLiteral("<Y><M>物业费"));
    const int market = planOf(QStringLiteral("<W>买菜"));
    const int rent = planOf(QStringLiteral("<Y><M>房租"));
    ASSERT_TRUE(fee && market && rent);
    ASSERT_TRUE(PlanStore::DeletePlan(fee));
    ASSERT_TRUE(PlanStore::SetPlanState(market, 1, QDate(2008, 9, 30)));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Detail_Plan SET Cash = 1900 WHERE PlanID = %1").arg(rent)));

    confirm->OkButton()->click();
    ASSERT_EVENTUALLY(!bookedAmounts(rent).isEmpty());
    for (double amount : bookedAmounts(rent))
        EXPECT_DOUBLE_EQ(amount, 1900.0);
    EXPECT_TRUE(bookedAmounts(fee).isEmpty());
    EXPECT_TRUE(bookedAmounts(market).isEmpty());
}

// 修改账单 of the confirmation (a window without owner) runs the plan dialog as the session's user.
TEST_F(PlanConfirmationWaitsTest, TheConfirmationsChangeRunsAsTheLoggedOnUser)
{
    CChargeupPlanConfirm* confirm = waitForWindow(QStringLiteral("预约记账确认"));
    ASSERT_NE(confirm, nullptr);
    DialogScript dialogs;
    int user = -1;
    dialogs.next([&](COwnDialog& dialog) {
        user = static_cast<CChargeupPlan&>(dialog).User();
        dialog.reject();
    });
    confirm->Window()->OnRowCommand(CChargeupPlanWnd::FirstButtonId);
    EXPECT_EQ(dialogs.ran(), QStringList{"CChargeupPlan"});
    EXPECT_EQ(user, 1);
}

} // namespace
