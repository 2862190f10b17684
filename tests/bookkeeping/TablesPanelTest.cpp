// The tables panel on its own: the range it starts with, which table window each view has,
// item navigation, requested items, details of a row, captions and printed captions.
#include "BookDatabase.h"

#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherNumber.h"
#include "bookkeeping/ui/CBalanceEasyWnd.h"
#include "bookkeeping/ui/CChargeUp.h"
#include "bookkeeping/ui/CCtrlWndAccountQuery.h"
#include "bookkeeping/ui/CSelectDetailScope.h"
#include "bookkeeping/ui/CSelectScope.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "shell/RecordingPrintSurface.h"

namespace {

// Fixture for a panel inside a host window, with the date fixed at 15 May 2024. The book holds two
// May vouchers, 100.00 between items 301 and 10101 and 30.00 between 301 and 10102. The sums
// expected below come from these two amounts.
class TablesPanelTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        // The clock must be set before the panel is built, because a new panel takes its range
        // from the current month.
        Clock::setNowForTesting(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        addItemOfEveryType();
        addVoucher(CDateTime(2024, 5, 3), 2, QStringLiteral("工资"), QStringLiteral("301"), QStringLiteral("10101"), 100.0);
        addVoucher(CDateTime(2024, 5, 4), 2, QStringLiteral("奖金"), QStringLiteral("301"), QStringLiteral("10102"), 30.0);
        host.resize(900, 500);
        panel = new CCtrlWndAccountQuery;
        panel->Create(0, 0, 200, 500, &host);
        host.show();
    }
    void TearDown() override
    {
        // Deleting the panel here also detaches it from `host`, its Qt parent, so the later
        // destruction of `host` doesn't delete it a second time.
        delete panel;
        // The clock is set through a static call and outlives the fixture, so the May date must
        // not stay behind for the next test.
        Clock::setNowForTesting(QDateTime());
        BookDatabaseTest::TearDown();
    }
    // Reads one column of the table now shown, top to bottom, opening and statistics rows
    // included. It asks the panel for the table on each call, since a change of view can replace
    // the window. Without a table the list is empty.
    QStringList column(int col) const
    {
        QStringList out;
        CListWnd* table = panel->CurrentTable();
        for (int r = 0; table && r < table->GetItemCount(); ++r)
            out.append(table->GetItemText(r, col));
        return out;
    }

    QWidget host;
    CCtrlWndAccountQuery* panel = nullptr;
};

TEST_F(TablesPanelTest, ANewPanelShowsTheCurrentMonthAndTheFirstLeafOfTheType)
{
    // A range key is year and month followed by three digits, so 000 and 999 enclose the month's
    // voucher numbers, such as 202405001.
    EXPECT_EQ(panel->StartKey(), 202405000);
    EXPECT_EQ(panel->EndKey(), 202405999);
    ASSERT_TRUE(panel->OpenView(32930, false));
    // Item 101 comes first in the type but has items below it, so the panel starts with 10101.
    EXPECT_EQ(panel->ItemNo(), QStringLiteral("10101"));
    // One opening row without an amount, the single entry, then three statistics rows that repeat
    // 100.00 because there is nothing else to add.
    EXPECT_EQ(column(2), (QStringList{"", "100.00", "100.00", "100.00", "100.00"}));
    CaptionInfo caption;
    panel->GetCaption(&caption);
    EXPECT_EQ(caption.title, QStringLiteral("收入明细表"));
    EXPECT_EQ(caption.subtitle, QStringLiteral("科目：科目101\\科目10101      日期范围：2024年5月 - 2024年5月"));
    EXPECT_EQ(caption.text, QStringLiteral("(更改)"));
    EXPECT_EQ(caption.id, 1185);
    EXPECT_EQ(panel->GetCommandTitle(32930),
              QStringLiteral("收入明细表 - 科目：科目101\\科目10101，日期范围：2024.05-2024.05"));
    // The first printed page names the item and the range; the later ones don't.
    RecordingPrintSurface surface;
    for (int page : {1, 2}) {
        TwipRect area = surface.PageRect();
        panel->PrintSubHeader(&surface, &area, page, true);
    }
    QStringList printed;
    for (const PrintOp& op : surface.ops)
        if (op.kind == PrintOp::Text)
            printed << op.text;
    // Both pages were printed into the same surface, so finding the text just once shows that page
    // 2 added none.
    EXPECT_EQ(printed.join(QLatin1Char('\n')),
              QStringLiteral("科目名称：科目101\\科目10101\n日期范围：2024.05-2024.05"));
    // The pane's item links mark the item shown.
    PaneItem* links = panel->FindItem(nullptr, CCtrlWndAccountQuery::ItemLinksPosition);
    ASSERT_NE(links, nullptr);
    ASSERT_EQ(links->children.size(), 3u);
    EXPECT_TRUE(links->children[0]->current);
    EXPECT_FALSE(links->children[1]->current);
}

