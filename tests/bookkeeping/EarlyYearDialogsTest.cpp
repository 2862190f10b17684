// A year before 1900 typed into the bookkeeping dialogs' date fields and year box: refused with
// one message at the first OK and again at a second one, the field focused with its year
// selected, and nothing taken or stored for 1900.
#include "BookDatabase.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/BudgetPeriod.h"
#include "bookkeeping/BudgetStore.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/HomeBudgetStore.h"
#include "bookkeeping/ui/CCtrlWndAccountBudget.h"
#include "bookkeeping/ui/CReBudgetInput.h"
#include "bookkeeping/ui/CSelectChargeup.h"
#include "bookkeeping/ui/CSelectScope.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dates/CSelectDate.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/text/StringTable.h"
#include "support/TestFolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test types into a dialog that is shown and active, presses OK by clicking the button, and
// reads the recorded message boxes. The dialogs are children of host, or are opened by a panel
// created in it.
class EarlyYearDialogsTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
        host.resize(1000, 460);
        host.show();
    }

    // Over the field's year, digit by digit, as a person types.
    static void typeYear(CDateEditEx* field, const QString& year)
    {
        field->Edit()->setFocus();
        // From position 0 the four keys land on the year, which takes up the first four characters
        // of the field's text. expectRefusedTwice compares the same four characters.
        field->Edit()->setCursorPosition(0);
        QTest::keyClicks(field->Edit(), year);
    }
    static void showActive(QWidget& dialog)
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Keyboard focus belongs to the active window, and focusWidget() gives null without one,
        // so the focus checks need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    static void ok(COwnDialog& dialog) { dialog.findChild<QAbstractButton*>(QStringLiteral("1"))->click(); }

    // OK twice: each refused with the one message, the dialog open, the field focused with
    // its year selected.
    void expectRefusedTwice(COwnDialog& dialog, CDateEditEx* field)
    {
        // The second press shows that the first refusal left no corrected date behind that would
        // then be accepted.
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            const qsizetype before = boxes.shown().size();
            ok(dialog);
            EXPECT_TRUE(dialog.isVisible());
            // Counted anew for each press, so exactly one box may come up per OK. It is an ASSERT
            // because last() is read next.
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_EQ(boxes.last().text, LoadStringText(COwnDialog::EarlyYearText));
            EXPECT_EQ(QApplication::focusWidget(), field->Edit());
            // The expected selection is taken from the field's own text, so the check does not
            // depend on which year the field shows after the refusal.
            EXPECT_EQ(field->Edit()->selectedText(), field->GetText().left(4));
        }
    }

    // Declared ahead of host, so it is constructed before the widget and destroyed after it.
    FixedClock clock{QDateTime(QDate(2008, 9, 20), QTime(10, 0))};
    QWidget host;
    MessageBoxScript boxes;
};

TEST_F(EarlyYearDialogsTest, TheRangeDialogRefusesEitherMonthAndTakesNoRange)
{
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        CSelectScope dialog(false, CSelectScope::Months, &host);
        showActive(dialog);
        CDateEditEx* field = which == 0 ? dialog.FromField() : dialog.ToField();
        typeYear(field, QStringLiteral("1899"));
        expectRefusedTwice(dialog, field);
        // An unset date passes as well as one of another year. What fails is a valid date in 1900,
        // the sign of an early year having been replaced.
        EXPECT_FALSE(dialog.m_fromDate.IsValid() && dialog.m_fromDate.GetYear() == 1900);
        // A year typed again is taken (the range still runs forward from 2008-09).
        const int year = which == 0 ? 2007 : 2009;
        typeYear(field, QString::number(year));
        ok(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ((which == 0 ? dialog.m_fromDate : dialog.m_toDate).GetYear(), year);
    }
}

