// Balance tables: the totals before and in the range, the roll-up into branches and the tree.
#include "BookDatabase.h"

#include "bookkeeping/BalanceCaptions.h"
#include "bookkeeping/BalanceTableBuilder.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherNumber.h"

#include <QRandomGenerator>

namespace {

// Works on a book holding items of every type and turns a balance table into text lines, so that
// one comparison covers order, nesting and amounts.
class BalanceTableBuilderTest : public BookDatabaseTest
{
protected:
    // The base must run first: the items are added to the book it prepares.
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
    }

    // Every row as "level parent code|cells".
    static QStringList table(int view, int firstMonth, int lastMonth)
    {
        // The items are read anew on each call, so those a test has just added are included.
        // Months become whole number ranges: 202405 to 202405 loads 202405000 to 202405999.
        QList<ItemEntry> items;
        GetItemList(items);
        BalanceTableBuilder builder(view);
        builder.load(items, VoucherNumber::MonthFirst(firstMonth), VoucherNumber::MonthLast(lastMonth));
        QStringList out;
        // The parent is the index of a row in this same table, -1 at the top: "2 0 20101" is a
        // second-level row under the first row.
        for (const BalanceRow& row : builder.rows())
            out.append(QStringLiteral("%1 %2 %3|").arg(row.level).arg(row.parent).arg(row.key) + row.cells.join('|'));
        return out;
    }
};

// In the vouchers below the first code is debited and the second credited, so each one moves two
// items at once.
TEST_F(BalanceTableBuilderTest, OpeningMovementAndClosingBySideOfEachType)
{
    // Card: 300 spent before the range, 100 repaid in it.
    addVoucher(CDateTime(2024, 4, 2), 3, QStringLiteral("消费"), QStringLiteral("20102"), QStringLiteral("306"), 300.0);
    addVoucher(CDateTime(2024, 5, 2), 3, QStringLiteral("还款"), QStringLiteral("306"), QStringLiteral("301"), 100.0);
    // Expense: 80 before, 20 in the range.
    addVoucher(CDateTime(2024, 3, 9), 3, QStringLiteral("早"), QStringLiteral("20101"), QStringLiteral("301"), 80.0);
    addVoucher(CDateTime(2024, 5, 9), 3, QStringLiteral("晚"), QStringLiteral("20101"), QStringLiteral("301"), 20.0);
    // Bank: in and out by the same amount before the range, 5 in it.
    addVoucher(CDateTime(2024, 1, 9), 3, QStringLiteral("存"), QStringLiteral("302"), QStringLiteral("301"), 70.0);
    // Together with the voucher above this leaves the bank at 70 - 70 = 0 before the range, which
    // must show as an empty opening cell.
    addVoucher(CDateTime(2024, 2, 9), 3, QStringLiteral("取"), QStringLiteral("301"), QStringLiteral("302"), 70.0);
    addVoucher(CDateTime(2024, 5, 19), 3, QStringLiteral("存"), QStringLiteral("302"), QStringLiteral("301"), 5.0);
    // Lies after the range, so its 999 may appear neither in the card's row nor in the expense
    // rows.
    addVoucher(CDateTime(2024, 6, 1), 3, QStringLiteral("后"), QStringLiteral("20101"), QStringLiteral("306"), 999.0);

    // The cells are name, opening, increase, decrease and closing: 300 owed, 100 repaid, 200 left.
    // Credits count positive for a card.
    EXPECT_EQ(table(32947, 202405, 202405), (QStringList{"1 -1 306|科目306|300.00||100.00|200.00"}));
    // Expenses have a single movement column. The branch adds up its children: 80 + 300 = 380
    // before, 20 in the range, 400 at the end.
    EXPECT_EQ(table(32941, 202405, 202405),
              (QStringList{"1 -1 201|科目201|380.00|20.00|400.00", "2 0 20101|科目20101|80.00|20.00|100.00",
                           "2 0 20102|科目20102|300.00||300.00"}));
    EXPECT_EQ(table(32946, 202405, 202405), (QStringList{"1 -1 302|科目302||5.00||5.00"}));
    // An item without any line, and income, whose credits count positive.
    EXPECT_EQ(table(32940, 202405, 202405),
              (QStringList{"1 -1 101|科目101|||0.00", "2 0 10101|科目10101|||0.00", "2 0 10102|科目10102|||0.00",
                           "2 0 10103|科目10103|||0.00"}));
}

