// The forecast items of the budget panel and their dialog offscreen, the forecast table, and
// the sample's three budget views in the real frame.
#include "BookDatabase.h"

#include "bookkeeping/HomeBudgetStore.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CBudgetHomeInput.h"
#include "foundation/paint/IconTable.h"
#include "bookkeeping/ui/CCtrlWndAccountBudget.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dates/CSelectDate.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "foundation/db/Database.h"
#include "foundation/text/StringTable.h"
#include "shell/CMainFrame.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"
#include "support/TestFolders.h"
#include "support/OtherCopy.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/PlainMessage.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Field values of the forecast item dialog, by control id.
struct ItemInput
{
    QString content;
    int type = 0;      // the type combo's row
    int cashType = -1; // the amount type's row, -1 to leave it
    double cash = 0;
    CDateTime start = CDateTime::Invalid(); // invalid: switched off
    CDateTime end = CDateTime::Invalid();
    double increase = 0;
};

// Fills the open dialog the way a user would, top to bottom. The item type is chosen before the
// amount type because choosing an expense makes the dialog propose an amount type of its own, a
// share of the income. With cashType at -1 that proposal stays.
void type(CBudgetHomeInput& d, const ItemInput& in)
{
    d.findChild<QLineEdit*>(QStringLiteral("1151"))->setText(in.content);
    d.findChild<CComboEx*>(QStringLiteral("1182"))->SetCurSel(in.type);
    if (in.cashType >= 0)
        d.findChild<CComboEx*>(QStringLiteral("1184"))->SetCurSel(in.cashType);
    d.findChild<CNumberEdit*>(QStringLiteral("1073"))->SetValue(in.cash, 2);
    // Pairs each date field with the button that switches it on and off.
    for (const auto& [field, button, date] : {std::tuple{"1226", "1243", in.start}, std::tuple{"1227", "1244", in.end}}) {
        auto* edit = d.findChild<CDateEditEx*>(QString::fromLatin1(field));
        // The button toggles, so it is clicked just when the field's state differs from the wanted
        // one. In a dialog that saves several items in a row, the state left by the previous item
        // carries over, and an unconditional click would turn a wanted date off.
        if (edit->isEnabled() != date.IsValid())
            d.findChild<CButtonST*>(QString::fromLatin1(button))->click();
        if (date.IsValid())
            edit->SetDate(date);
    }
    // For an expense the growth field is hidden, and it is then left untouched. isHidden() reads
    // the widget's own flag, so the answer does not depend on whether the dialog is on screen yet.
    if (auto* increase = d.findChild<CNumberEdit*>(QStringLiteral("1228")); !increase->isHidden())
        increase->SetValue(in.increase, 2);
}

class ForecastPanelTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first: the view opened below reads its rows from the database.
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
        host.resize(1000, 460);
        panel = new CCtrlWndAccountBudget;
        panel->Create(0, 0, 200, 460, &host);
        host.show();
        ASSERT_TRUE(panel->OpenView(CCtrlWndAccountBudget::PropertyView, false));
        // No frame lays out the widgets here, so the list is placed by hand to the right of the
        // panel: from 205 to 995 in a host 1000 wide.
        panel->List()->setGeometry(205, 0, 790, 460);
        panel->setGeometry(0, 0, 200, 460);
    }
    void TearDown() override
    {
        // Deleted ahead of the base TearDown, so that no panel is left when the database fixture
        // is taken down.
        delete panel;
        BookDatabaseTest::TearDown();
    }
    // The texts of one column from the top row down; comparing the whole list checks the order of
    // the rows along with their contents.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < panel->List()->GetItemCount(); ++r)
            out.append(panel->List()->GetItemText(r, c));
        return out;
    }
    static DialogScript::Step enter(const ItemInput& in, const char* button = "1")
    {
        return [in, button](COwnDialog& d) {
            type(static_cast<CBudgetHomeInput&>(d), in);
            d.findChild<CButtonST*>(QString::fromLatin1(button))->click();
        };
    }

    // The expected dates count from this day in February 2030: the proposed period starts on
    // 2030-03-01, and the forecast's proposed end is 2080-12-31.
    FixedClock clock{QDateTime(QDate(2030, 2, 10), QTime(9, 0))};
    QWidget host;
    CCtrlWndAccountBudget* panel = nullptr;
    MessageBoxScript boxes;
};

