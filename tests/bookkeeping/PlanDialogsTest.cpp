/*
 * Tests the dialogs for plans from the inside out: the panel that edits a rule, the choice of a
 * content token, the list of plans and the plan dialog itself. A modal dialog blocks its caller,
 * so a test queues its steps in a DialogScript before it calls DoModal, and the steps run while
 * the dialog is open. The list gets a stub in place of the plan dialog, which lets its tests feed
 * in ready input and still go through the list's own saving. A clock fixed at 17 December 2026
 * makes default days and stored dates predictable.
 */
#include "BookDatabase.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/CChargeupPlanContent.h"
#include "bookkeeping/ui/CChargeupPlanList.h"
#include "bookkeeping/ui/PlanRulePanel.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/WholeCharacters.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/text/StringTable.h"
#include "bookkeeping/PlanStore.h"
#include "support/Screenshot.h"
#include "support/Typing.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

QString currentText(CComboEx* box)
{
    QString text;
    box->GetCurSelText(text);
    return text;
}

class PlanRulePanelTest : public testing::Test
{
protected:
    FixedClock clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
};

// Follows one panel through a chain of selections, each building on the one before, so the order
// of the steps matters. Fill takes the default day from the fixed clock, hence the 17th.
TEST_F(PlanRulePanelTest, NewPlanStartsOnTodaysDayAndFebruaryRefillsTheDays)
{
    PlanRulePanel panel;
    panel.Fill();
    EXPECT_EQ(currentText(panel.YearBox()), QStringLiteral("每年"));
    EXPECT_EQ(currentText(panel.MonthBox()), QStringLiteral("每月"));
    EXPECT_EQ(currentText(panel.DayBox()), QStringLiteral("17日"));
    EXPECT_EQ(currentText(panel.WayBox()), QStringLiteral("直接记账"));
    EXPECT_EQ(panel.State(), 0);
    // One entry for every year, then 2004 to 2035: 33 in all. Index 1 is therefore 2004 and index
    // 10 is 2013.
    EXPECT_EQ(panel.YearBox()->GetCount(), 1 + (2035 - 2004 + 1));

    panel.DayBox()->SetCurSel(30); // 30日
    panel.MonthBox()->SetCurSel(2);  // February of every year: 29 days
    // The day list holds one leading entry, the days of the month and seven weekdays, here 37. The
    // 30th no longer exists, so the selection drops to the last day left instead of being lost.
    EXPECT_EQ(panel.DayBox()->GetCount(), 1 + 29 + 7);
    EXPECT_EQ(currentText(panel.DayBox()), QStringLiteral("29日"));
    panel.YearBox()->SetCurSel(10); // 2013: 28 days
    EXPECT_EQ(panel.DayBox()->GetCount(), 1 + 28 + 7);
    EXPECT_EQ(currentText(panel.DayBox()), QStringLiteral("28日"));
    EXPECT_EQ(panel.Rule(), (PlanRule{2013, 2, 28, 0}));

    // The last entry is the seventh weekday, index 35 of 36 entries. April has 30 days, which
    // shifts the weekdays to other indexes, so the panel has to keep the choice by meaning and not
    // by index. In the rule a weekday sets the day to 0.
    panel.DayBox()->SetCurSel(panel.DayBox()->GetCount() - 1);
    panel.MonthBox()->SetCurSel(4); // April keeps the weekday
    EXPECT_EQ(currentText(panel.DayBox()), QStringLiteral("每星期日"));
    EXPECT_EQ(panel.Rule(), (PlanRule{2013, 4, 0, 7}));
}

TEST_F(PlanRulePanelTest, StoredRuleIsSelectedAndLockDisablesIt)
{
    PlanRulePanel panel;
    panel.Fill();
    // 1999 lies below the years that Fill offers, so the panel has to add it; otherwise saving an
    // old plan would turn its year into every year. The 2 and the 1 come back as ChargeupType and
    // State.
    panel.SetRule({1999, 3, 0, 2}, 2, 1);
    EXPECT_EQ(currentText(panel.YearBox()), QStringLiteral("1999年")); // kept, not "每年"
    EXPECT_EQ(currentText(panel.MonthBox()), QStringLiteral("3月"));
    EXPECT_EQ(currentText(panel.DayBox()), QStringLiteral("每星期二"));
    EXPECT_EQ(panel.ChargeupType(), 2);
    EXPECT_EQ(panel.State(), 1);
    EXPECT_EQ(panel.Rule(), (PlanRule{1999, 3, 0, 2}));

    panel.SetLocked(true);
    // The controls are found by object name, which is their number as text. The same six are
    // checked again in the plan dialog with a locked frequency.
    for (const char* id : {"1094", "1095", "1096", "1102", "1197", "1198"})
        EXPECT_FALSE(panel.findChild<QWidget*>(QString::fromLatin1(id))->isEnabled()) << id;
    panel.resize(460, 110);
    saveScreenshot(&panel, QStringLiteral("plan-rule-locked"));
}

