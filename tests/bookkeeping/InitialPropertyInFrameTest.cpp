// The opening-property grid in the real frame on the sample database: a user enters opening
// balances in "初始财产录入" and leaves the view through the save question.
#include "bookkeeping/InitialPropertyGrid.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherStore.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/InitialPropertyCommands.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/lists/CListWnd.h"
#include "controls/lists/CListWndEdit.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/text/StringTable.h"
#include "shell/TestFrame.h"
#include "support/Screenshot.h"
#include "support/Typing.h"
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
        TypeCharacters(list()->GetEditControl(), text);
        QTest::keyClick(list()->GetEditControl(), Qt::Key_Return);
    }
    // As a person does: the cell opened by a click or a double-click through the window, the
    // text typed key by key, Enter.
    void typeAsAPerson(int row, int column, const QString& text, bool doubleClick)
    {
        QRect rect;
        list()->GetCellRect(row, column, &rect);
        const QPoint at = rect.center() + list()->bodyRect().topLeft();
        if (doubleClick)
            DoubleClickThroughWindow(list(), at);
        else
            ClickThroughWindow(list(), at);
        ASSERT_TRUE(list()->IsEditing()) << row << " " << column;
        TypeCharacters(list()->GetEditControl(), text);
        QTest::keyClick(list()->GetEditControl(), Qt::Key_Return);
    }
    // The first row of the user's own that is blank (no voucher), of a debt item or not.
    int blankRow(bool debt)
    {
        const G& grid = ledger()->InitialProperty()->Grid();
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.GridCellEditable(r, G::ContentColumn, 1, false) && grid.rows().at(r).voucherNo == 0
                && G::IsDebtItem(grid.rows().at(r).itemNo) == debt)
                return r;
        return -1;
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

struct AmountTyping
{
    const char* name;
    bool debt;
    const char* first;  // typed by a click first ("" leaves the blank 0.00)
    bool doubleClick;
    const char* typed;
    const char* shown;
};

void PrintTo(const AmountTyping& c, std::ostream* out)
{
    *out << c.name;
}

class InitialPropertyTyping : public InitialPropertyInFrameTest, public ::testing::WithParamInterface<AmountTyping>
{
protected:
    // The plans due at logon show their windows, which take the focus; a person answers them
    // before typing into the grid.
    void answerPlanWindows()
    {
        auto& executor = *static_cast<BookkeepingPlanExecutor*>(frame.Modules().Plans());
        while (QTest::qWaitFor([&] { return !executor.OpenWindows().isEmpty(); }, 500)) {
            executor.OpenWindows().first()->OkButton()->click();
            QCoreApplication::processEvents();
        }
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }
};

// What is typed over a cell replaces it, however the cell was opened; an amount shows in cents.
TEST_P(InitialPropertyTyping, TheTypedAmountReplacesTheCell)
{
    const AmountTyping& c = GetParam();
    answerPlanWindows();
    frame.ExecuteCommand(32907);
    ASSERT_NE(ledger(), nullptr);
    const int row = blankRow(c.debt);
    ASSERT_GE(row, 0);
    const int column = c.debt ? G::DebtColumn : G::PropertyColumn;
    ASSERT_EQ(list()->GetItemText(row, column), QStringLiteral("0.00"));
    if (*c.first)
        typeAsAPerson(row, column, QString::fromLatin1(c.first), false);
    typeAsAPerson(row, column, QString::fromLatin1(c.typed), c.doubleClick);
    EXPECT_EQ(list()->GetItemText(row, column), QString::fromLatin1(c.shown));
    EXPECT_EQ(ledger()->InitialProperty()->Grid().rows().at(row).cells.at(column), QString::fromLatin1(c.shown));
    list()->Refresh();
    saveScreenshot(&frame, QStringLiteral("initial-property-typed-%1").arg(QLatin1String(c.name)));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, InitialPropertyTyping,
    ::testing::Values(AmountTyping{"fiveOverZero", false, "", false, "5", "5.00"},
                      AmountTyping{"hundredOverZero", false, "", false, "100", "100.00"},
                      AmountTyping{"debtOverZero", true, "", false, "200", "200.00"},
                      AmountTyping{"clickOverAnAmount", false, "3000", false, "2500", "2500.00"},
                      AmountTyping{"doubleClickOverCents", false, "8500.5", true, "777", "777.00"},
                      AmountTyping{"doubleClickOverZero", false, "", true, "8500.50", "8500.50"}),
    [](const ::testing::TestParamInfo<AmountTyping>& info) { return std::string(info.param.name); });

// An emoji typed as the summary's last character stays whole, and the opening is saved with it.
TEST_F(InitialPropertyInFrameTest, AnEmojiAtTheSummarysLimitIsKeptWholeAndSaved)
{
    frame.ExecuteCommand(32907);
    ASSERT_NE(ledger(), nullptr);
    const int row = blankRow(false);
    ASSERT_GE(row, 0);
    const QString item = ledger()->InitialProperty()->Grid().rows().at(row).itemNo;
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const QString summary = QStringLiteral("a").repeated(G::ContentLimit - 1) + smile;
    typeAsAPerson(row, G::ContentColumn, summary + QStringLiteral("b"), false); // one more is refused
    EXPECT_EQ(list()->GetItemText(row, G::ContentColumn), summary);
    typeAsAPerson(row, G::PropertyColumn, QStringLiteral("10"), false);
    PlainMessageRecorder dataErrors;
    MessageBoxScript boxes;
    frame.ExecuteCommand(704);
    EXPECT_TRUE(dataErrors.texts().isEmpty()) << dataErrors.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.last().text.toStdString();
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT B.Content FROM Detail_Voucher B JOIN Voucher A ON A.Voucher_No = B.Voucher_No "
                           "WHERE A.Input_Type = 1 AND B.Line_No = 0 AND B.Item_No = '%1'")
                .arg(item));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetString("Content"), summary);
}

// Keys never open the edit on a column the user has hidden: typing would land there unseen.
TEST_F(InitialPropertyInFrameTest, KeysSkipAHiddenSummaryColumn)
{
    frame.ExecuteCommand(32907);
    ASSERT_NE(ledger(), nullptr);
    const int row = blankRow(false);
    ASSERT_GE(row, 0);
    const QString summary = list()->GetItemText(row, G::ContentColumn);
    list()->SetColumnVisible(G::ContentColumn, false);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(int(key));
        QRect rect;
        list()->GetCellRect(row, G::DateColumn, &rect);
        ClickThroughWindow(list(), rect.center() + list()->bodyRect().topLeft());
        ASSERT_TRUE(list()->IsEditing());
        QTest::keyClick(list()->GetEditControl(), key);
        EXPECT_EQ(list()->editState().column(), G::PropertyColumn);
        QTest::keyClick(list()->GetEditControl(), Qt::Key_Escape);
    }
    EXPECT_EQ(list()->GetItemText(row, G::ContentColumn), summary);
}

} // namespace
