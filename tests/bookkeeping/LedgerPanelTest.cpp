/*
 * Tests the ledger panel through what the user sees: the list rows, the caption, the marked choice
 * in the side pane and the dialogs it opens. SetView chooses the ledger, while OnSelectScope or a
 * command changes the month range; the tests then compare the list with vouchers from three
 * different months. Dialogs are answered by a DialogScript, which has to be given its answers
 * before the call that opens the dialog. The clock is fixed, so ranges counted from today come out
 * the same on any day.
 */
#include "BookDatabase.h"

#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherNumber.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/CSelectScope.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/calendar/Clock.h"
#include "shell/HistoryEntry.h"
#include "shell/ListLayoutStore.h"

namespace {

// The panel on its own (no frame) over a small book, with today on 10 February 2024.
class LedgerPanelTest : public BookDatabaseTest
{
protected:
    // The clock is set before the panel exists, because its first range is the current month. The
    // item cache is cleared after the items are added, so that nothing cached by an earlier test
    // is used in their place.
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        Clock::setNowForTesting(QDateTime(QDate(2024, 2, 10), QTime(9, 0)));
        types = addItemOfEveryType();
        ClearItemCache();
        november = addVoucher(CDateTime(2023, 11, 3), 2, QStringLiteral("十一月"), QStringLiteral("301"),
                              QStringLiteral("10101"), 100.0);
        december = addVoucher(CDateTime(2023, 12, 9), 3, QStringLiteral("十二月"), QStringLiteral("20101"),
                              QStringLiteral("301"), 30.0);
        february = addVoucher(CDateTime(2024, 2, 2), 3, QStringLiteral("二月"), QStringLiteral("20101"),
                              QStringLiteral("301"), 12.0);
        panel = new CCtrlWndAccountEasy;
        panel->Create(0, 0, 200, 500, &host);
    }
    // The panel goes first, while its host and the database still exist. The null QDateTime ends
    // the fixed time, which would otherwise carry over into later tests.
    void TearDown() override
    {
        delete panel;
        ClearItemCache();
        Clock::setNowForTesting(QDateTime());
        BookDatabaseTest::TearDown();
    }
    // Reads the keys from the list control and not from the model, so the tests see what is really
    // shown.
    QStringList keys() const
    {
        QStringList out;
        for (int r = 0; r < panel->List()->GetItemCount(); ++r)
            out << panel->List()->GetItemData(r);
        return out;
    }
    CaptionInfo caption() const
    {
        CaptionInfo info;
        panel->GetCaption(&info);
        return info;
    }
    // The pane's range choice that is marked, 0 when none.
    int checkedRangeChoice() const
    {
        // The choices sit under the group with their range kind, 1 to 4, as position. Without the
        // group the loop does not run and the result is 0.
        PaneItem* group = panel->FindItem(nullptr, CCtrlWndAccountEasy::RangePosition);
        for (int kind = 1; group && kind <= 4; ++kind) {
            if (PaneItem* item = panel->FindItem(group, kind); item && item->checked)
                return kind;
        }
        return 0;
    }

    QWidget host;
    CCtrlWndAccountEasy* panel = nullptr;
    std::map<QString, int> types;
    int november = 0, december = 0, february = 0;
};

// The rows are given by name because the voucher numbers are known only once SetUp has added the
// vouchers.
struct RangeCase
{
    const char* name;
    int kind;
    const char* subtitle;
    QStringList voucherRows; // which of november, december, february
};

class LedgerPanelRangeTest : public LedgerPanelTest, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(LedgerPanelRangeTest, TheKindLoadsItsMonthsAndMarksItsChoice)
{
    const RangeCase& c = GetParam();
    ASSERT_TRUE(panel->SetView(32900, false));
    // ThisMonth selects nothing, so that case checks the range a new panel starts with.
    if (c.kind == LedgerRange::LastThreeMonths || c.kind == LedgerRange::ThisYear)
        panel->OnSelectScope(c.kind);
    DialogScript dialogs;
    if (c.kind == LedgerRange::Chosen) {
        // The handler runs while the dialog is open inside OnSelectScope, so it must be queued
        // beforehand and has to close the dialog itself through accept.
        dialogs.next([](COwnDialog& dialog) {
            auto& scope = static_cast<CSelectScope&>(dialog);
            scope.FromField()->SetDate(CDateTime(2023, 11, 1));
            scope.ToField()->SetDate(CDateTime(2023, 12, 1));
            scope.accept();
        });
        panel->OnSelectScope(LedgerRange::Chosen);
    }
    EXPECT_EQ(panel->Range().kind(), c.kind);
    EXPECT_EQ(checkedRangeChoice(), c.kind);
    EXPECT_EQ(caption().subtitle, QString::fromUtf8(c.subtitle));
    // All three vouchers are checked in each case, so one listed outside its range fails as well
    // as one left out.
    const std::map<QString, int> numbers = {{"november", november}, {"december", december}, {"february", february}};
    for (const auto& [name, number] : numbers)
        EXPECT_EQ(keys().contains(QString::number(number)), c.voucherRows.contains(name)) << name.toStdString();
}