TEST_F(ForecastPanelTest, AddedItemsStandInTheirSortedPlaceAndMoveWhenChanged)
{
    DialogScript dialogs;
    // A step is queued first and runs when the command further down opens the dialog, so it has to
    // be registered before OnCommand.
    dialogs.next([](COwnDialog& d) {
        auto& dialog = static_cast<CBudgetHomeInput&>(d);
        // Next month to eleven months later by default.
        CDateTime start;
        CDateTime end;
        ASSERT_TRUE(dialog.findChild<CDateEditEx*>(QStringLiteral("1226"))->GetDate(&start));
        ASSERT_TRUE(dialog.findChild<CDateEditEx*>(QStringLiteral("1227"))->GetDate(&end));
        EXPECT_EQ(start, CDateTime(2030, 3, 1));
        EXPECT_EQ(end, CDateTime(2031, 2, 28));
        saveScreenshot(&dialog, QStringLiteral("forecast-item-dialog-income"));
        // Four items go through the same dialog: button 787 saves and leaves it open for the next.
        // The two without dates, 水电 and 工资, need both date fields switched off, and 保险 has a start
        // but no end.
        for (const ItemInput& in : {ItemInput{"房租", 1, 0, 2000, CDateTime(2030, 3, 1), CDateTime(2030, 3, 31)},
                                    ItemInput{"水电", 1, 0, 300}, ItemInput{"工资", 0, 0, 8000},
                                    ItemInput{"保险", 1, 0, 90, CDateTime(2030, 6, 1)}}) {
            type(dialog, in);
            dialog.findChild<CButtonST*>(QStringLiteral("787"))->click();
        }
        // Rejecting takes nothing back, since the four items were stored by their own clicks;
        // LoadAll() finds them below.
        dialog.reject();
    });
    // One answer for the message after each of the four saves. They are queued ahead because the
    // messages appear while OnCommand is still running.
    for (int i = 0; i < 4; ++i)
        boxes.answer(IDOK);
    panel->OnCommand(CCtrlWndAccountBudget::Add);
    EXPECT_EQ(boxes.last().text, LoadStringText(134));
    // The same month for start and end is accepted; open dates sort first.
    EXPECT_EQ(column(0), QStringList({"工资", "水电", "房租", "保险"}));
    // The dates explain the order above, which is not the order of entry: the income comes first,
    // then the expenses by start, with none before March and March before June.
    EXPECT_EQ(column(3), QStringList({"", "", "2030-03-01", "2030-06-01"}));
    EXPECT_EQ(column(4), QStringList({"", "", "2030-03-31", ""}));
    EXPECT_EQ(HomeBudgetStore::LoadAll().size(), 4);
    // A row's item data is the key of its stored item. It is kept here to recognise the insurance
    // after its row has moved and to load it from the store.
    const int insurance = panel->List()->GetItemDataInt(3);
    EXPECT_GT(insurance, 0);

    // The insurance starts in January now: it moves before the rent among the expenses.
    dialogs.next([](COwnDialog& d) {
        EXPECT_TRUE(d.findChild<CButtonST*>(QStringLiteral("787"))->isHidden());
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("1151"))->text(), QStringLiteral("保险"));
        EXPECT_FALSE(d.findChild<CDateEditEx*>(QStringLiteral("1227"))->isEnabled()); // its open end
        d.findChild<CDateEditEx*>(QStringLiteral("1226"))->SetDate(CDateTime(2030, 1, 1));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    // The change command works on the checked row; row 3 is the insurance.
    panel->List()->SetItemsChecked({3}, true);
    panel->OnCommand(CCtrlWndAccountBudget::ChangeChecked);
    EXPECT_EQ(column(0), QStringList({"工资", "水电", "保险", "房租"}));
    // The row went from 3 to 2: its start of 2030-01-01 lies before the rent's 2030-03-01 but
    // still behind the open start of 水电. It keeps its key and becomes the current row.
    EXPECT_EQ(panel->List()->GetItemDataInt(2), insurance);
    EXPECT_EQ(panel->List()->GetCurSel(), 2);
    HomeBudgetItem stored;
    ASSERT_TRUE(HomeBudgetStore::Load(insurance, &stored));
    EXPECT_EQ(stored.StartDate, CDateTime(2030, 1, 1));
    // The end was switched off and not touched in the dialog, so saving must not give it a date.
    EXPECT_FALSE(stored.HasEnd());
    // A step left over would mean that one of the two dialogs never opened, and its checks never
    // ran.
    EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(ForecastPanelTest, AnExpenseHidesAndZeroesTheGrowthRows)
{
    DialogScript dialogs;
    dialogs.next([](COwnDialog& d) {
        auto& dialog = static_cast<CBudgetHomeInput&>(d);
        // Taken while the dialog still shows an income, to compare with the height after the
        // growth rows are gone.
        const int incomeHeight = dialog.height();
        EXPECT_TRUE(dialog.GrowthRowsShown());
        EXPECT_FALSE(dialog.RepaymentRowsShown());
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1238"))->text(), QStringLiteral("调整金额："));
        // An income starts with a yearly percentage growth.
        EXPECT_TRUE(dialog.findChild<CNumberEdit*>(QStringLiteral("1228"))->IsPercentMode());
        // A growth of 5% is entered on purpose before the switch to an expense. type() skips the
        // hidden field later, so a stored growth of 0 shows that the dialog itself dropped the
        // value.
        dialog.findChild<CNumberEdit*>(QStringLiteral("1228"))->SetValue(0.05, 2);
        dialog.findChild<CComboEx*>(QStringLiteral("1182"))->SetCurSel(1);
        EXPECT_FALSE(dialog.GrowthRowsShown());
        EXPECT_LT(dialog.height(), incomeHeight);
        // An expense proposes a share of the income.
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1232"))->text(), QStringLiteral("百 分 比："));
        // The -1 keeps the amount type the dialog proposed; the stored IncomeShare below therefore
        // comes from the proposal. The amount is a fraction: 0.3 is shown as 30.0%.
        type(dialog, {"伙食", 1, -1, 0.3});
        saveScreenshot(&dialog, QStringLiteral("forecast-item-dialog-expense"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    panel->OnCommand(CCtrlWndAccountBudget::Add);
    const QList<HomeBudgetItem> items = HomeBudgetStore::LoadAll();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].CashType, HomeBudgetCash::IncomeShare);
    EXPECT_DOUBLE_EQ(items[0].Cash, 0.3);
    EXPECT_DOUBLE_EQ(items[0].Increase, 0);
    // The frequency has to go to 0 together with the amount, or the item would keep half of a
    // growth setting.
    EXPECT_EQ(items[0].IncreaseFrequency, 0);
    EXPECT_EQ(column(5), QStringList({"平均日常月收入的30.0%"}));
}

// The amount-type box cut "前12个月平均收入的百分比", and the date buttons showed no icon.
TEST_F(ForecastPanelTest, TheAmountTypeShowsWholeAndTheDateButtonsHaveIcons)
{
    DialogScript dialogs;
    dialogs.next([](COwnDialog& d) {
        auto& dialog = static_cast<CBudgetHomeInput&>(d);
        dialog.findChild<CComboEx*>(QStringLiteral("1182"))->SetCurSel(1);
        auto* cashType = dialog.findChild<CComboEx*>(QStringLiteral("1184"));
        // Asserted, not just expected, because the width measured below means something just for
        // this long text.
        ASSERT_EQ(cashType->GetCurText(), QStringLiteral("前12个月平均收入的百分比"));
        const QFontMetrics metrics(cashType->font());
        // Measured with the combo's own font against the rectangle it leaves for text, which is
        // narrower than the whole control when part of it is taken by the drop-down button.
        EXPECT_LE(metrics.horizontalAdvance(cashType->GetCurText()), cashType->TextRect().width());
        // It stays clear of the next column's label.
        EXPECT_LT(cashType->geometry().right(), dialog.findChild<QWidget*>(QStringLiteral("1232"))->geometry().left());
        // Both dates are on at first, so one click is enough to see the icon of either state.
        for (const char* id : {"1243", "1244"}) {
            auto* button = dialog.findChild<CButtonST*>(QString::fromLatin1(id));
            EXPECT_TRUE(HasIconId(button->iconId())) << id;
            button->click(); // off: the other icon
            EXPECT_TRUE(HasIconId(button->iconId())) << id;
        }
        saveScreenshot(&dialog, QStringLiteral("fit-budget-item-dialog"));
        dialog.reject();
    });
    panel->OnCommand(CCtrlWndAccountBudget::Add);
}

// One input the dialog must refuse, with the string table id of the message it shows and the
// object name of the field that gets the focus. The name becomes part of the test's name.
struct RefusalCase
{
    const char* name;
    ItemInput input;
    int message;
    const char* focus;
};

// Takes the panel, the clock and the message script from ForecastPanelTest and adds the parameter.
class ForecastItemRefusalTest : public ForecastPanelTest, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(ForecastItemRefusalTest, KeepsTheDialogOpenOnTheFieldAtFault)
{
    const RefusalCase& c = GetParam();
    DialogScript dialogs;
    dialogs.next([&c](COwnDialog& d) {
        type(static_cast<CBudgetHomeInput&>(d), c.input);
        // SaveFields() is called directly instead of clicking OK, so that its result can be
        // checked while the dialog is still open.
        EXPECT_FALSE(static_cast<CBudgetHomeInput&>(d).SaveFields());
        // The focus is in the field at fault (or in the edit a composite field holds).
        QWidget* focus = d.focusWidget();
        // Climbs from the focused widget to the field with the expected name. Arriving at the
        // dialog itself, or at null, means that the focus is elsewhere, which is why the check
        // below rules out both.
        while (focus && focus->objectName() != QLatin1String(c.focus) && focus != &d)
            focus = focus->parentWidget();
        EXPECT_TRUE(focus && focus != &d) << (d.focusWidget() ? d.focusWidget()->objectName().toStdString() : "none");
        d.reject();
    });
    // Answers the refusal message, which appears inside SaveFields() while the command runs.
    boxes.answer(IDOK);
    panel->OnCommand(CCtrlWndAccountBudget::Add);
    EXPECT_EQ(boxes.last().text, LoadStringText(c.message));
    EXPECT_TRUE(HomeBudgetStore::LoadAll().isEmpty());
}

// Each row has one fault and is otherwise acceptable, so the message can be traced to it. The
// period is wrong by a single day, 1 June to 31 May, and -1.0 stands for -100%. Dates left out of
// a row are switched off.
const RefusalCase refusalCases[] = {
    {"NoDescription", {"", 0, 0, 100}, 217, "1151"},
    {"StartAfterEnd", {"x", 0, 0, 100, CDateTime(2030, 6, 1), CDateTime(2030, 5, 31)}, 216, "1226"},
    {"ZeroAmount", {"x", 1, 0, 0}, 597, "1073"},
    {"RateOfMinusHundredPercent", {"x", 2, 0, -1.0}, 45351, "1073"},
};
// Names the tests after the cases instead of numbering them. googletest accepts just letters,
// digits and underscores here, so a new case needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(Fields, ForecastItemRefusalTest, testing::ValuesIn(refusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(ForecastPanelTest, TheForecastTableReplacesTheItemsUntilTheViewOpensAgain)
{
    HomeBudgetItem salary;
    salary.Content = QStringLiteral("工资");
    salary.TypeID = HomeBudgetType::Income;
    salary.Cash = 1000;
    // A copy of the salary, so the two items differ in text, type and amount alone, and a month of
    // the forecast leaves 1000 - 300 = 700.
    HomeBudgetItem rent = salary;
    rent.Content = QStringLiteral("房租");
    rent.TypeID = HomeBudgetType::Expense;
    rent.Cash = 300;
    ASSERT_GT(HomeBudgetStore::Insert(salary), 0);
    ASSERT_GT(HomeBudgetStore::Insert(rent), 0);
    // The items went straight into the store, past the panel; opening the view again brings them
    // into its list.
    ASSERT_TRUE(panel->OpenView(CCtrlWndAccountBudget::PropertyView, false));

    DialogScript dialogs;
    dialogs.next([](COwnDialog& d) {
        auto& dialog = static_cast<CSelectDate&>(d);
        EXPECT_EQ(dialog.date, CDateTime(2080, 12, 31)); // fifty years on at first
        // December 2029 lies before the clock's February 2030, so there is no month to forecast;
        // the panel reports this and keeps the items on show.
        dialog.DateField()->SetDate(CDateTime(2029, 12, 1));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    boxes.answer(IDOK);
    panel->OnCommand(CCtrlWndAccountBudget::Forecast);
    EXPECT_EQ(boxes.last().text, LoadStringText(45350)); // a month gone by
    EXPECT_FALSE(panel->IsForecastShown());

    dialogs.next([](COwnDialog& d) {
        static_cast<CSelectDate&>(d).DateField()->SetDate(CDateTime(2030, 7, 1));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    panel->OnCommand(CCtrlWndAccountBudget::Forecast);
    ASSERT_TRUE(panel->IsForecastShown());
    // One leading row and the six months from February to July 2030.
    EXPECT_EQ(panel->List()->GetItemCount(), 1 + 6);
    // The first of July was picked, yet the last row carries the end of that month.
    EXPECT_EQ(column(0).last(), QStringLiteral("2030-07-31"));
    // Six months at 1000 - 300 each: 6 × 700 = 4200.
    EXPECT_EQ(column(4).last(), QStringLiteral("4200.00"));
    // The entry for the details is in the panel while the table is shown; the end of this test
    // checks that it is gone again.
    PaneItem* details = panel->FindItem(nullptr, 6);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->text, QStringLiteral("显示预算结果详细数据"));
    saveScreenshot(&host, QStringLiteral("forecast-table"));

    // Changes and deletions say that the table's rows are no items; the caption stays the view's.
    panel->List()->SetItemsChecked({1}, true);
    for (const int command : {int(CCtrlWndAccountBudget::DeleteChecked), int(CCtrlWndAccountBudget::ChangeChecked)}) {
        boxes.answer(IDOK);
        panel->OnCommand(command);
        EXPECT_EQ(boxes.last().text, LoadStringText(45353));
    }
    // Neither command reached the store: the salary and the rent are both still there.
    EXPECT_EQ(HomeBudgetStore::LoadAll().size(), 2);
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndAccountBudget::PropertyView);

    // With the details on, the first month shows the rent's 300.00 in a cell of its own.
    panel->OnForecastDetails(true);
    EXPECT_EQ(panel->List()->GetColumnCount(), 2 + 4);
    EXPECT_EQ(panel->List()->GetItemText(1, 2), QStringLiteral("300.00"));

    // Opening the view is the way back from the table: the items return and the details entry
    // goes.
    ASSERT_TRUE(panel->OpenView(CCtrlWndAccountBudget::PropertyView, false));
    EXPECT_FALSE(panel->IsForecastShown());
    EXPECT_EQ(column(0), QStringList({"工资", "房租"}));
    EXPECT_EQ(panel->FindItem(nullptr, 6), nullptr);
}

// The sample database in the real frame after logon, on a day of the sample's own month.
class SampleBudgetTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        // Drops whatever data layer state an earlier test left before the sample is created and
        // opened. The item cache is emptied as well, since entries read from another database
        // would not match the sample's items.
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(1));
        ASSERT_TRUE(OpenDatabase(1));
        ClearItemCache();
    }
    void TearDown() override
    {
        ClearItemCache();
        ResetDataLayerForTesting();
    }
    // September 2008 decides which month the views treat as current and where the forecast begins.
    FixedClock clock{QDateTime(QDate(2008, 9, 25), QTime(20, 0))};
};

TEST_F(SampleBudgetTest, TheThreeBudgetViewsShowTheSampleAndTheForecastRuns)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    // The module is registered before the session starts, so the frame has the budget panel at
    // hand when the view commands arrive.
    RegisterBookkeepingModule(frame.Modules());
    frame.resize(1150, 680);
    frame.show();
    frame.SetDemoDatabase(true);
    frame.SetRequestedUser(1);
    frame.StartUserSession();

    frame.ExecuteCommand(CCtrlWndAccountBudget::ExpenseView);
    auto* panel = qobject_cast<CCtrlWndAccountBudget*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->List();
    // Twelve months and four quarters. Rows count from 0, so row 8 is September, and the quarters
    // begin at row 12.
    EXPECT_EQ(list->GetItemCount(), 12 + 4);
    EXPECT_EQ(list->GetItemText(8, 1), QStringLiteral("2008年09月"));
    panel->OnCommand(CCtrlWndAccountBudget::ShowActual); // reopens the view through the frame
    // The view was opened anew, so the panel and its list are fetched again instead of relying on
    // the old pointers.
    panel = qobject_cast<CCtrlWndAccountBudget*>(frame.CurrentPanel());
    list = panel->List();
    // Every one of the 16 rows now has a second one for the actual amounts. September's pair is at
    // 2 × 8 = 16 and 17, and the second carries its month as a negative number, -200809.
    ASSERT_EQ(list->GetItemCount(), 2 * 16);
    ASSERT_EQ(list->GetItemDataInt(17), -200809);
    bool anyRed = false;
    for (int c = 3; c < list->GetColumnCount(); ++c)
        anyRed = anyRed || panel->BudgetCellColour(17, c);
    EXPECT_TRUE(anyRed); // the clothes of September went over their budget
    // Brings September's pair into view for the screenshot.
    list->SetCurSel(16);
    list->EnsureCurSelVisible(false);
    list->Refresh();
    saveScreenshot(&frame, QStringLiteral("budget-sample-expense-in-frame"));

    frame.ExecuteCommand(CCtrlWndAccountBudget::IncomeView);
    panel = qobject_cast<CCtrlWndAccountBudget*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->List()->GetItemCount(), 16);
    EXPECT_EQ(panel->List()->GetItemText(12, 0), QStringLiteral("季度预算"));
    // Showing the actual amounts was switched on in the expense view and does not carry over to
    // the income view.
    EXPECT_FALSE(panel->IsActualShown(CCtrlWndAccountBudget::IncomeView));

    frame.ExecuteCommand(CCtrlWndAccountBudget::PropertyView);
    panel = qobject_cast<CCtrlWndAccountBudget*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->List()->GetItemCount(), 5);
    saveScreenshot(&frame, QStringLiteral("forecast-items-sample-in-frame"));

    DialogScript dialogs;
    dialogs.next([](COwnDialog& d) {
        // Four months of 2008 and twelve each of 2009 and 2010 make the 28 months expected below.
        static_cast<CSelectDate&>(d).DateField()->SetDate(CDateTime(2010, 12, 1));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(CCtrlWndAccountBudget::Forecast);
    ASSERT_TRUE(panel->IsForecastShown());
    EXPECT_EQ(panel->List()->GetItemCount(), 1 + 28); // September 2008 to December 2010
    EXPECT_EQ(panel->List()->GetItemText(28, 0), QStringLiteral("2010-12-31"));
    EXPECT_EQ(frame.CaptionBar() != nullptr, true);
    saveScreenshot(&frame, QStringLiteral("forecast-table-sample-in-frame"));
    EXPECT_EQ(dialogs.unanswered(), 0);
    EXPECT_EQ(boxes.unanswered(), 0);
    frame.EndUserSession();
}

// A forecast item another copy of the program deleted: the form is not opened empty, and a
// form open while it goes tells no success; its row leaves the list either way.
TEST_F(SampleBudgetTest, AForecastItemAnotherCopyDeletedIsNeitherOpenedNorSaved)
{
    MessageBoxScript boxes;
    // Collects plain messages, so that the end of the test can show that none came up besides the
    // message boxes.
    PlainMessageRecorder plain;
    CMainFrame frame;
    RegisterBookkeepingModule(frame.Modules());
    frame.resize(1150, 680);
    frame.show();
    frame.SetDemoDatabase(true);
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    frame.ExecuteCommand(CCtrlWndAccountBudget::PropertyView);
    auto* panel = qobject_cast<CCtrlWndAccountBudget*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->List();
    const int rows = list->GetItemCount();
    // The test uses up two items: one deleted before its form opens and one while the form is
    // open.
    ASSERT_GE(rows, 2);
    const QString gone = QStringLiteral("这个预算项目已不存在，可能已被其他用户删除。");
    // Deletes the row through a separate copy, so this panel still lists the item and learns of
    // the loss when it next turns to the database.
    const auto deleteElsewhere = [](int budgetId) {
        OtherCopy other;
        ASSERT_TRUE(other.exec(QStringLiteral("DELETE FROM Home_Budget WHERE BudgetID = %1").arg(budgetId)));
    };
    // Clears earlier checks first, so that the change command meets exactly this row.
    const auto changeRow = [&](int row) {
        list->SetAllChecked(false);
        list->SetItemsChecked({row}, true);
        frame.ExecuteCommand(CCtrlWndAccountBudget::ChangeChecked);
    };

    DialogScript script;
    deleteElsewhere(list->GetItemDataInt(0));
    changeRow(0);
    // No dialog was opened at all; the message came instead of an empty form.
    EXPECT_TRUE(script.ran().isEmpty());
    EXPECT_EQ(boxes.last().text, gone);
    EXPECT_EQ(list->GetItemCount(), rows - 1);

    // Row 0 is the next item by now. Its key and text are read before the dialog opens, because
    // the row will be gone afterwards.
    const int budgetId = list->GetItemDataInt(0);
    const QString content = list->GetItemText(0, 0);
    script.next([&](COwnDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("1151"))->text(), content);
        // Deleted after the form has loaded the item and before OK, so it is the saving that finds
        // the item missing.
        deleteElsewhere(budgetId);
        d.findChild<QLineEdit*>(QStringLiteral("1151"))->setText(QStringLiteral("改过的说明"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    changeRow(0);
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CBudgetHomeInput")});
    EXPECT_EQ(boxes.last().text, gone);
    EXPECT_EQ(list->GetItemCount(), rows - 2);
    // Neither the new text nor the lost key may remain: a row updated from the form would look
    // like a successful save.
    for (int r = 0; r < list->GetItemCount(); ++r) {
        EXPECT_NE(list->GetItemText(r, 0), QStringLiteral("改过的说明"));
        EXPECT_NE(list->GetItemDataInt(r), budgetId);
    }
    EXPECT_TRUE(plain.texts().isEmpty());
    frame.EndUserSession();
}

} // namespace