TEST_F(TablesPanelTest, FindChoosesTheRangeOfTheDetailAndTheBalanceTables)
{
    addVoucher(CDateTime(2024, 3, 3), 2, QStringLiteral("三月"), QStringLiteral("301"), QStringLiteral("10101"), 7.0);
    ASSERT_TRUE(panel->OpenView(32930, false));
    DialogScript script;
    // The answer has to be queued before the command is sent, because the dialog opens and closes
    // within OnCommand.
    script.next([](COwnDialog& d) {
        auto& dialog = static_cast<CSelectDetailScope&>(d);
        EXPECT_EQ(dialog.m_itemNo, QStringLiteral("10101"));
        // Only the start is changed, so the end of the range stays at May.
        dialog.FromField()->SetDate(CDateTime(2024, 3, 1));
        dialog.accept();
    });
    EXPECT_TRUE(panel->OnCommand(709));
    EXPECT_EQ(panel->StartKey(), 202403000);
    EXPECT_EQ(panel->EndKey(), 202405999);
    EXPECT_EQ(panel->ItemNo(), QStringLiteral("10101"));
    // The wider range now takes in the March entry: 7.00 + 100.00.
    EXPECT_EQ(column(2).last(), QStringLiteral("107.00"));

    ASSERT_TRUE(panel->OpenView(32945, false));
    script.next([](COwnDialog& d) {
        auto& dialog = static_cast<CSelectScope&>(d);
        dialog.FromField()->SetDate(CDateTime(2024, 4, 1));
        dialog.ToField()->SetDate(CDateTime(2024, 4, 1));
        dialog.accept();
    });
    // In this view 1185 and 709 both open CSelectScope, while 709 opened CSelectDetailScope in the
    // detail view.
    EXPECT_TRUE(panel->OnCommand(1185));
    EXPECT_EQ(panel->StartKey(), 202404000);
    EXPECT_EQ(column(1), (QStringList{"7.00"})); // March's income is the opening balance
    // A cancelled dialog still counts as a handled command, but the range stays at April.
    script.answer(IDCANCEL);
    EXPECT_TRUE(panel->OnCommand(709));
    EXPECT_EQ(panel->StartKey(), 202404000);
    EXPECT_EQ(script.ran(), (QStringList{"CSelectDetailScope", "CSelectScope", "CSelectScope"}));
}

// The panel has either a list or a balance window, never both in the views opened here, and the
// accessor of the absent one returns null. Callers must therefore fetch the pointer again after a
// change of view.
TEST_F(TablesPanelTest, SwitchingViewsSwapsTheTableWindows)
{
    ASSERT_TRUE(panel->OpenView(32930, false));
    ASSERT_NE(panel->List(), nullptr);
    EXPECT_EQ(panel->BalanceWnd(), nullptr);
    EXPECT_EQ(panel->MainContent(), panel->List());

    ASSERT_TRUE(panel->OpenView(32945, false));
    EXPECT_EQ(panel->List(), nullptr);
    ASSERT_NE(panel->BalanceWnd(), nullptr);
    EXPECT_EQ(panel->CurrentTable(), panel->BalanceWnd());
    EXPECT_EQ(panel->BalanceWnd()->ItemType(), 3);
    EXPECT_EQ(column(0), (QStringList{"科目301"}));
    // Both vouchers are booked on 301, so its row shows 100.00 + 30.00.
    EXPECT_EQ(column(2), (QStringList{"130.00"}));

    ASSERT_TRUE(panel->OpenView(32940, false));
    EXPECT_EQ(panel->BalanceWnd(), nullptr);
    ASSERT_NE(panel->List(), nullptr);
    EXPECT_EQ(panel->List()->GetColumnCount(), 4);
    EXPECT_EQ(column(0), (QStringList{"科目101", "科目10101", "科目10102", "科目10103"}));
    EXPECT_EQ(panel->List()->GetItemLevel(1), 2);

    // Detail to balance in the same list: rows and columns of the detail table are gone.
    ASSERT_TRUE(panel->OpenView(32937, false));
    CListWnd* list = panel->List();
    EXPECT_EQ(list->GetColumnCount(), 5);
    ASSERT_TRUE(panel->OpenView(32941, false));
    // The list window is kept between these two views, so the five detail columns must be removed
    // before the four balance columns are added.
    EXPECT_EQ(panel->List(), list);
    EXPECT_EQ(list->GetColumnCount(), 4);
    EXPECT_EQ(list->GetColumnArray()[1].title, QStringLiteral("期初累计支出"));
    EXPECT_EQ(panel->PreviousView(), 32937);
}