TEST(PlanContentDialog, ReturnsTheChosenToken)
{
    DialogScript dialogs;
    // Queued before DoModal, which returns after accept has run in here. The first choice is
    // preset, so picking the third proves that m_nChoice follows the buttons.
    dialogs.next([](COwnDialog& dialog) {
        auto& content = static_cast<CChargeupPlanContent&>(dialog);
        EXPECT_TRUE(content.Choices()->button(0)->isChecked());
        content.Choices()->button(2)->setChecked(true);
        saveScreenshot(&content, QStringLiteral("plan-token-dialog"));
        content.accept();
    });
    CChargeupPlanContent content;
    ASSERT_EQ(content.DoModal(), IDOK);
    EXPECT_EQ(content.m_nChoice, 2);
}

// Runs the plan list as user 2 on a book with one plan of its view and one of another. A test puts
// the input in `next`, sends a command to the list and then checks the rows and the database.
class PlanListTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        types = addItemOfEveryType();
        list.m_viewCommand = AccountCommand::IncomeExpense;
        list.m_personNo = 2;
        list.m_userName = [](int person) { return person == 2 ? QStringLiteral("张明") : QStringLiteral("管理员"); };
        // Takes the place of the plan dialog. An entry with input type 0 acts as a cancelled
        // dialog; any other goes to the list's own saver, whose result is handed back. The calls
        // are recorded so that a test can check which view and plan the list asked for.
        list.m_editor = [this](QWidget*, int view, int planId, const PlanSaver& save) {
            editorCalls.append({view, planId});
            if (next.entry.inputType == 0)
                return false;
            return save(next);
        };
        // Plan 5 is switched off (State 1) and has an old Last_Chargeup, which lets a test see
        // whether switching it on moves the date. Both plans belong to person 1, not to the list's
        // user.
        exec(QStringLiteral("INSERT INTO Chargeup_Plan (PlanID, DDay, State, Last_Chargeup, Input_Type, Person_No) "
                            "VALUES (5, 5, 1, '2026-01-01', 3, 1), (6, 1, 0, '2026-01-01', 9, 1);"
                            "INSERT INTO Detail_Plan VALUES (5, 0, '电费', 120, '20101', 1), (5, 1, '电费', 120, '301', 0),"
                            "(6, 0, '定投', 500, '303', 1), (6, 1, '定投', 500, '302', 0);"));
    }
    PlanInput input(int inputType, const char* item1, const char* item2, double amount, int day)
    {
        PlanInput in;
        in.plan.Input_Type = inputType;
        in.plan.DDay = day;
        in.entry.inputType = inputType;
        in.entry.content = QStringLiteral("网费");
        in.entry.itemNo[0] = QString::fromLatin1(item1);
        in.entry.itemNo[1] = QString::fromLatin1(item2);
        // The types come from the map filled in SetUp. An item number missing there would silently
        // get type 0, since operator[] adds the key.
        in.entry.itemType[0] = types[in.entry.itemNo[0]];
        in.entry.itemType[1] = types[in.entry.itemNo[1]];
        in.entry.amount1 = amount;
        return in;
    }
    // Reads the row without asking for IsEOF, so the plan must exist.
    QString lastChargeup(int planId)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Last_Chargeup FROM Chargeup_Plan WHERE PlanID = %d"), {SqlArg::Int(planId)});
        return rs.GetDate("Last_Chargeup").ToIsoDate();
    }

    // Declared before the list, so the clock is constructed before it and destroyed after it.
    FixedClock clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
    std::map<QString, int> types;
    CChargeupPlanList list;
    PlanInput next;
    QList<QPair<int, int>> editorCalls;
};