// A parent sums its two children of its type and leaves out a child of another type; an item
// under a parent of another type stands at the top, not under the row shown before it.
TEST_F(BalanceTableBuilderTest, BranchesSumTheirChildrenOfTheTypeAndRowsNestByCode)
{
    // 401 begins with a cash child and 402 with a bank child. The cash view below shows 401 as a
    // branch but not 402, whose cash item 40202 moves to the top.
    addItem(QStringLiteral("401"), QStringLiteral("家里"), 0);
    addItem(QStringLiteral("40101"), QStringLiteral("钱包"), 3);
    addItem(QStringLiteral("40102"), QStringLiteral("抽屉"), 3);
    addItem(QStringLiteral("40103"), QStringLiteral("存折"), 4);
    addItem(QStringLiteral("402"), QStringLiteral("单位"), 0);
    addItem(QStringLiteral("40201"), QStringLiteral("工资卡"), 4);
    addItem(QStringLiteral("40202"), QStringLiteral("备用金"), 3);
    addVoucher(CDateTime(2024, 5, 1), 2, QStringLiteral("a"), QStringLiteral("40101"), QStringLiteral("10101"), 10.0);
    addVoucher(CDateTime(2024, 5, 2), 2, QStringLiteral("b"), QStringLiteral("40102"), QStringLiteral("10101"), 20.0);
    addVoucher(CDateTime(2024, 5, 3), 2, QStringLiteral("c"), QStringLiteral("40103"), QStringLiteral("10101"), 400.0);
    addVoucher(CDateTime(2024, 5, 4), 2, QStringLiteral("d"), QStringLiteral("40202"), QStringLiteral("10101"), 7.0);

    // 401 shows 10 + 20 = 30; the 400 on bank item 40103 is left out. 301 has no voucher and shows
    // only a zero closing amount.
    EXPECT_EQ(table(32945, 202405, 202405),
              (QStringList{"1 -1 301|科目301||||0.00", "1 -1 401|家里||30.00||30.00", "2 1 40101|钱包||10.00||10.00",
                           "2 1 40102|抽屉||20.00||20.00", "1 -1 40202|备用金||7.00||7.00"}));
    QList<ItemEntry> items;
    GetItemList(items);
    BalanceTableBuilder builder(32945);
    builder.load(items, VoucherNumber::MonthFirst(202405), VoucherNumber::MonthLast(202405));
    // The indexes follow the rows expected above: 1 is branch 401, 2 is its child 40101.
    EXPECT_FALSE(builder.rows()[1].leaf);
    EXPECT_TRUE(builder.rows()[2].leaf);
}

