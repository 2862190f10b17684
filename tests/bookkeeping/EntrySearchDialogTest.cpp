/*
 * Drives the entry search dialog through its widgets and checks what it hands back to its caller
 * and to the ledger panel. DoModal does not return until the dialog closes, so a test first queues
 * a function in a DialogScript; it runs on the open dialog, ticks boxes, fills fields and ends
 * with OK or Cancel. MessageBoxScript records the messages shown on the way. The fixture fixes the
 * clock and puts two expenses in the book, and these decide what a search finds.
 */
#include "BookDatabase.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/CSelectChargeup.h"
#include "bookkeeping/ui/LedgerCommands.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/calendar/Clock.h"
#include "shell/CommandRouter.h"
#include "support/Screenshot.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using namespace AccountCommand;

// The search dialog over a small book, with today on 10 February 2024.
class EntrySearchDialogTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        // The dialog takes its default days from the clock, so this comes before any dialog is
        // made.
        Clock::setNowForTesting(QDateTime(QDate(2024, 2, 10), QTime(9, 0)));
        addItemOfEveryType();
        // Drops what was cached earlier, so that lookups see the items just added.
        ClearItemCache();
        meal = addVoucher(CDateTime(2024, 2, 2), 3, QStringLiteral("聚餐"), QStringLiteral("20101"), QStringLiteral("301"), 35.5);
        addVoucher(CDateTime(2023, 12, 9), 3, QStringLiteral("电费"), QStringLiteral("20101"), QStringLiteral("301"), 152.6);
    }
    void TearDown() override
    {
        // Undone in reverse order, the book last. Cache and clock are shared beyond the fixture
        // and would carry over into the next test.
        ClearItemCache();
        Clock::setNowForTesting(QDateTime());
        BookDatabaseTest::TearDown();
    }

    // Finds a control by its id, which is also its object name. OK is 1 and Cancel 2. The check
    // boxes are 1068 for the text, 1071 for the days and 1070 for the amount; the radio buttons
    // 1035 to 1038 stand for equal, greater, less and between.
    template <typename T>
    static T* child(COwnDialog& dialog, int id)
    {
        // findChild also checks the class, so T has to be the widget's class or a base of it.
        // QWidget will do where just the state or the place matters.
        T* widget = dialog.findChild<T*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    // Goes through the button, so the dialog's own handlers run. Qt ignores click() on a disabled
    // button.
    static void click(COwnDialog& dialog, int id) { child<QAbstractButton>(dialog, id)->click(); }

    int meal = 0;
    MessageBoxScript boxes;
};