// With today on 10 February 2024, the last three months begin in December 2023 and this year ends
// with February. The chosen range runs from 1 November to 1 December but covers whole months, so
// the voucher of 9 December is still listed.
const RangeCase kRangeCases[] = {
    {"ThisMonth", 1, "日期范围：2024年2月 - 2024年2月", {"february"}},
    {"LastThreeMonths", 2, "日期范围：2023年12月 - 2024年2月", {"december", "february"}},
    {"ThisYear", 3, "日期范围：2024年1月 - 2024年2月", {"february"}},
    {"Chosen", 4, "日期范围：2023年11月 - 2023年12月", {"november", "december"}},
};
INSTANTIATE_TEST_SUITE_P(Kinds, LedgerPanelRangeTest, ::testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LedgerPanelTest, ACancelledRangeDialogKeepsTheRangeAndItsChoice)
{
    ASSERT_TRUE(panel->SetView(32900, false));
    panel->OnSelectScope(LedgerRange::LastThreeMonths);
    const QStringList before = keys();
    DialogScript dialogs;
    dialogs.answer(IDCANCEL);
    panel->OnCommand(CCtrlWndAccountEasy::ChangeRangeCommand); // the caption link
    // Shows that the dialog really opened; otherwise an unchanged range would prove nothing about
    // cancelling.
    EXPECT_EQ(dialogs.ran(), QStringList{"CSelectScope"});
    EXPECT_EQ(panel->Range().kind(), LedgerRange::LastThreeMonths);
    EXPECT_EQ(checkedRangeChoice(), LedgerRange::LastThreeMonths);
    EXPECT_EQ(keys(), before);
}

TEST_F(LedgerPanelTest, TheRangeStaysWithOtherViewsAndTheHistoryStepKeepsIt)
{
    ASSERT_TRUE(panel->SetView(32900, false));
    panel->OnSelectScope(LedgerRange::LastThreeMonths);
    ASSERT_TRUE(panel->SetView(32906, false));
    // The three months to February 2024 begin with December 2023, and the new view takes them over
    // instead of going back to the current month.
    EXPECT_EQ(panel->Range().firstMonth(), 202312);
    EXPECT_EQ(caption().title, QStringLiteral("投资记账"));
    EXPECT_FALSE(panel->SetView(32906, false)); // already shown

    HistoryEntry step;
    panel->SaveState(&step);
    EXPECT_EQ(step.command, 32906);
    // The step holds the range kind followed by its first and last voucher number: 2, then number
    // 000 of December 2023 and number 999 of February 2024.
    EXPECT_EQ(step.numbers.mid(0, 3), (QList<int>{2, 202312000, 202402999}));
}

TEST_F(LedgerPanelTest, RowsAreColouredByKindAndOnlyEntriesCanBeChecked)
{
    ASSERT_TRUE(panel->SetView(32900, false));
    panel->OnSelectScope(LedgerRange::LastThreeMonths);
    const ListModel& model = panel->List()->model();
    // The loop indexes the list and the ledger rows with the same r, so it must not start when the
    // counts differ.
    ASSERT_EQ(model.rowCount(), panel->Model().rows().size());
    for (int r = 0; r < model.rowCount(); ++r) {
        const LedgerRow& row = panel->Model().rows().at(r);
        const bool statistic = row.kind == LedgerRow::Opening || row.kind == LedgerRow::Statistic;
        EXPECT_EQ(model.row(r)->back, statistic ? CCtrlWndAccountEasy::StatisticsColor : ListDefaultColor) << r;
        EXPECT_EQ(model.row(r)->checkable, !statistic) << r;
        EXPECT_EQ(panel->List()->GetItemText(r, 1), row.cells.at(1));
    }
    EXPECT_EQ(keys().first(), QStringLiteral("0"));
    EXPECT_EQ(panel->RowKey(0), 0);

    // A generated row: the interest of a withdrawal, blue under its negated number.
    const int withdrawal = 202402005;
    // The rows are written straight into the tables, so the panel learns of them only through
    // Reload. The 103 received is split into 100 from the deposit and 3 of interest, and only the
    // interest belongs in the income view. 5 February lies within the range chosen above.
    exec(QStringLiteral("INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No) VALUES "
                        "(202402005, '2024-02-05', 41, 1)"));
    exec(QStringLiteral("INSERT INTO Detail_Voucher (Voucher_No, Line_No, Content, Item_No, Cash, IsDebit) VALUES "
                        "(202402005, 0, '取款', '302', 100, 0), (202402005, 1, '取款', '301', 103, 1), "
                        "(202402005, 2, '取款(利息)', '10102', 3, 0)"));
    panel->Reload();
    const int generated = int(keys().indexOf(QString::number(-withdrawal)));
    // indexOf gives -1 for a missing key, which must not be used as a row number below.
    ASSERT_GE(generated, 0);
    EXPECT_EQ(model.row(generated)->back, CCtrlWndAccountEasy::GeneratedColor);
    EXPECT_TRUE(model.row(generated)->checkable);
}

