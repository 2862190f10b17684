// The sample's plans and cards opened from the ledgers in the frame after logon.
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CChargeupPlan.h"
#include "bookkeeping/ui/CChargeupPlanList.h"
#include "bookkeeping/ui/CChargeupPlanResult.h"
#include "bookkeeping/ui/CCreditCardInput.h"
#include "bookkeeping/ui/CCreditCardList.h"
#include "bookkeeping/ui/CReBudgetInput.h"
#include "bookkeeping/ui/CCtrlWndAccountBudget.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/PlanRulePanel.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "shell/TestFrame.h"
#include "SampleBookFrame.h"
#include "support/TestDatabase.h"

#include <QLineEdit>

namespace {

// Works on the sample book in a whole frame, so commands reach the panels and dialogs in the same
// way as for a user who has logged on.
class LedgerPlansAndCardsTest : public SampleBookFrameTest
{
protected:
    // The book is opened with its fixed time before logging on, because logon deals with the plans
    // due by that time.
    void SetUp() override
    {
        openSample(QDateTime(QDate(2008, 9, 30), QTime(20, 0)), {1100, 700});
        logOn();
    }
    static QStringList column(CListWnd* list, int col)
    {
        QStringList out;
        for (int r = 0; r < list->GetItemCount(); ++r)
            out << list->GetItemText(r, col);
        return out;
    }

};

// Changes a plan through two nested dialogs and follows the change into the list and then into the
// database.
TEST_F(LedgerPlansAndCardsTest, TheIncomeAndExpenseLedgerEditsThePlans)
{
    frame.ExecuteCommand(32900);
    ASSERT_NE(qobject_cast<CCtrlWndAccountEasy*>(frame.CurrentPanel()), nullptr);
    DialogScript dialogs;
    // Takes dialogs by reference because the handler queues the next answer itself. The editor
    // opens inside EditRow, so its handler has to be queued before that call.
    dialogs.next([&](COwnDialog& dialog) {
        auto& list = static_cast<CChargeupPlanList&>(dialog);
        // The sample's plans due at logon (dated when the sample is built) follow these.
        EXPECT_EQ(column(list.List(), 0).mid(0, 3), (QStringList{"每月5日", "每月18日", "每年1月20日"}));
        EXPECT_EQ(list.List()->GetItemText(0, 6), QStringLiteral("张明")); // the sample's user 1
        EXPECT_EQ(list.List()->GetItemText(2, 2), QStringLiteral("停用"));
        dialogs.next([](COwnDialog& plan) {
            auto& editor = static_cast<CChargeupPlan&>(plan);
            EXPECT_EQ(editor.ContentField()->text(), QStringLiteral("<M>水电燃气费"));
            // Index 6 stands for the 6th here, unlike the bill day box of the card dialog, where
            // index 11 is the 12th.
            editor.RulePanel()->DayBox()->SetCurSel(6); // 6日
            editor.accept();
        });
        list.EditRow(0);
        // The plan list is still open at this point, so it must have refreshed its row when the
        // editor closed.
        EXPECT_EQ(list.List()->GetItemText(0, 0), QStringLiteral("每月6日"));
    });
    frame.ExecuteCommand(CCtrlWndAccountEasy::PlanListCommand);
    // The casts in the handlers are unchecked; the class names confirm that the expected dialogs
    // came up, and in this order.
    EXPECT_EQ(dialogs.ran(), (QStringList{"CChargeupPlanList", "CChargeupPlan"}));
    ChargeupPlan stored;
    ASSERT_TRUE(ReadChargeupPlan(1, &stored));
    EXPECT_EQ(stored.DDay, 6);
    // Saving the new day must not lose or double the plan's two lines.
    EXPECT_EQ(ReadPlanLines(1).size(), 2);
}

TEST_F(LedgerPlansAndCardsTest, TheCardLedgerEditsTheCards)
{
    frame.ExecuteCommand(32908);
    ASSERT_NE(qobject_cast<CCtrlWndAccountEasy*>(frame.CurrentPanel()), nullptr);
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& list = static_cast<CCreditCardList&>(dialog);
        EXPECT_EQ(column(list.List(), 0), (QStringList{"招商银行信用卡", "中信银行信用卡"}));
        EXPECT_EQ(column(list.List(), 2), (QStringList{"每月25日", "账单日期之后的第20天"}));
        EXPECT_EQ(column(list.List(), 3), (QStringList{"自动记账", "不自动记账"}));
        dialogs.next([](COwnDialog& card) {
            auto& input = static_cast<CCreditCardInput&>(card);
            // The box counts from 0, so index 11 is the 12th.
            input.BillDayBox()->SetCurSel(11); // 每月12日
            input.accept();
        });
        list.EditRow(1);
        EXPECT_EQ(list.List()->GetItemText(1, 1), QStringLiteral("每月12日"));
    });
    frame.ExecuteCommand(CCtrlWndAccountEasy::CardListCommand);
    EXPECT_EQ(dialogs.ran(), (QStringList{"CCreditCardList", "CCreditCardInput"}));
    // Read back from the stored card, to show that the edit went further than the list's text.
    EXPECT_EQ(ReadCreditCard(QStringLiteral("20202")).BillDate, 12);
}