TEST_F(EntrySearchDialogTest, TheFieldsEnableByTheirCheckBoxesAndBetweenShowsTheSecondAmount)
{
    SearchCriteria criteria;
    CSelectChargeup dialog(IncomeExpense, &criteria);
    DialogScript script;
    script.next([&](COwnDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("记账数据查找"));
        // The description alone at first; the days of this month, both amounts 0.00.
        EXPECT_TRUE(child<QCheckBox>(d, 1068)->isChecked());
        EXPECT_TRUE(child<QLineEdit>(d, 1151)->isEnabled());
        EXPECT_EQ(CharacterLimit(child<QLineEdit>(d, 1151)), 50);
        for (int id : {1169, 1172, 1035, 1036, 1037, 1038, 1073, 1074})
            EXPECT_FALSE(child<QWidget>(d, id)->isEnabled()) << id;
        EXPECT_EQ(child<CDateEditEx>(d, 1169)->GetText(), QStringLiteral("2024-02-01"));
        EXPECT_EQ(child<CDateEditEx>(d, 1172)->GetText(), QStringLiteral("2024-02-10"));
        EXPECT_EQ(child<CNumberEdit>(d, 1073)->text(), QStringLiteral("0.00"));
        EXPECT_TRUE(child<QRadioButton>(d, 1035)->isChecked());
        EXPECT_FALSE(child<QWidget>(d, 1074)->isVisible());
        EXPECT_FALSE(child<QLabel>(d, 1156)->isVisible());

        click(d, 1068);
        EXPECT_FALSE(child<QLineEdit>(d, 1151)->isEnabled());
        click(d, 1071);
        for (int id : {1169, 1172})
            EXPECT_TRUE(child<QWidget>(d, id)->isEnabled()) << id;
        click(d, 1070);
        // 1074 is left out because it stays hidden until "between" is chosen.
        for (int id : {1035, 1036, 1037, 1038, 1073})
            EXPECT_TRUE(child<QWidget>(d, id)->isEnabled()) << id;

        // "Between": the second amount shows, the group and the buttons make room for it.
        const int height = d.height();
        // Measured before the dialog grows, both to check the shift and to check later that the
        // old layout returns exactly.
        const int okTop = child<QWidget>(d, 1)->y();
        const int width = d.width();
        click(d, 1038);
        EXPECT_TRUE(child<QWidget>(d, 1074)->isVisible());
        EXPECT_TRUE(child<QLabel>(d, 1156)->isVisible());
        EXPECT_EQ(child<QLabel>(d, 1155)->text(), QStringLiteral("金额大于"));
        EXPECT_EQ(child<QLabel>(d, 1156)->text(), QStringLiteral("金额小于"));
        EXPECT_GT(d.height(), height);
        EXPECT_EQ(d.width(), width);
        // The OK button moves down by just what the dialog gains in height, so the margin below it
        // stays the same.
        EXPECT_EQ(child<QWidget>(d, 1)->y() - okTop, d.height() - height);
        EXPECT_GT(child<QWidget>(d, 1)->y(), child<QWidget>(d, 1074)->geometry().bottom());
        // The group box has to grow too, or the second amount would stick out of its frame.
        EXPECT_GT(child<QWidget>(d, 1143)->geometry().bottom(), child<QWidget>(d, 1074)->geometry().bottom());
        // Fills the dialog for the screenshot. The bill of 152.60 would fit between 100 and 200,
        // but no search runs, as the dialog is cancelled at the end.
        child<QLineEdit>(d, 1151)->setText(QStringLiteral("电费"));
        click(d, 1068);
        child<CNumberEdit>(d, 1073)->SetValue(100.0, 2);
        child<CNumberEdit>(d, 1074)->SetValue(200.0, 2);
        saveScreenshot(&d, QStringLiteral("entry-search-dialog"));

        // "Less" needs one amount, so the dialog must shrink back to the height and button
        // position measured above.
        click(d, 1037);
        EXPECT_EQ(child<QLabel>(d, 1155)->text(), QStringLiteral("金额小于"));
        EXPECT_FALSE(child<QWidget>(d, 1074)->isVisible());
        EXPECT_EQ(d.height(), height);
        EXPECT_EQ(child<QWidget>(d, 1)->y(), okTop);
        click(d, 1036);
        EXPECT_EQ(child<QLabel>(d, 1155)->text(), QStringLiteral("金额大于"));
        click(d, 2);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Cancel leaves the caller's criteria as they were.
    EXPECT_EQ(criteria, SearchCriteria());
}

TEST_F(EntrySearchDialogTest, AnEmptyTextAndAnAmountThatFindsNothingKeepTheDialogOpen)
{
    const QStringList before = book();
    SearchCriteria criteria;
    CSelectChargeup dialog(IncomeExpense, &criteria);
    DialogScript script;
    script.next([&](COwnDialog& d) {
        // The text box is ticked from the start, so pressing OK at once asks for an empty text.
        click(d, 1);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("请输入记帐说明中包含的字符串。"));
        EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.result(), 0);

        // An amount that no entry has: 687, still open with its input.
        child<QLineEdit>(d, 1151)->setText(QStringLiteral("聚餐"));
        click(d, 1070);
        // One cent above the meal's 35.50. The text alone would match, so the refusal shows that
        // both conditions have to hold.
        child<CNumberEdit>(d, 1073)->SetValue(35.51, 2);
        click(d, 1);
        ASSERT_EQ(boxes.shown().size(), 2);
        EXPECT_EQ(boxes.last().text, QStringLiteral("没有查找到满足条件的记录。"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(child<QLineEdit>(d, 1151)->text(), QStringLiteral("聚餐"));

        // Correcting the amount is enough, since the text was kept.
        child<CNumberEdit>(d, 1073)->SetValue(35.5, 2);
        click(d, 1);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // No third message: the OK that succeeds is silent.
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(criteria.view, IncomeExpense);
    EXPECT_TRUE(criteria.useContent);
    EXPECT_EQ(criteria.content, QStringLiteral("聚餐"));
    // The day fields hold their defaults but stay out of the search, as their box was not ticked.
    EXPECT_FALSE(criteria.useTime);
    EXPECT_TRUE(criteria.useAmount);
    EXPECT_EQ(criteria.comparison, AmountEqual);
    EXPECT_DOUBLE_EQ(criteria.amount1, 35.5);
    EXPECT_EQ(criteria.description, QStringLiteral("记账说明中包含“聚餐”，金额等于35.50"));
    // The dialog only reads.
    EXPECT_EQ(book(), before);
}

// Unlike an amount, a range of days that finds nothing is not refused: the dialog closes without a
// message and the panel shows an empty list.
TEST_F(EntrySearchDialogTest, ADateSearchClosesWithoutAMatchAndTheLedgerShowsItsResult)
{
    QWidget host;
    auto* panel = new CCtrlWndAccountEasy;
    panel->Create(0, 0, 600, 400, &host);
    ASSERT_TRUE(panel->SetView(IncomeExpense, false));
    CommandState state;
    ASSERT_TRUE(panel->OnUpdateCommand(LedgerCommands::SearchCommand, state));
    EXPECT_TRUE(state.enabled);

    DialogScript script;
    script.next([&](COwnDialog& d) {
        click(d, 1068);
        click(d, 1071);
        // January 2020 lies before both vouchers, the older of which is from December 2023.
        child<CDateEditEx>(d, 1169)->SetDate(CDateTime(2020, 1, 1));
        child<CDateEditEx>(d, 1172)->SetDate(CDateTime(2020, 1, 31));
        click(d, 1);
    });
    ASSERT_TRUE(panel->OnCommand(LedgerCommands::SearchCommand));
    EXPECT_EQ(script.ran(), QStringList{"CSelectChargeup"});
    EXPECT_TRUE(boxes.shown().isEmpty());
    ASSERT_TRUE(panel->IsSearchView());
    // The panel now shows the result, so it has to remember the view the search came from; the
    // next search starts from that view.
    EXPECT_EQ(panel->SearchOrigin(), IncomeExpense);
    EXPECT_EQ(panel->List()->GetItemCount(), 0);
    EXPECT_EQ(panel->Criteria().description, QStringLiteral("时间从2020-01-01到2020-01-31"));
    // The criteria and the number of entries found hang below this item as its children 1 and 2.
    PaneItem* info = panel->FindItem(nullptr, CCtrlWndAccountEasy::RangePosition);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(panel->FindItem(info, 1)->text, QStringLiteral("查找条件：时间从2020-01-01到2020-01-31"));
    EXPECT_EQ(panel->FindItem(info, 2)->text, QStringLiteral("查找结果：0笔记账数据"));
    EXPECT_EQ(panel->GetCommandTitle(SearchResult), QStringLiteral("记账结果查找 - 时间从2020-01-01到2020-01-31"));

    // A second search from the result searches the same entry view.
    script.next([&](COwnDialog& d) {
        child<QLineEdit>(d, 1151)->setText(QStringLiteral("聚餐"));
        click(d, 1);
    });
    ASSERT_TRUE(panel->OnCommand(LedgerCommands::SearchCommand));
    EXPECT_EQ(panel->SearchOrigin(), IncomeExpense);
    // One row also shows that the days of the first search are off again: together with January
    // 2020 this text would find nothing.
    ASSERT_EQ(panel->List()->GetItemCount(), 1);
    EXPECT_EQ(panel->List()->GetItemData(0), QString::number(meal));
    // Deleted while its host still exists; host is a local and goes at the end of the scope.
    delete panel;
}

} // namespace