TEST_F(LedgerPanelTest, EachViewKeepsItsColumnLayoutUnderItsOwnTable)
{
    ASSERT_TRUE(panel->SetView(32900, false));
    // No save is called here: leaving the view has to store the width, and coming back has to
    // restore it.
    panel->List()->SetColumnWidth(1, 321);
    ASSERT_TRUE(panel->SetView(32908, false));
    EXPECT_NE(panel->List()->GetColumnWidth(1), 321);
    // The nine zeros are the widths passed in to LoadWidths, so a 321 can only have come from the
    // store.
    EXPECT_EQ(ListLayoutStore(0, 900).LoadWidths({0, 0, 0, 0, 0, 0, 0, 0, 0}).value(1), 321);
    ASSERT_TRUE(panel->SetView(32900, false));
    EXPECT_EQ(panel->List()->GetColumnWidth(1), 321);
}

TEST_F(LedgerPanelTest, PrintingLeavesOutCreatorAndAuditor)
{
    ASSERT_TRUE(panel->SetView(32906, false));
    std::vector<PrintColumn> columns;
    // The loop below reads twelve columns, so a different count has to stop the test here.
    ASSERT_EQ(panel->GetPrintColumns(&columns), 12);
    // Columns 10 and 11 are the two left out. Column 9, the balance of the principal, is the last
    // one printed.
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(columns[size_t(c)].print, c < 10) << c;
    EXPECT_EQ(columns[9].caption, QStringLiteral("本金余额"));
    EXPECT_EQ(panel->ExportTitle(), QStringLiteral("投资记账"));
}

TEST_F(LedgerPanelTest, TheSearchViewListsTheOriginsEntriesWithoutStatistics)
{
    ASSERT_TRUE(panel->SetView(32900, false));
    // The search view takes its ledger from the view it is opened from, so 32900 has to be shown
    // first.
    ASSERT_TRUE(panel->SetView(32999, false));
    EXPECT_EQ(panel->SearchOrigin(), 32900);
    EXPECT_EQ(panel->LedgerCommand(), 32900);
    // The range is still the current month, which holds only the February voucher, yet the search
    // lists all three.
    EXPECT_EQ(keys(), (QStringList{QString::number(november), QString::number(december), QString::number(february)}));
    EXPECT_EQ(panel->List()->GetColumnCount(), 8); // no balance column
    EXPECT_EQ(caption().title, QStringLiteral("收入支出记账 - 查找结果"));
    EXPECT_TRUE(caption().subtitle.isEmpty());
    // The caption keeps its link command here, so the command handler itself has to ignore it;
    // that is checked further down.
    EXPECT_EQ(caption().id, CCtrlWndAccountEasy::ChangeRangeCommand);
    PaneItem* info = panel->FindItem(nullptr, CCtrlWndAccountEasy::RangePosition);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text, QStringLiteral("说明"));
    EXPECT_EQ(panel->FindItem(info, 2)->text, QStringLiteral("查找结果：3笔记账数据"));

    // The link changes no range here; the opening view has no link at all.
    DialogScript dialogs;
    // No answer is queued, and the empty list of dialogs shows that the command opened none.
    panel->OnCommand(CCtrlWndAccountEasy::ChangeRangeCommand);
    EXPECT_TRUE(dialogs.ran().isEmpty());
    ASSERT_TRUE(panel->SetView(32907, false));
    EXPECT_EQ(caption().id, 0);
    EXPECT_EQ(panel->SearchOrigin(), 0);
}

} // namespace