TEST_F(LedgerPlansAndCardsTest, TheListDialogsTakeTheUsersColoursAndFont)
{
    // A scheme whose colours no list has of itself.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Person SET Color_Type = 3 WHERE Person_No = 1")));
    // The colour scheme is changed directly in the table, so the session is ended and started
    // again for the frame to take it up.
    frame.EndUserSession();
    frame.StartUserSession();
    const ThemeColors theme = frame.Theme();
    // Confirms that the scheme is in force. Otherwise the comparisons below could pass with
    // colours the lists have anyway.
    ASSERT_EQ(theme.color[ThemeColors::Main], 0xE6FFE1u);
    QStringList looked;
    DialogScript dialogs;
    // The name is noted before the checks, because a failed ASSERT leaves only this lambda and not
    // the test.
    auto checkList = [&](COwnDialog& dialog) {
        const QString name = QString::fromLatin1(dialog.metaObject()->className());
        looked << name;
        auto* list = dialog.findChild<CListWnd*>();
        ASSERT_NE(list, nullptr) << name.toStdString();
        EXPECT_EQ(list->GetBkColor(), theme.color[ThemeColors::Main]) << name.toStdString();
        EXPECT_EQ(list->GetHeaderColor(), theme.color[ThemeColors::MainCap]) << name.toStdString();
        EXPECT_EQ(list->GetScrollBarColor(), theme.color[ThemeColors::Scroll]) << name.toStdString();
        EXPECT_EQ(list->RowFont(), frame.UIFont()) << name.toStdString();
    };

    frame.ExecuteCommand(32900);
    dialogs.next([&](COwnDialog& dialog) {
        checkList(dialog);
        // The records dialog opens from within the plan list, so its check is queued while the
        // plan list is still open.
        dialogs.next(checkList); // the records of every plan
        static_cast<CChargeupPlanList&>(dialog).OnCommand(CChargeupPlanList::AllRecords);
    });
    frame.ExecuteCommand(CCtrlWndAccountEasy::PlanListCommand);
    frame.ExecuteCommand(32908);
    dialogs.next(checkList);
    frame.ExecuteCommand(CCtrlWndAccountEasy::CardListCommand);
    frame.ExecuteCommand(CCtrlWndAccountBudget::ExpenseView);
    ASSERT_NE(qobject_cast<CCtrlWndAccountBudget*>(frame.CurrentPanel()), nullptr);
    dialogs.next(checkList);
    frame.CurrentPanel()->OnCommand(CCtrlWndAccountBudget::Add);
    // A check that never ran would fail nothing by itself, so the recorded names prove that all
    // four dialogs were looked at.
    EXPECT_EQ(looked, (QStringList{"CChargeupPlanList", "CChargeupPlanResult", "CCreditCardList", "CReBudgetInput"}));
}

} // namespace