TEST_F(PlanListTest, ListsTheViewsPlansAndAddsAndChangesThem)
{
    MessageBoxScript boxes;
    list.show();
    CListWnd* rows = list.List();
    ASSERT_EQ(rows->GetItemCount(), 1); // the investment plan belongs to another view
    EXPECT_EQ(rows->GetItemText(0, 0), QStringLiteral("每月5日"));
    EXPECT_EQ(rows->GetItemText(0, 2), QStringLiteral("停用"));
    EXPECT_EQ(rows->GetItemText(0, 5), QStringLiteral("120.00"));
    EXPECT_EQ(rows->GetItemText(0, 6), QStringLiteral("管理员"));

    next = input(EntryType::CardShopping, "20102", "306", 99.5, 8);
    list.OnCommand(CChargeupPlanList::Add);
    ASSERT_EQ(rows->GetItemCount(), 2);
    EXPECT_EQ(rows->GetItemText(1, 0), QStringLiteral("每月8日"));
    // Entered as card shopping, yet the list names it an expense.
    EXPECT_EQ(rows->GetItemText(1, 3), GetEntryTypeName(EntryType::Expense));
    EXPECT_EQ(rows->GetItemText(1, 4), QStringLiteral("网费"));
    EXPECT_EQ(rows->GetItemText(1, 6), QStringLiteral("张明"));
    const int added = rows->GetItemData(1).toInt();
    // A new plan starts from today's date, not from an empty one.
    EXPECT_EQ(lastChargeup(added), QStringLiteral("2026-12-17"));

    // No row is checked yet, so the command ends in a message and the editor is not called.
    list.OnCommand(CChargeupPlanList::Change);
    EXPECT_EQ(boxes.last().text, LoadStringText(237));
    rows->SetItemsChecked({1}, true);
    next = input(EntryType::Expense, "20101", "301", 45, 9);
    list.OnCommand(CChargeupPlanList::Change);
    // The editor must get the PlanID of the checked row. The row count stays at 2 below, which
    // shows that the save changed this plan and did not add a third.
    EXPECT_EQ(editorCalls.last(), (QPair<int, int>{AccountCommand::IncomeExpense, added}));
    EXPECT_EQ(rows->GetItemCount(), 2);
    EXPECT_EQ(rows->GetItemText(1, 0), QStringLiteral("每月9日"));
    EXPECT_EQ(rows->GetItemText(1, 5), QStringLiteral("45.00"));
    rows->Refresh();
    saveScreenshot(&list, QStringLiteral("plan-list-dialog"));

    // A cancelled dialog changes nothing.
    next = PlanInput{};
    list.EditRow(0);
    EXPECT_EQ(rows->GetItemText(0, 0), QStringLiteral("每月5日"));
}

// Takes plan 5 from off to on, off again and deleted. The row is checked once and stays checked
// through the switches, so the later commands still act on it.
TEST_F(PlanListTest, SwitchesAndDeletesCheckedPlans)
{
    MessageBoxScript boxes;
    list.show();
    CListWnd* rows = list.List();
    list.OnCommand(CChargeupPlanList::SwitchOn);
    EXPECT_EQ(boxes.last().text, LoadStringText(565));

    rows->SetItemsChecked({0}, true);
    list.OnCommand(CChargeupPlanList::SwitchOn);
    EXPECT_EQ(rows->GetItemText(0, 2), QStringLiteral("启用"));
    // Switching on moves Last_Chargeup from 1 January to today, so the time the plan was off is
    // not booked later.
    EXPECT_EQ(lastChargeup(5), QStringLiteral("2026-12-17"));
    // Already on: nothing is written.
    exec(QStringLiteral("UPDATE Chargeup_Plan SET Last_Chargeup = '2026-01-01' WHERE PlanID = 5"));
    list.OnCommand(CChargeupPlanList::SwitchOn);
    // The old date serves as a marker: a second write would have replaced it with 17 December.
    EXPECT_EQ(lastChargeup(5), QStringLiteral("2026-01-01"));
    list.OnCommand(CChargeupPlanList::SwitchOff);
    EXPECT_EQ(rows->GetItemText(0, 2), QStringLiteral("停用"));

    addVoucher(CDateTime(2026, 12, 5), 3, QStringLiteral("电费"), QStringLiteral("20101"), QStringLiteral("301"), 120);
    // Delete asks first. With No the row stays, and the same command with Yes removes it.
    boxes.answer(IDNO);
    list.OnCommand(CChargeupPlanList::Delete);
    EXPECT_EQ(rows->GetItemCount(), 1);
    boxes.answer(IDYES);
    list.OnCommand(CChargeupPlanList::Delete);
    EXPECT_EQ(rows->GetItemCount(), 0);
    ChargeupPlan gone;
    EXPECT_FALSE(ReadChargeupPlan(5, &gone));
    EXPECT_EQ(book().size(), 1); // the entries stay
    list.OnCommand(CChargeupPlanList::Delete);
    EXPECT_EQ(boxes.last().text, LoadStringText(221));
}

} // namespace

