// The budget panel and its dialogs offscreen: actual rows and red cells, deleting and moving
// budgets, the budget dialog's checks, the forecast item dialog, and the forecast table.
#include "BookDatabase.h"

#include "bookkeeping/BudgetPeriod.h"
#include "bookkeeping/BudgetStore.h"
#include "bookkeeping/EntryTypes.h"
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
#include "controls/lists/CListWndEdit.h"
#include "foundation/db/DBPack.h"
#include "foundation/text/StringTable.h"
#include "support/Screenshot.h"
#include "support/TestFolders.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QSpinBox>

namespace {

// Fixture with a panel on a host window and one item of each type in the chart. The message box
// script is a member, so answers can be queued at any point of a test, but they must be queued
// before the action that shows the box.
class BudgetPanelTest : public BookDatabaseTest
{
protected:
    // The chart is filled before the panel exists, because the budget list has one column for each
    // item of the side it shows.
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
        host.resize(1000, 460);
        panel = new CCtrlWndAccountBudget;
        panel->Create(0, 0, 200, 460, &host);
        host.show();
    }
    void TearDown() override
    {
        // The panel goes while the database is still open. Deleting a child widget also takes it
        // off its parent, so the host does not delete it a second time.
        delete panel;
        BookDatabaseTest::TearDown();
    }
    void open(int view)
    {
        ASSERT_TRUE(panel->OpenView(view, false));
        panel->List()->setGeometry(205, 0, 790, 460);
        panel->setGeometry(0, 0, 200, 460);
    }
    // Reads the period key stored with each row: year * 100 plus the month, 50 plus the quarter,
    // or 61 for the whole year. 200803 is March 2008, 200852 its second quarter. The actual row of
    // a period carries the same key negated.
    QList<int> keys() const
    {
        QList<int> out;
        for (int r = 0; r < panel->List()->GetItemCount(); ++r)
            out.append(panel->List()->GetItemDataInt(r));
        return out;
    }
    QStringList row(int r) const
    {
        QStringList out;
        for (int c = 0; c < panel->List()->GetColumnCount(); ++c)
            out.append(panel->List()->GetItemText(r, c));
        return out;
    }
    bool red(int r, int c) const
    {
        const ListCellStyle* style = panel->BudgetCellColour(r, c);
        // The colour is held as 0xBBGGRR, so 0x0000FF is red and not blue. A cell without a style
        // of its own counts as not red.
        return style && style->text == 0x0000FF;
    }
    // Clears the old ticks first, so the command works on exactly the rows given and not on those
    // left from an earlier call.
    void command(int id, const QList<int>& checked)
    {
        panel->List()->SetAllChecked(false);
        panel->List()->SetItemsChecked(checked, true);
        panel->OnCommand(id);
    }
    FixedClock clock{QDateTime(QDate(2008, 9, 20), QTime(10, 0))};
    QWidget host;
    CCtrlWndAccountBudget* panel = nullptr;
    MessageBoxScript boxes;
};

TEST_F(BudgetPanelTest, ActualRowsFollowTheirBudgetsAndMarkWhatMissesThem)
{
    // Saved from the highest key down, while the list is expected from the lowest up, so the order
    // of the rows cannot come from the order of saving.
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200861, {{"20102", 1000}}));
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200852, {{"20101", 300}}));
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200804, {{"20101", 80}}));
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200803, {{"20101", 100}, {"20102", 50}}));
    addVoucher(CDateTime(2008, 3, 10), EntryType::Expense, QStringLiteral("饭"), QStringLiteral("20101"),
               QStringLiteral("301"), 130);
    addVoucher(CDateTime(2008, 5, 10), EntryType::Expense, QStringLiteral("衣"), QStringLiteral("20102"),
               QStringLiteral("301"), 40);

    open(CCtrlWndAccountBudget::ExpenseView);
    EXPECT_EQ(keys(), QList<int>({200803, 200804, 200852, 200861}));
    EXPECT_EQ(row(0), QStringList({"月份预算", "2008年03月", "150.00", "100.00", "50.00"}));
    EXPECT_EQ(row(2), QStringList({"季度预算", "2008年第2季度", "300.00", "300.00", ""}));

    panel->ToggleActual();
    EXPECT_TRUE(panel->FindItem(panel->FindItem(nullptr, 2), 2)->checked);
    ASSERT_EQ(keys(), QList<int>({200803, -200803, 200804, -200804, 200852, -200852, 200861, -200861}));
    EXPECT_EQ(row(1), QStringList({"实际数据", "2008年03月", "130.00", "130.00", ""}));
    EXPECT_EQ(row(3), QStringList({"实际数据", "2008年04月", "0.00", "", ""}));
    // The second quarter takes in the 40 of May but not the 130 of March; the year takes both,
    // which gives the 170 of row 7.
    EXPECT_EQ(row(5), QStringList({"实际数据", "2008年第2季度", "40.00", "", "40.00"}));
    EXPECT_EQ(row(7)[2], QStringLiteral("170.00"));
    EXPECT_EQ(panel->List()->model().row(1)->back, CCtrlWndAccountBudget::ActualRowColor);
    EXPECT_TRUE(red(1, 3));   // 130 spent on a budget of 100
    EXPECT_FALSE(red(1, 2));  // the total stayed within 150
    EXPECT_FALSE(red(5, 4));  // no budget for the item in the quarter
    EXPECT_FALSE(red(0, 3));  // budget rows are never marked
    saveScreenshot(&host, QStringLiteral("budget-expense-list-with-actual-rows"));

    // An actual row is refused once; the April budget goes with its actual row.
    boxes.answer(IDYES);
    boxes.answer(IDOK);
    // Row 1 is the actual row of March, ticked without its budget row, so March stays. Rows 2 and
    // 3 are the April pair and go together. The first answer lets the deletion go ahead, the
    // second closes the refusal.
    command(CCtrlWndAccountBudget::DeleteChecked, {1, 2, 3});
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].text, LoadStringText(164));
    EXPECT_EQ(keys(), QList<int>({200803, -200803, 200852, -200852, 200861, -200861}));
    EXPECT_FALSE(BudgetStore::Exists(BudgetSide::Expense, 200804));

    panel->ToggleActual();
    EXPECT_EQ(keys(), QList<int>({200803, 200852, 200861}));
}