TEST_F(TablesPanelTest, ItemStepsStopAtTheEndsOfTheType)
{
    ASSERT_TRUE(panel->OpenView(32930, false));
    // The steps run through 101, 10101, 10102 and 10103: 708 goes to the last, 705 to the first,
    // 706 back and 707 forward. Unlike the opening choice, they also stop at the parent item 101.
    EXPECT_TRUE(panel->OnCommand(708));
    EXPECT_EQ(panel->ItemNo(), QStringLiteral("10103"));
    EXPECT_TRUE(panel->OnCommand(705));
    EXPECT_EQ(panel->ItemNo(), QStringLiteral("101"));
    const QStringList rows = column(1);
    // The parent gathers the entries of its children: one opening row, two entries and three
    // statistics rows.
    EXPECT_EQ(rows.size(), 6);
    // Already at the first item, so the command is handled but item and rows stay as they are.
    EXPECT_TRUE(panel->OnCommand(706));
    EXPECT_EQ(panel->ItemNo(), QStringLiteral("101"));
    EXPECT_EQ(column(1), rows);
    EXPECT_TRUE(panel->OnCommand(707));
    EXPECT_EQ(panel->ItemNo(), QStringLiteral("10101"));

    // A type without items shows no item.
    exec(QStringLiteral("DELETE FROM Item WHERE ItemType = 7"));
    // The rows were deleted by plain SQL, which the item cache doesn't notice.
    ClearItemCache();
    ASSERT_TRUE(panel->OpenView(32933, false));
    EXPECT_TRUE(panel->ItemNo().isEmpty());
    EXPECT_TRUE(panel->OnCommand(708));
    EXPECT_TRUE(panel->ItemNo().isEmpty());
}

TEST_F(TablesPanelTest, TheSameViewOpensAgainOnlyForARequestedItem)
{
    ASSERT_TRUE(panel->OpenView(32930, false));
    // False means nothing was opened: the view is already shown and no item was requested.
    EXPECT_FALSE(panel->SetView(32930, false));
    panel->OnShowItemDetail(QStringLiteral("10102"));
    EXPECT_EQ(panel->CurrentCommand(), 32930);
    EXPECT_EQ(panel->ItemNo(), QStringLiteral("10102"));
    // An item of another type opens its own detail view.
    panel->OnShowItemDetail(QStringLiteral("301"));
    EXPECT_EQ(panel->CurrentCommand(), 32935);
    EXPECT_EQ(column(4).last(), QString());
    EXPECT_EQ(column(2).last(), QStringLiteral("130.00"));
}

TEST_F(TablesPanelTest, DetailsOfABalanceRowOpenTheItemsDetailTableAndStatisticsRowsAreRefused)
{
    MessageBoxScript boxes;
    ASSERT_TRUE(panel->OpenView(32940, false));
    // With no row selected the command only shows a message.
    panel->List()->SetCurSel(-1);
    EXPECT_TRUE(panel->OnCommand(715));
    EXPECT_EQ(boxes.last().text, QStringLiteral("请先选择一条记录，再进行操作。"));

    // Rows follow the item order 101, 10101, 10102, so index 2 is 10102.
    panel->List()->SetCurSel(2);
    EXPECT_TRUE(panel->OnCommand(715));
    EXPECT_EQ(panel->CurrentCommand(), 32930);
    EXPECT_EQ(panel->ItemNo(), QStringLiteral("10102"));
    EXPECT_EQ(panel->StartKey(), 202405000);

    panel->List()->SetCurSel(0); // the opening row
    EXPECT_TRUE(panel->OnCommand(715));
    EXPECT_EQ(boxes.last().text, QStringLiteral("不能对统计行（背景色为绿色）进行操作。"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
    // Only the two refusals showed a box; opening the details of 10102 showed none.
    EXPECT_EQ(boxes.shown().size(), 2);

    // An entry row shows its voucher read-only.
    DialogScript script;
    int shown = 0;
    script.next([&](COwnDialog& d) {
        auto& entry = static_cast<CChargeUp&>(d);
        EXPECT_TRUE(entry.m_viewOnly);
        shown = entry.m_voucherNo;
        // Rejecting ends the dialog, which would otherwise keep OnCommand from returning.
        d.reject();
    });
    panel->List()->SetCurSel(1);
    EXPECT_TRUE(panel->OnCommand(715));
    // An entry row carries its voucher number as text in the item data.
    EXPECT_EQ(QString::number(shown), panel->List()->GetItemData(1));
    // `shown` is still 0 if the dialog never ran.
    EXPECT_NE(shown, 0);
}

TEST_F(TablesPanelTest, PrintedCaptionsOfTheBalanceWindowAreFixedByView)
{
    ASSERT_TRUE(panel->OpenView(32944, false));
    std::vector<PrintColumn> columns;
    ASSERT_EQ(panel->GetPrintColumns(&columns), 5);
    EXPECT_EQ(columns[2].caption, QStringLiteral("本期借出"));
    EXPECT_EQ(columns[3].caption, QStringLiteral("本期收回"));
    ASSERT_TRUE(panel->OpenView(32940, false));
    // The same vector is passed again and must be refilled, not extended; otherwise index 2 would
    // still hold the caption of the previous view.
    ASSERT_EQ(panel->GetPrintColumns(&columns), 4);
    EXPECT_EQ(columns[2].caption, QStringLiteral("本期收入"));
}

} // namespace