#include "bookkeeping/ui/CChargeupPlan.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/fields/CNumberEdit.h"

#include <QLineEdit>

namespace {

// Holds two stored plans for the dialog, which the tests open as user 1: plan 7 is that user's own
// and plan 8 belongs to user 2.
class PlanDialogTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        types = addItemOfEveryType();
        // Plan 7 has three lines that balance: credits of 100 and 30 against a debit of 130. The
        // dialog has to turn them back into one entry, with 130 as its second amount and 10101 as
        // its third item.
        exec(QStringLiteral("INSERT INTO Chargeup_Plan (PlanID, YYear, MMonth, DDay, Week, Chargeup_Type, State, "
                            "Input_Type, Person_No, Checker_No) VALUES (7, 2030, 0, 0, 3, 1, 1, 10, 1, 0),"
                            "(8, 0, 0, 5, 0, 0, 0, 3, 2, 0);"
                            "INSERT INTO Detail_Plan VALUES (7, 0, '卖出', 100, '303', 0), (7, 1, '卖出', 130, '302', 1),"
                            "(7, 2, '卖出', 30, '10101', 0), (8, 0, '房租', 9, '20101', 1), (8, 1, '房租', 9, '301', 0);"));
    }
    FixedClock clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
    std::map<QString, int> types;
};

TEST_F(PlanDialogTest, StoredPlanOpensAndSavesItsRule)
{
    DialogScript dialogs;
    dialogs.next([](COwnDialog& dialog) {
        auto& plan = static_cast<CChargeupPlan&>(dialog);
        PlanRulePanel* rules = plan.RulePanel();
        EXPECT_EQ(currentText(rules->YearBox()), QStringLiteral("2030年"));
        EXPECT_EQ(currentText(rules->DayBox()), QStringLiteral("每星期三"));
        EXPECT_EQ(plan.GetChargeupType(), 1);
        EXPECT_EQ(rules->State(), 1);
        EXPECT_EQ(plan.ContentField()->text(), QStringLiteral("卖出"));
        EXPECT_EQ(plan.Amount2Field()->GetValue(), 130.0);
        EXPECT_TRUE(plan.OkButton()->isEnabled());
        // Changes the month alone. The result below must show month 2 beside the stored year 2030
        // and weekday 3, so the untouched parts survive the save.
        rules->MonthBox()->SetCurSel(2);
        saveScreenshot(&plan, QStringLiteral("plan-dialog"));
        plan.accept();
    });
    CChargeupPlan dialog(true, nullptr);
    dialog.SetUser(1, false);
    dialog.m_viewCommand = 32906;
    dialog.m_planId = 7;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const PlanInput result = dialog.Result();
    EXPECT_EQ(result.plan.YYear, 2030);
    EXPECT_EQ(result.plan.MMonth, 2);
    EXPECT_EQ(result.plan.Week, 3);
    EXPECT_EQ(result.plan.Input_Type, 10);
    EXPECT_EQ(result.entry.itemNo[2], QStringLiteral("10101"));
    EXPECT_DOUBLE_EQ(result.entry.amount2, 130.0);
}

// An emoji typed as the last character of the content is kept whole and the plan is stored with it.
TEST_F(PlanDialogTest, AnEmojiAtTheContentsLimitIsStoredWhole)
{
    // 99 letters and one emoji are 100 characters but 101 UTF-16 units, as the emoji takes two. A
    // limit counted in units would refuse the emoji or cut it in half.
    const QString content = QStringLiteral("a").repeated(99) + QString::fromUcs4(U"\U0001F600");
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& plan = static_cast<CChargeupPlan&>(dialog);
        plan.ContentField()->clear();
        plan.ContentField()->setFocus();
        TypeCharacters(plan.ContentField(), content + QStringLiteral("b")); // one more is refused
        EXPECT_EQ(plan.ContentField()->text(), content);
        plan.OkButton()->click();
    });
    int stored = 0;
    CChargeupPlan dialog(true, nullptr);
    dialog.SetUser(1, false);
    dialog.m_viewCommand = 32906;
    dialog.m_planId = 7;
    // Runs when OK is clicked, while the dialog is still open. SavePlan's result is kept as the
    // PlanID for the query below, and a value above 0 reports success.
    dialog.SetStoreHandler([&](CChargeUp& d) {
        const PlanInput input = static_cast<CChargeupPlan&>(d).Result();
        stored = PlanStore::SavePlan(input.plan, input.entry, 1, QDate(2026, 12, 17));
        return stored > 0;
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT Content FROM Detail_Plan WHERE PlanID = %d AND Line_No = 0"), {SqlArg::Int(stored)});
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetString("Content"), content);
}

