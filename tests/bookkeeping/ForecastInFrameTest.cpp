// The household forecast and the budget dialog through the real frame on the sample book: the
// forecast keeps the income history whatever month an item starts in, the commands of the
// item list say what they do while the table shows, and the budget amounts refuse what is no
// number a budget can hold.
#include "SampleBookFrame.h"

#include "bookkeeping/BudgetPeriod.h"
#include "bookkeeping/BudgetStore.h"
#include "bookkeeping/HomeBudgetStore.h"
#include "bookkeeping/ui/CBudgetHomeInput.h"
#include "bookkeeping/ui/CCtrlWndAccountBudget.h"
#include "bookkeeping/ui/CReBudgetInput.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dates/CSelectDate.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/lists/CListWnd.h"
#include "controls/lists/CListWndEdit.h"
#include "foundation/text/StringTable.h"
#include "support/Screenshot.h"

#include <QLineEdit>
#include <QTest>

namespace {

class ForecastInFrameTest : public SampleBookFrameTest
{
protected:
    // The sample's entries fall in September 2008: it is the current month.
    void SetUp() override
    {
        openSample(QDateTime(QDate(2008, 9, 25), QTime(20, 0)), {1150, 680});
        logOn();
    }

    CCtrlWndAccountBudget* panel() const { return qobject_cast<CCtrlWndAccountBudget*>(frame.CurrentPanel()); }

    // 显示预算结果 up to the cut-off; the table's cells, row by row.
    QList<QStringList> forecast(const CDateTime& end)
    {
        DialogScript dialogs;
        dialogs.next([end](COwnDialog& d) {
            static_cast<CSelectDate&>(d).DateField()->SetDate(end);
            d.findChild<CButtonST*>(QStringLiteral("1"))->click();
        });
        frame.ExecuteCommand(CCtrlWndAccountBudget::Forecast);
        EXPECT_EQ(dialogs.ran(), QStringList{"CSelectDate"});
        CCtrlWndAccountBudget* shown = panel();
        if (!shown || !shown->IsForecastShown())
            return {};
        QList<QStringList> rows;
        for (int r = 0; r < shown->List()->GetItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < shown->List()->GetColumnCount(); ++c)
                cells << shown->List()->GetItemText(r, c);
            rows << cells;
        }
        return rows;
    }

    MessageBoxScript boxes;
};

// The income of the year before this month feeds "日常生活开支" (35 % of it). Moving only the
// rate item's start two years back, or adding an item that ended years ago, changes no figure.
TEST_F(ForecastInFrameTest, AnItemThatStartedLongAgoOrEndedKeepsTheIncomeHistory)
{
    // A salary of 12000 in June: the only income of the twelve months before September.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No, Checker_No, PlanID, DepositCode) "
        "VALUES (200806001, '2008-06-15', 2, 1, 0, 0, 0)")));
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "INSERT INTO Detail_Voucher (Voucher_No, Line_No, Content, Item_No, Cash, IsDebit) VALUES "
        "(200806001, 0, '六月工资', '501', 12000.00, 0), (200806001, 1, '六月工资', '10201', 12000.00, 1)")));
    frame.ExecuteCommand(CCtrlWndAccountBudget::PropertyView);
    const QList<QStringList> before = forecast(CDateTime(2009, 12, 1));
    ASSERT_EQ(before.size(), 1 + 16);
    ASSERT_EQ(before[1][0], QStringLiteral("2008-09-30"));
    EXPECT_EQ(before[1][2], QStringLiteral("4200.00")); // this month's expense: 35 % of the income
    saveScreenshot(&frame, QStringLiteral("forecast-sample-history"));

    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Home_Budget SET StartDate = '2006-09-01' WHERE Content = '物价上涨'")));
    EXPECT_EQ(forecast(CDateTime(2009, 12, 1)), before);

    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Home_Budget SET StartDate = NULL WHERE Content = '物价上涨'")));
    HomeBudgetItem ended;
    ended.Content = QStringLiteral("旧房贷");
    ended.TypeID = HomeBudgetType::Expense;
    ended.CashFrequency = HomeBudgetFrequency::Monthly;
    ended.Cash = 800;
    ended.StartDate = CDateTime(2003, 1, 1);
    ended.EndDate = CDateTime(2005, 12, 31);
    ASSERT_GT(HomeBudgetStore::Insert(ended), 0);
    EXPECT_EQ(forecast(CDateTime(2009, 12, 1)), before);
}

