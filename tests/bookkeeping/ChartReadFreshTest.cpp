// The chart of accounts read as it is now, in the real frame on the sample: changes made by
// another copy of the program on the same book, by a dialog of the panel that shows a table, and
// by the chooser that opens in the middle of the opening-balance save.
#include "bookkeeping/InitialPropertyGrid.h"
#include "bookkeeping/ItemChartStore.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/CCtrlWndAccountGraph.h"
#include "bookkeeping/ui/CCtrlWndAccountQuery.h"
#include "bookkeeping/ui/CSelectInitRichItem.h"
#include "bookkeeping/ui/InitialPropertyCommands.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/lists/CListWnd.h"
#include "controls/lists/CListWndEdit.h"
#include "foundation/db/DBPack.h"
#include "SampleBookFrame.h"
#include "support/OtherCopy.h"

#include <QTest>

namespace {

constexpr int kCashBalances = 32945; // 现金余额表
constexpr int kBankBalances = 32946;
constexpr int kBalanceSheet = 32951; // 财产负债表
constexpr int kOpeningGrid = 32907;  // 初始财产录入
constexpr int kClosingColumn = 4;

// Each row of a balance table as "name closing".
QStringList balanceRows(const CListWnd* table)
{
    QStringList out;
    for (int r = 0; r < table->GetItemCount(); ++r)
        out.append(table->GetItemText(r, 0) + QLatin1Char(' ') + table->GetItemText(r, kClosingColumn));
    return out;
}

// A sub-item added under 现金 as the item dialog adds it, the cash entries moved to it.
void addPurseUnderCash()
{
    NewChartItem purse;
    purse.code = QStringLiteral("10101");
    purse.name = QStringLiteral("零钱包");
    purse.itemType = 3;
    purse.parentCode = QStringLiteral("101");
    purse.parentName = QStringLiteral("现金");
    purse.moveParentVouchers = true;
    ASSERT_TRUE(ItemChartStore::AddItem(purse));
    InvalidateItemCache();
}

class ChartReadFreshTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        openSample(QDateTime(QDate(2008, 9, 25), QTime(9, 0)), {1200, 720});
        logOn();
    }
    CCtrlWndAccountQuery* tables() const { return qobject_cast<CCtrlWndAccountQuery*>(frame.CurrentPanel()); }

    MessageBoxScript boxes;
};

// Another copy renames 现金 and adds a cash item: this copy's next view shows both.
TEST_F(ChartReadFreshTest, AnItemAnotherCopyChangedOrAddedIsSeenAtTheNextView)
{
    frame.ExecuteCommand(kCashBalances);
    ASSERT_NE(tables(), nullptr);
    const QString cash = tables()->CurrentTable()->GetItemText(0, kClosingColumn);
    ASSERT_NE(cash, QStringLiteral("0.00"));
    ASSERT_EQ(balanceRows(tables()->CurrentTable()), QStringList{QStringLiteral("现金 ") + cash});
    {
        OtherCopy other;
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE Item SET Item_Name = '零钱' WHERE Item_No = '101';"
                                              "INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES ('105', '钱包', 3)")));
    }
    frame.ExecuteCommand(kBankBalances);
    frame.ExecuteCommand(kCashBalances);
    EXPECT_EQ(balanceRows(tables()->CurrentTable()),
              (QStringList{QStringLiteral("零钱 ") + cash, QStringLiteral("钱包 0.00")}));
    EXPECT_EQ(GetItemName(QStringLiteral("101")), QStringLiteral("零钱"));

    // Deleted there: gone here at the next command.
    {
        OtherCopy other;
        ASSERT_TRUE(other.exec(QStringLiteral("DELETE FROM Item WHERE Item_No = '105'")));
    }
    frame.ExecuteCommand(kBankBalances);
    EXPECT_TRUE(GetItemName(QStringLiteral("105")).isEmpty());
}

// The tables panel's own dialogs add a sub-item under 现金 and move the cash to it: the balance
// table shows 现金 as a group over the new item, which holds the cash.
TEST_F(ChartReadFreshTest, TheBalanceTableFollowsAnItemAddedWhileThePanelShows)
{
    frame.ExecuteCommand(kCashBalances);
    ASSERT_NE(tables(), nullptr);
    const QString cash = tables()->CurrentTable()->GetItemText(0, kClosingColumn);
    ASSERT_NE(cash, QStringLiteral("0.00"));
    addPurseUnderCash();
    frame.ExecuteCommand(kBankBalances);
    frame.ExecuteCommand(kCashBalances);
    EXPECT_EQ(balanceRows(tables()->CurrentTable()),
              (QStringList{QStringLiteral("现金 ") + cash, QStringLiteral("零钱包 ") + cash}));
}