TEST_F(BudgetPanelTest, WithoutEntriesEveryBudgetRowGetsAnActualRowOfZero)
{
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Income, 0, 200809, {{"10101", 5000}}));
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Income, 0, 200853, {{"10102", 900}}));
    open(CCtrlWndAccountBudget::IncomeView);
    panel->ToggleActual();
    EXPECT_EQ(keys(), QList<int>({200809, -200809, 200853, -200853}));
    EXPECT_EQ(row(3), QStringList({"实际数据", "2008年第3季度", "0.00", "", "", ""}));
    // 0 is below the budget of 5000, yet a month without bookings stays unmarked; compare the 4000
    // below, which is marked.
    EXPECT_FALSE(red(1, 3)); // nothing booked is not marked

    // An income below its budget is marked.
    addVoucher(CDateTime(2008, 9, 5), EntryType::Income, QStringLiteral("工资"), QStringLiteral("301"),
               QStringLiteral("10101"), 4000);
    // The voucher was saved behind the panel's back, so the actual rows have to be brought up to
    // date by hand. The key given is that of the budget, not the negated one.
    panel->RefreshPeriodOf(200809);
    EXPECT_EQ(row(1)[3], QStringLiteral("4000.00"));
    EXPECT_TRUE(red(1, 3));
}