// While the table shows, 新增 adds an item and shows the table computed with it; 更改 and
// 删除 say that the table's rows are no items and change nothing.
TEST_F(ForecastInFrameTest, TheItemCommandsSayWhatTheyDoWhileTheTableShows)
{
    frame.ExecuteCommand(CCtrlWndAccountBudget::PropertyView);
    const QList<QStringList> before = forecast(CDateTime(2009, 12, 1));
    ASSERT_FALSE(before.isEmpty());
    const int items = int(HomeBudgetStore::LoadAll().size());

    DialogScript dialogs;
    dialogs.next([](COwnDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("1151"))->setText(QStringLiteral("兼职"));
        d.findChild<CComboEx*>(QStringLiteral("1182"))->SetCurSel(0);
        d.findChild<CComboEx*>(QStringLiteral("1184"))->SetCurSel(0);
        d.findChild<CNumberEdit*>(QStringLiteral("1073"))->SetValue(1000, 2);
        for (const char* button : {"1243", "1244"})
            d.findChild<CButtonST*>(QString::fromLatin1(button))->click(); // no dates
        d.findChild<CNumberEdit*>(QStringLiteral("1228"))->SetValue(0, 2);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(CCtrlWndAccountBudget::Add);
    EXPECT_EQ(dialogs.ran(), QStringList{"CBudgetHomeInput"});
    ASSERT_TRUE(panel()->IsForecastShown());
    EXPECT_EQ(HomeBudgetStore::LoadAll().size(), items + 1);
    // The income column of the first month grew by the new item's 1000.
    EXPECT_NEAR(panel()->List()->GetItemText(1, 1).toDouble(), before[1][1].toDouble() + 1000, 0.005);

    for (const int command : {int(CCtrlWndAccountBudget::ChangeChecked), int(CCtrlWndAccountBudget::DeleteChecked)}) {
        panel()->List()->SetItemsChecked({1}, true);
        boxes.answer(IDOK);
        frame.ExecuteCommand(command);
        EXPECT_EQ(boxes.last().text, LoadStringText(45353)) << command;
        EXPECT_FALSE(frame.QueryCommandState(CCtrlWndAccountBudget::ChangeRow).enabled);
    }
    EXPECT_EQ(HomeBudgetStore::LoadAll().size(), items + 1);
    EXPECT_TRUE(panel()->IsForecastShown());
    EXPECT_EQ(dialogs.unanswered(), 0);
}

struct TypedAmount
{
    const char* name;
    const char* text;
};

class BudgetAmountInFrameTest : public ForecastInFrameTest, public testing::WithParamInterface<TypedAmount>
{
};

// What is typed into a budget amount cell: refused with 162 as it is typed, the cell still in
// its editor; a number then goes in and is stored.
TEST_P(BudgetAmountInFrameTest, IsRefusedAsTypedWithTheAmountRule)
{
    frame.ExecuteCommand(CCtrlWndAccountBudget::IncomeView);
    ASSERT_NE(panel(), nullptr);
    int firstItemRowAmount = -1;
    QString firstItem;
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CReBudgetInput&>(d);
        dialog.findChild<CComboEx*>(QStringLiteral("1102"))->SetCurSel(2); // a year
        CListWnd* items = dialog.ItemList();
        firstItem = items->GetItemData(0);
        QRect amount;
        items->GetCellRect(0, 1, &amount);
        QTest::mouseClick(items, Qt::LeftButton, {}, amount.center() + items->bodyRect().topLeft());
        ASSERT_TRUE(items->IsEditing());
        items->GetEditControl()->setText(QString::fromLatin1(GetParam().text));
        boxes.answer(IDOK);
        QTest::keyClick(items->GetEditControl(), Qt::Key_Return);
        EXPECT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.last().text, LoadStringText(162));
        EXPECT_TRUE(items->IsEditing());
        items->GetEditControl()->setText(QStringLiteral("1000"));
        QTest::keyClick(items->GetEditControl(), Qt::Key_Return);
        firstItemRowAmount = int(items->GetItemText(0, 1).toDouble());
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(CCtrlWndAccountBudget::Add);
    EXPECT_EQ(dialogs.ran(), QStringList{"CReBudgetInput"});
    EXPECT_EQ(firstItemRowAmount, 1000);
    const BudgetFigures stored = BudgetStore::LoadPeriod(BudgetSide::Income, 200861);
    EXPECT_DOUBLE_EQ(stored.items.value(firstItem), 1000.0);
    EXPECT_EQ(boxes.shown().size(), 1);
}

const TypedAmount typedAmounts[] = {
    {"Inf", "inf"}, {"Infinity", "Infinity"}, {"PlusInf", "+inf"}, {"NaN", "nan"}, {"Negative", "-5"},
};
INSTANTIATE_TEST_SUITE_P(Texts, BudgetAmountInFrameTest, testing::ValuesIn(typedAmounts),
                         [](const testing::TestParamInfo<TypedAmount>& info) { return std::string(info.param.name); });

} // namespace