// The chart changed from a window beside the statistics panel: the balance sheet shown again
// counts the cash on its new item.
TEST_F(ChartReadFreshTest, TheBalanceSheetFollowsTheChartShownAgain)
{
    frame.ExecuteCommand(kBalanceSheet);
    auto* graph = qobject_cast<CCtrlWndAccountGraph*>(frame.CurrentPanel());
    ASSERT_NE(graph, nullptr);
    ASSERT_FALSE(graph->Table().rows.isEmpty());
    const QString assets = graph->Table().Text(0, 1);
    addPurseUnderCash();
    frame.ExecuteCommand(kBalanceSheet);
    EXPECT_EQ(graph->Table().Text(0, 1), assets);
    bool purseShown = false;
    for (int r = 0; r < graph->Table().rows.size(); ++r)
        purseShown = purseShown || graph->Table().Text(r, 0).trimmed() == QStringLiteral("零钱包");
    EXPECT_TRUE(purseShown);
}

class OpeningSaveChartTest : public ChartReadFreshTest
{
protected:
    void SetUp() override
    {
        ChartReadFreshTest::SetUp();
        // No leaf 502: the save asks for the counter item. A bond item without entries.
        NewChartItem opening{QStringLiteral("50201"), QStringLiteral("初始资金"), 1, QStringLiteral("502"),
                             QStringLiteral("初始收入"), true};
        ASSERT_TRUE(ItemChartStore::AddItem(opening));
        NewChartItem bonds{QStringLiteral("10303"), QStringLiteral("债券"), 5, QStringLiteral("103"),
                           QStringLiteral("投资"), false};
        ASSERT_TRUE(ItemChartStore::AddItem(bonds));
        InvalidateItemCache();
    }
    CCtrlWndAccountEasy* ledger() const { return qobject_cast<CCtrlWndAccountEasy*>(frame.CurrentPanel()); }
    CListWnd* list() const { return ledger()->List(); }
    int rowOf(const QString& item) const
    {
        for (int r = 0; r < list()->GetItemCount(); ++r)
            if (list()->GetItemData(r).section(QLatin1Char(','), 1, 1) == item)
                return r;
        return -1;
    }
    void type(int row, int column, const QString& text)
    {
        QRect rect;
        list()->GetCellRect(row, column, &rect);
        list()->SetCurSel(row);
        list()->EnsureCurSelVisible(false);
        list()->GetCellRect(row, column, &rect);
        QTest::mouseClick(list(), Qt::LeftButton, {}, rect.center() + list()->bodyRect().topLeft());
        ASSERT_TRUE(list()->IsEditing()) << row << " " << column;
        list()->GetEditControl()->setText(text);
        QTest::keyClick(list()->GetEditControl(), Qt::Key_Return);
    }
    // "item amount" of every opening voucher's item line.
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

// 设  置 in the counter item's chooser deletes an item whose opening was typed: the save books
// nothing on it, says why, and shows the grid of the chart as it is, the other edits kept.
TEST_F(OpeningSaveChartTest, AnItemDeletedInTheChooserIsNotBooked)
{
    frame.ExecuteCommand(kOpeningGrid);
    ASSERT_NE(ledger(), nullptr);
    const QStringList before = openings();
    const int bonds = rowOf(QStringLiteral("10303"));
    const int lent = rowOf(QStringLiteral("104"));
    ASSERT_GE(bonds, 0);
    ASSERT_GE(lent, 0);
    type(bonds, InitialPropertyGrid::PropertyColumn, QStringLiteral("300"));
    type(lent, InitialPropertyGrid::PropertyColumn, QStringLiteral("500"));

    DialogScript script;
    script.next([](COwnDialog& d) {
        EXPECT_EQ(ItemChartStore::DeleteItem(QStringLiteral("10303"), QStringLiteral("103"), false, false, 5),
                  ChartDeleteResult::Deleted);
        InvalidateItemCache();
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(InitialPropertyCommands::SaveCommand);
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CSelectInitRichItem")});
    EXPECT_EQ(boxes.last().text, QStringLiteral("此科目已不存在，可能已被其他用户删除。"));
    EXPECT_EQ(openings(), before);
    EXPECT_EQ(rowOf(QStringLiteral("10303")), -1);
    const int lentAfter = rowOf(QStringLiteral("104"));
    ASSERT_GE(lentAfter, 0);
    EXPECT_EQ(list()->GetItemText(lentAfter, InitialPropertyGrid::PropertyColumn).toDouble(), 500.0);

    // Saved again: what is left is booked, on the counter item chosen.
    frame.ExecuteCommand(InitialPropertyCommands::SaveCommand);
    QStringList expected = before;
    expected.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("104 ")); });
    expected << QStringLiteral("104 500.00");
    expected.sort();
    EXPECT_EQ(openings(), expected);
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Detail_Voucher WHERE Item_No = '10303'"));
    EXPECT_EQ(rs.GetLong("N"), 0);
}

} // namespace