TEST_F(PlanDialogTest, AnotherUsersPlanCannotBeChanged)
{
    DialogScript dialogs;
    dialogs.next([](COwnDialog& dialog) {
        auto& plan = static_cast<CChargeupPlan&>(dialog);
        EXPECT_FALSE(plan.OkButton()->isEnabled());
        // A disabled button does not stop a direct call of accept, so the dialog has to refuse
        // that as well and stay open.
        plan.accept();
        EXPECT_TRUE(plan.isVisible());
    });
    CChargeupPlan plan(true, nullptr);
    plan.SetUser(1, false);
    plan.m_viewCommand = 32900;
    plan.m_planId = 8;
    EXPECT_EQ(plan.DoModal(), IDCANCEL);
}

// Opens the dialog on a record handed to it instead of a PlanID. User 1 may confirm it here
// although plan 8 belongs to user 2. The locked rule must come back unchanged as day 5, while the
// content may be edited.
TEST_F(PlanDialogTest, LockedRecordAndTokens)
{
    ChargeupPlan record;
    ASSERT_TRUE(ReadChargeupPlan(8, &record));
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& plan = static_cast<CChargeupPlan&>(dialog);
        for (const char* id : {"1094", "1095", "1096", "1102", "1197", "1198"})
            EXPECT_FALSE(plan.findChild<QWidget*>(QString::fromLatin1(id))->isEnabled()) << id;
        EXPECT_EQ(CharacterLimit(plan.ContentField()), 100);

        // 97 characters leave room for exactly three more, so "<M>" just fits the limit of 100. It
        // goes in at the cursor, which moves from 2 to 5.
        plan.ContentField()->setText(QString(97, QLatin1Char('a')));
        plan.ContentField()->setCursorPosition(2);
        // Queued from within the running script, because OnInsertToken opens a second modal dialog
        // on top of this one and blocks until it closes.
        dialogs.next([](COwnDialog& content) {
            static_cast<CChargeupPlanContent&>(content).Choices()->button(1)->setChecked(true);
            content.accept();
        });
        plan.OnInsertToken();
        EXPECT_EQ(plan.ContentField()->text().mid(2, 3), QStringLiteral("<M>"));
        EXPECT_EQ(plan.ContentField()->cursorPosition(), 5);

        // One character more than before: 98 and a three-character token make 101. The token is
        // refused whole, with a message, and the text keeps its 98 characters.
        plan.ContentField()->setText(QString(98, QLatin1Char('a')));
        dialogs.answer(IDOK);
        plan.OnInsertToken();
        EXPECT_EQ(boxes.last().text, LoadStringText(143));
        EXPECT_EQ(plan.ContentField()->text().size(), 98);
        plan.ContentField()->setText(QStringLiteral("本月房租"));
        plan.accept();
    });
    CChargeupPlan plan(true, &record);
    plan.SetUser(1, false);
    plan.m_viewCommand = 32900;
    plan.SetLockFrequency(true);
    ASSERT_EQ(plan.DoModal(), IDOK);
    EXPECT_EQ(plan.Result().plan.DDay, 5);
    EXPECT_EQ(plan.Result().plan.State, 0);
    EXPECT_EQ(plan.Result().entry.content, QStringLiteral("本月房租"));
}

TEST_F(PlanDialogTest, NewPlanStartsOnTodayAndFebruaryRefillsTheDays)
{
    DialogScript dialogs;
    dialogs.next([](COwnDialog& dialog) {
        auto& plan = static_cast<CChargeupPlan&>(dialog);
        PlanRulePanel* rules = plan.RulePanel();
        // 0 for year and month means every year and every month; the day comes from the fixed
        // clock.
        EXPECT_EQ(rules->Rule(), (PlanRule{0, 0, 17, 0}));
        EXPECT_EQ(currentText(rules->WayBox()), QStringLiteral("直接记账"));
        EXPECT_FALSE(plan.DateField()->isVisible());
        rules->MonthBox()->SetCurSel(2);
        // Without a fixed year February offers 29 days, so a plan for the 29th can be set up for
        // leap years.
        EXPECT_EQ(rules->DayBox()->GetCount(), 1 + 29 + 7);
        plan.reject();
    });
    CChargeupPlan plan(false, nullptr);
    plan.SetUser(1, false);
    plan.m_viewCommand = 32900;
    EXPECT_EQ(plan.DoModal(), IDCANCEL);
}

} // namespace
