// The opening-property grid in the real frame on the sample database: a user enters opening
// balances in "初始财产录入" and leaves the view through the save question.
#include "bookkeeping/InitialPropertyGrid.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherStore.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/InitialPropertyCommands.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/lists/CListWnd.h"
#include "controls/lists/CListWndEdit.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/text/StringTable.h"
#include "shell/TestFrame.h"
#include "support/Screenshot.h"
#include "SampleBookFrame.h"
#include "support/TestDatabase.h"

#include <QTest>

namespace {

using G = InitialPropertyGrid;

class InitialPropertyInFrameTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        openSample(QDateTime(QDate(2026, 3, 14), QTime(10, 0)), {1360, 720});
        logOn();
    }
    CCtrlWndAccountEasy* ledger() { return qobject_cast<CCtrlWndAccountEasy*>(frame.CurrentPanel()); }
    CListWnd* list() { return ledger()->List(); }
    void type(int row, int column, const QString& text)
    {
        QRect rect;
        list()->GetCellRect(row, column, &rect);
        list()->EnsureCurSelVisible(false);
        QTest::mouseClick(list(), Qt::LeftButton, {}, rect.center() + list()->bodyRect().topLeft());
        ASSERT_TRUE(list()->IsEditing()) << row << " " << column;
        list()->GetEditControl()->setText(text);
        QTest::keyClick(list()->GetEditControl(), Qt::Key_Return);
    }
    // The row of the item's opening voucher (or blank row) in the grid.
    int rowOf(const QString& item)
    {
        for (int r = 0; r < list()->GetItemCount(); ++r)
            if (list()->GetItemData(r).section(QLatin1Char(','), 1, 1) == item)
                return r;
        return -1;
    }
    // "item amount" of the opening vouchers' first lines.
    static QStringList openings()
    {
        QStringList out;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT B.Item_No, B.Cash FROM Detail_Voucher B JOIN Voucher A ON A.Voucher_No = "
                               "B.Voucher_No WHERE A.Input_Type = 1 AND B.Line_No = 0 ORDER BY B.Item_No"));
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.GetString("Item_No") + QLatin1Char(' ') + QString::number(rs.GetDouble("Cash"), 'f', 2);
        return out;
    }

};

TEST_F(InitialPropertyInFrameTest, OpeningBalancesAreEnteredAndSavedWhenTheViewIsLeft)
{
    frame.ExecuteCommand(32907);
    ASSERT_NE(ledger(), nullptr);
    ASSERT_EQ(ledger()->CurrentView(), 32907);
    CaptionInfo caption;
    ledger()->GetCaption(&caption);
    EXPECT_EQ(caption.title, QStringLiteral("初始财产、负债录入"));
    const G& grid = ledger()->InitialProperty()->Grid();
    ASSERT_EQ(grid.rowCount(), list()->GetItemCount());

    // A stored opening of the user's and a blank row of an item without one.
    int stored = -1;
    int blank = -1;
    for (int r = 0; r < grid.rowCount(); ++r) {
        const bool editable = grid.GridCellEditable(r, G::ContentColumn, 1, false);
        if (stored < 0 && editable && grid.rows().at(r).voucherNo != 0 && !G::IsDebtItem(grid.rows().at(r).itemNo))
            stored = r;
        if (blank < 0 && editable && grid.rows().at(r).voucherNo == 0 && !G::IsDebtItem(grid.rows().at(r).itemNo))
            blank = r;
    }
    ASSERT_GE(stored, 0);
    ASSERT_GE(blank, 0);
    const QString storedItem = grid.rows().at(stored).itemNo;
    const QString blankItem = grid.rows().at(blank).itemNo;
    const QStringList before = openings();
    type(stored, G::PropertyColumn, QStringLiteral("4321"));
    type(blank, G::ContentColumn, QStringLiteral("抽屉里的零钱"));
    type(blank, G::PropertyColumn, QStringLiteral("88.5"));
    list()->Refresh();
    saveScreenshot(&frame, QStringLiteral("initial-property-grid-sample"));

    MessageBoxScript boxes;
    boxes.answer(IDCANCEL);
    frame.ExecuteCommand(32900);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, LoadStringText(527));
    EXPECT_EQ(ledger()->CurrentView(), 32907);
    EXPECT_EQ(openings(), before);

    boxes.answer(IDYES);
    frame.ExecuteCommand(32900);
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(ledger()->CurrentView(), 32900);
    QStringList expected;
    for (const QString& line : before)
        expected << (line.startsWith(storedItem + QLatin1Char(' ')) ? storedItem + QStringLiteral(" 4321.00") : line);
    expected << blankItem + QStringLiteral(" 88.50");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(openings(), expected);
    // Booked against the sample's opening income item.
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS n FROM Detail_Voucher B JOIN Voucher A ON A.Voucher_No = B.Voucher_No "
                           "WHERE A.Input_Type = 1 AND B.Line_No = 1 AND B.Item_No <> '502'"));
    EXPECT_EQ(rs.GetLong("n"), 0);

    // Back in the grid the new row names its voucher.
    frame.ExecuteCommand(32907);
    const int row = rowOf(blankItem);
    ASSERT_GE(row, 0);
    EXPECT_FALSE(list()->GetItemData(row).startsWith(QLatin1Char(',')));
    EXPECT_EQ(list()->GetItemText(row, G::ContentColumn), QStringLiteral("抽屉里的零钱"));
    EXPECT_TRUE(boxes.unanswered() == 0);
}

// An amount typed with more decimals shows at once as it is stored, in cents, and the balances
// follow the shown amount.
TEST_F(InitialPropertyInFrameTest, AnAmountTypedWithThreeDecimalsShowsInCents)
{
    frame.ExecuteCommand(32907);
    ASSERT_NE(ledger(), nullptr);
    const G& grid = ledger()->InitialProperty()->Grid();
    int blank = -1;
    for (int r = 0; r < grid.rowCount() && blank < 0; ++r) {
        if (grid.GridCellEditable(r, G::ContentColumn, 1, false) && grid.rows().at(r).voucherNo == 0
            && !G::IsDebtItem(grid.rows().at(r).itemNo))
            blank = r;
    }
    ASSERT_GE(blank, 0);
    double before = 0.0;
    ASSERT_TRUE(G::ParseGridAmount(list()->GetItemText(blank, G::BalanceColumn), &before));
    type(blank, G::PropertyColumn, QStringLiteral("12.345"));
    EXPECT_EQ(list()->GetItemText(blank, G::PropertyColumn), QStringLiteral("12.35"));
    EXPECT_EQ(grid.rows().at(blank).cells.at(G::PropertyColumn), QStringLiteral("12.35"));
    EXPECT_EQ(list()->GetItemText(blank, G::BalanceColumn), QString::asprintf("%.2f", before + 12.35));
}

} // namespace