// Roll-up against the sum of every descendant of the type, on random charts.
TEST(BalanceRollUp, MatchesABruteForceSumOnRandomCharts)
{
    // The fixed seed makes each run build the same charts, so a failure can be repeated.
    QRandomGenerator random(20080901);
    for (int round = 0; round < 20; ++round) {
        // Parallel lists: totals[i] belongs to items[i], so both must grow together.
        QList<ItemEntry> items;
        QList<BalanceTotals> totals;
        // A std::function because the lambda calls itself. Each parent is appended just before its
        // whole subtree, which leaves the chart in code order.
        std::function<void(const QString&, int)> grow = [&](const QString& parent, int depth) {
            // The top level always has four items, so no chart is empty; below it an item has none
            // to three children.
            const int children = depth == 0 ? 4 : int(random.bounded(4));
            for (int c = 1; c <= children; ++c) {
                // Three digits at the top and two more per level, down to eleven: 001, 00102 and
                // so on. A code therefore begins with the codes of all its ancestors.
                const QString code = parent + QString::asprintf(depth == 0 ? "%03d" : "%02d", c);
                items.append({code, code, 3 + int(random.bounded(2)), true});
                totals.append({double(random.bounded(100)), double(random.bounded(100)), double(random.bounded(100)),
                               double(random.bounded(100))});
                // An index and not a reference, since the appends in the recursion may move the
                // list's storage.
                const int at = int(items.size()) - 1;
                if (depth < 4)
                    grow(code, depth + 1);
                // Known only after the recursion: the item is a leaf if nothing was appended
                // behind it.
                items[at].leaf = items.size() == at + 1;
            }
        };
        grow(QString(), 0);
        // RollUp writes into totals, so the expected sums need the amounts from before it.
        const QList<BalanceTotals> own = totals;
        BalanceTableBuilder::RollUp(items, totals, 3);
        for (int i = 0; i < items.size(); ++i) {
            // An item keeps its own amounts whatever its type; only what is added from below is
            // limited to type 3.
            BalanceTotals expected = own[i];
            for (int j = 0; j < items.size(); ++j) {
                // Descendants are found by prefix at any depth, so a type 3 item counts even when
                // the item between them has type 4.
                const QString& code = items[j].Item_No;
                if (!items[i].leaf && code.size() > items[i].Item_No.size() && code.startsWith(items[i].Item_No) &&
                    items[j].ItemType == 3) {
                    expected.openPos += own[j].openPos;
                    expected.openNeg += own[j].openNeg;
                    expected.periodPos += own[j].periodPos;
                    expected.periodNeg += own[j].periodNeg;
                }
            }
            // Exact comparison of doubles works here because the amounts are small whole numbers,
            // whose sums have no rounding error.
            ASSERT_EQ(totals[i].openPos, expected.openPos) << items[i].Item_No.toStdString();
            ASSERT_EQ(totals[i].openNeg, expected.openNeg) << items[i].Item_No.toStdString();
            ASSERT_EQ(totals[i].periodPos, expected.periodPos) << items[i].Item_No.toStdString();
            ASSERT_EQ(totals[i].periodNeg, expected.periodNeg) << items[i].Item_No.toStdString();
        }
    }
}

TEST(BalanceCaptions, HeaderWordsAndPrintedCaptionsByType)
{
    EXPECT_EQ(GetHeaderWords(3).opening, QStringLiteral("期初现金余额"));
    EXPECT_EQ(GetHeaderWords(8).increase, QStringLiteral("消费/取现"));
    EXPECT_EQ(GetHeaderWords(7).decrease, QStringLiteral("返还"));
    EXPECT_EQ(GetHeaderWords(5).closing, QStringLiteral("期末本金余额"));
    // Income (1) and expense (2) have no header words, nor do 0 and 9, which are no item types.
    for (int type : {0, 1, 2, 9}) {
        const BalanceHeaderWords words = GetHeaderWords(type);
        EXPECT_TRUE(words.opening.isEmpty() && words.increase.isEmpty() && words.decrease.isEmpty() &&
                    words.closing.isEmpty())
            << type;
    }
    // Columns 1 to 4 are opening, increase, decrease and closing, worded by the item type of the
    // view.
    EXPECT_EQ(GetBalanceColumnCaption(32944, 2), QStringLiteral("本期借出"));
    EXPECT_EQ(GetBalanceColumnCaption(32944, 3), QStringLiteral("本期收回"));
    EXPECT_EQ(GetBalanceColumnCaption(32942, 2), QStringLiteral("本期买入本金"));
    EXPECT_EQ(GetBalanceColumnCaption(32947, 3), QStringLiteral("本期还款"));
    EXPECT_EQ(GetBalanceColumnCaption(32946, 4), QStringLiteral("期末余额"));
    // 32940 is the income view, which has no such words. 32935 lies outside the balance views, so
    // it gets no caption although its item type is cash, as in 32945.
    EXPECT_TRUE(GetBalanceColumnCaption(32940, 1).isEmpty());
    EXPECT_TRUE(GetBalanceColumnCaption(32935, 1).isEmpty());
}

} // namespace