TEST_F(BudgetPanelTest, ChangingMarchIntoAnExistingAprilReplacesIt)
{
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200803, {{"20101", 100}}));
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200804, {{"20101", 80}, {"20102", 20}}));
    open(CCtrlWndAccountBudget::ExpenseView);
    panel->ToggleActual();

    DialogScript dialogs;
    // Queued before the command, because the command opens a modal dialog and does not return
    // until it is closed. Controls are found by object name, which here is a number.
    dialogs.next([](COwnDialog& d) {
        auto& dialog = static_cast<CReBudgetInput&>(d);
        // The March budget is loaded, and changing it hides "保存新增".
        EXPECT_EQ(dialog.ItemList()->GetItemText(0, 1), QStringLiteral("100.00"));
        EXPECT_TRUE(dialog.findChild<CButtonST*>(QStringLiteral("787"))->isHidden());
        dialog.findChild<CDateEditEx*>(QStringLiteral("1171"))->SetDate(CDateTime(2008, 4, 1));
        dialog.ItemList()->SetItemText(1, 1, QStringLiteral("33"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    boxes.answer(IDYES);
    command(CCtrlWndAccountBudget::ChangeChecked, {1}); // the actual row stands for its budget
    EXPECT_EQ(boxes.last().text, LoadStringText(161));
    EXPECT_EQ(keys(), QList<int>({200804, -200804}));
    // 100 comes from the March budget that was loaded and 33 was typed in. April's former 80 and
    // 20 are replaced, not added to, and March is gone because the budget was moved and not
    // copied.
    EXPECT_EQ(row(0), QStringList({"月份预算", "2008年04月", "133.00", "100.00", "33.00"}));
    EXPECT_FALSE(BudgetStore::Exists(BudgetSide::Expense, 200803));
    EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(BudgetPanelTest, TheBudgetDialogChecksAmountsAndKeepsAddingPeriods)
{
    open(CCtrlWndAccountBudget::ExpenseView);
    DialogScript dialogs;
    dialogs.next([this](COwnDialog& d) {
        auto& dialog = static_cast<CReBudgetInput&>(d);
        CListWnd* items = dialog.ItemList();
        // One row for each expense item, 20101 and 20102; the parent 201 is not listed.
        ASSERT_EQ(items->GetItemCount(), 2);
        EXPECT_EQ(items->GetItemText(0, 0), QStringLiteral("科目20101"));
        // An empty budget is refused.
        boxes.answer(IDOK);
        dialog.findChild<CButtonST*>(QStringLiteral("787"))->click();
        EXPECT_EQ(boxes.last().text, LoadStringText(163));

        // A quarter, then a year, saved while the dialog stays open.
        dialog.findChild<CComboEx*>(QStringLiteral("1102"))->SetCurSel(1);
        EXPECT_TRUE(dialog.findChild<CDateEditEx*>(QStringLiteral("1171"))->isHidden());
        EXPECT_FALSE(dialog.findChild<CComboEx*>(QStringLiteral("1103"))->isHidden());
        // Index 2 is the third quarter, hence the key 200853 below.
        dialog.findChild<CComboEx*>(QStringLiteral("1103"))->SetCurSel(2);
        items->SetItemText(0, 1, QStringLiteral("250.5"));
        boxes.answer(IDOK);
        dialog.findChild<CButtonST*>(QStringLiteral("787"))->click();
        EXPECT_EQ(boxes.last().text, LoadStringText(134));
        // The panel behind already shows the new quarter while the dialog is still open.
        EXPECT_EQ(keys(), QList<int>({200853}));

        dialog.findChild<CComboEx*>(QStringLiteral("1102"))->SetCurSel(2);
        EXPECT_TRUE(dialog.findChild<CComboEx*>(QStringLiteral("1103"))->isHidden());
        items->SetItemText(1, 1, QStringLiteral("1000"));
        // Setting the text from code is no edit by the user, so the signal is sent by hand to
        // bring the total up to date. The 250.50 typed for the quarter is still in the list, which
        // gives 1250.50.
        emit items->editStored(1, 1, QStringLiteral("1000"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1144"))->text(), QStringLiteral("预算金额累计：1250.50"));
        saveScreenshot(&dialog, QStringLiteral("budget-dialog-year"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    panel->OnCommand(CCtrlWndAccountBudget::Add);
    EXPECT_EQ(keys(), QList<int>({200853, 200861}));
    EXPECT_EQ(row(1), QStringList({"年度预算", "2008年", "1250.50", "250.50", "1000.00"}));
    EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(BudgetPanelTest, TheAmountCellTakesOnlyNumbersOfZeroOrMore)
{
    CReBudgetInput dialog(false, false, &host);
    DialogScript dialogs;
    dialogs.next([this](COwnDialog& d) {
        CListWnd* items = static_cast<CReBudgetInput&>(d).ItemList();
        QRect name;
        QRect amount;
        items->GetCellRect(0, 0, &name);
        items->GetCellRect(0, 1, &amount);
        // Cell rectangles are relative to the list body and mouse positions to the whole widget,
        // so the offset of the body is added. The name column does not open an editor.
        QTest::mouseClick(items, Qt::LeftButton, {}, name.center() + items->bodyRect().topLeft());
        EXPECT_FALSE(items->IsEditing());
        QTest::mouseClick(items, Qt::LeftButton, {}, amount.center() + items->bodyRect().topLeft());
        ASSERT_TRUE(items->IsEditing());
        items->GetEditControl()->setText(QStringLiteral("-5"));
        boxes.answer(IDOK);
        QTest::keyClick(items->GetEditControl(), Qt::Key_Return);
        EXPECT_EQ(boxes.last().text, LoadStringText(162));
        // A refused value leaves the editor open, so the next text goes into the same cell without
        // another click.
        EXPECT_TRUE(items->IsEditing());
        items->GetEditControl()->setText(QStringLiteral("12.5"));
        QTest::keyClick(items->GetEditControl(), Qt::Key_Return);
        EXPECT_EQ(items->GetItemText(0, 1), QStringLiteral("12.50"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("1144"))->text(), QStringLiteral("预算金额累计：12.50"));
    });
    dialog.DoModal();
    // Only the -5 raised a message; 12.5 was taken silently and rewritten with two decimals.
    EXPECT_EQ(boxes.shown().size(), 1);
}

} // namespace