TEST_F(EarlyYearDialogsTest, TheEntrySearchRefusesAnEarlyStartOrEnd)
{
    for (const int id : {int(CSelectChargeup::StartId), int(CSelectChargeup::EndId)}) {
        SCOPED_TRACE(id);
        SearchCriteria criteria;
        // The dialog gets a pointer to the criteria. This marker would be overwritten if a refused
        // OK wrote its fields through that pointer.
        criteria.description = QStringLiteral("untouched");
        CSelectChargeup dialog(AccountCommand::IncomeExpense, &criteria, &host);
        showActive(dialog);
        dialog.findChild<QAbstractButton*>(QString::number(CSelectChargeup::ContentBoxId))->click();
        // A disabled widget takes no keyboard input, so the time box is clicked before the year is
        // typed, and the assertion below confirms that the field is enabled.
        dialog.findChild<QAbstractButton*>(QString::number(CSelectChargeup::TimeBoxId))->click();
        auto* field = dialog.findChild<CDateEditEx*>(QString::number(id));
        ASSERT_TRUE(field->isEnabled());
        typeYear(field, QStringLiteral("1899"));
        expectRefusedTwice(dialog, field);
        EXPECT_EQ(criteria.description, QStringLiteral("untouched"));
    }
}

TEST_F(EarlyYearDialogsTest, AMonthBudgetAndAYearBudgetAreNotFiledUnder1900)
{
    auto* panel = new CCtrlWndAccountBudget;
    panel->Create(0, 0, 200, 460, &host);
    ASSERT_TRUE(panel->OpenView(CCtrlWndAccountBudget::IncomeView, false));
    DialogScript dialogs;
    // The handler is queued here and runs while OnCommand(Add) has the dialog open, so it must be
    // in place before that call.
    dialogs.next([this](COwnDialog& d) {
        auto& dialog = static_cast<CReBudgetInput&>(d);
        // With a value entered in the first row there is something to store, so the empty list and
        // the missing budgets checked at the end say something about the date.
        dialog.ItemList()->SetItemText(0, 1, QStringLiteral("123"));
        auto* month = dialog.findChild<CDateEditEx*>(QStringLiteral("1171"));
        typeYear(month, QStringLiteral("1899"));
        expectRefusedTwice(dialog, month);

        // The year box (a year budget) keeps the early year as typed and refuses it too.
        dialog.findChild<CComboEx*>(QStringLiteral("1102"))->SetCurSel(2);
        auto* year = dialog.findChild<QSpinBox*>(QStringLiteral("1072"));
        ASSERT_TRUE(year->isVisible());
        year->setFocus();
        // Selecting the whole text makes the typed digits replace the old year instead of being
        // inserted into it.
        year->selectAll();
        QTest::keyClicks(year, QStringLiteral("1899"));
        const qsizetype before = boxes.shown().size();
        ok(dialog);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_EQ(boxes.last().text, LoadStringText(COwnDialog::EarlyYearText));
        // A QSpinBox can replace an out-of-range entry when editing ends, so the text is compared
        // to show that 1899 was not turned into another year.
        EXPECT_EQ(year->text(), QStringLiteral("1899"));
        EXPECT_TRUE(year->hasFocus());
    });
    panel->OnCommand(CCtrlWndAccountBudget::Add);
    // Without this check the test could pass with no dialog opened, since the expectations in the
    // handler would not have run.
    EXPECT_EQ(dialogs.ran(), QStringList{"CReBudgetInput"});
    EXPECT_EQ(panel->List()->GetItemCount(), 0);
    for (const int code : {190012, 190061})
        EXPECT_FALSE(BudgetStore::Exists(BudgetSide::Income, code)) << code;
    // host is destroyed only with the fixture, after TearDown, so the panel is deleted here while
    // the test's surroundings still stand.
    delete panel;
}

TEST_F(EarlyYearDialogsTest, TheForecastIsNotBuiltToAMonthOf1900)
{
    // The income item gives the forecast something to work on, so that its absence afterwards can
    // be put down to the refused month.
    HomeBudgetItem salary;
    salary.Content = QStringLiteral("工资");
    salary.TypeID = HomeBudgetType::Income;
    salary.Cash = 1000;
    ASSERT_GT(HomeBudgetStore::Insert(salary), 0);
    auto* panel = new CCtrlWndAccountBudget;
    panel->Create(0, 0, 200, 460, &host);
    ASSERT_TRUE(panel->OpenView(CCtrlWndAccountBudget::PropertyView, false));
    DialogScript dialogs;
    dialogs.next([this](COwnDialog& d) {
        auto* field = static_cast<CSelectDate&>(d).DateField();
        typeYear(field, QStringLiteral("1899"));
        expectRefusedTwice(d, field);
    });
    panel->OnCommand(CCtrlWndAccountBudget::Forecast);
    EXPECT_FALSE(panel->IsForecastShown());
    delete panel;
}

} // namespace
