// Detail tables on small books: which rows come, in which order, and the sums in them.
#include "BookDatabase.h"

#include "bookkeeping/DetailTableBuilder.h"
#include "bookkeeping/VoucherNumber.h"

namespace {

// The book has items of every type but no vouchers, so the sums in a table come from the vouchers
// its own test adds.
class DetailTableBuilderTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
    }

    // Every row as "cell|cell|...", entry rows prefixed with "#".
    static QStringList table(int view, const QString& itemNo, int firstMonth, int lastMonth)
    {
        // Months are given as year and month in one number, 202405 for May 2024, and both ends
        // belong to the range.
        DetailTableBuilder builder(view);
        builder.load(itemNo, VoucherNumber::MonthFirst(firstMonth), VoucherNumber::MonthLast(lastMonth));
        QStringList out;
        for (const LedgerRow& row : builder.rows()) {
            const bool entry = row.kind == LedgerRow::Entry;
            // Only entry rows carry a key; opening, month, year and cumulative rows must not. The
            // failing row's cells are printed, since the loop gives no other hint of which one it
            // was.
            EXPECT_EQ(entry, !row.key.isEmpty()) << row.cells.join('|').toStdString();
            out.append((entry ? QStringLiteral("#") : QString()) + row.cells.join(QLatin1Char('|')));
        }
        return out;
    }
};

// The voucher lies in the range but on other items. Without a line of its own, 302 gets no month
// or year row.
TEST_F(DetailTableBuilderTest, AnItemWithoutLinesShowsOpeningAndCumulativeOnly)
{
    addVoucher(CDateTime(2024, 5, 3), 2, QStringLiteral("工资"), QStringLiteral("301"), QStringLiteral("10101"), 100.0);
    EXPECT_EQ(table(32936, QStringLiteral("302"), 202405, 202405),
              (QStringList{"|  期 初 余 额|||0.00", "|  累         计|0.00|0.00|"}));
}

// A branch counts the lines of its children, before the range too.
TEST_F(DetailTableBuilderTest, OneMonthGivesEntriesThenMonthYearAndCumulativeRows)
{
    // Lies before the range and on a child of 101, so it makes the opening balance 5.00. It is
    // missing from the May row, 100 + 20.50 = 120.50, but is in the year and cumulative rows,
    // 125.50.
    addVoucher(CDateTime(2024, 4, 1), 2, QStringLiteral("四月"), QStringLiteral("301"), QStringLiteral("10102"), 5.0);
    const int a = addVoucher(CDateTime(2024, 5, 3), 2, QStringLiteral("工资"), QStringLiteral("301"),
                             QStringLiteral("10101"), 100.0);
    const int b = addVoucher(CDateTime(2024, 5, 20), 2, QStringLiteral("奖金"), QStringLiteral("301"),
                             QStringLiteral("10102"), 20.5);
    EXPECT_EQ(table(32930, QStringLiteral("101"), 202405, 202405),
              (QStringList{"|  期 初 余 额||5.00", "#2024-05-03|工资|100.00|105.00", "#2024-05-20|奖金|20.50|125.50",
                           "|   5 月 统 计|120.50|", "|  2024 年 统 计|125.50|", "|  累         计|125.50|"}));
    // Built a second time because the text rows above drop the keys. Row 0 is the opening balance,
    // so the entries start at index 1, each keyed by its voucher number.
    DetailTableBuilder builder(32930);
    builder.load(QStringLiteral("101"), VoucherNumber::MonthFirst(202405), VoucherNumber::MonthLast(202405));
    EXPECT_EQ(builder.rows()[1].key, QString::number(a));
    EXPECT_EQ(builder.rows()[2].key, QString::number(b));
}

// When the January line comes, December is closed first and then 2023, before the line itself.
// Month and year sums start again at 15.00, while the running total goes on from 60.00 to 75.00.
TEST_F(DetailTableBuilderTest, ARangeOverTheYearEndClosesTheOldYearBeforeJanuary)
{
    addVoucher(CDateTime(2023, 12, 30), 3, QStringLiteral("年货"), QStringLiteral("20101"), QStringLiteral("301"), 60.0);
    addVoucher(CDateTime(2024, 1, 2), 3, QStringLiteral("车票"), QStringLiteral("20101"), QStringLiteral("301"), 15.0);
    EXPECT_EQ(table(32931, QStringLiteral("20101"), 202312, 202401),
              (QStringList{"|  期 初 余 额||0.00", "#2023-12-30|年货|60.00|60.00", "|  12 月 统 计|60.00|",
                           "|  2023 年 统 计|60.00|", "#2024-01-02|车票|15.00|75.00", "|   1 月 统 计|15.00|",
                           "|  2024 年 统 计|15.00|", "|  累         计|75.00|"}));
}

// The opening balance is 1000 + 10 + 20 = 1030. The year row is 10 + 20 + 40 = 70, which leaves
// out the 1000 of 2023; the cumulative row has it, 1030 + 40 = 1070.
TEST_F(DetailTableBuilderTest, ARangeFromMarchCountsJanuaryAndFebruaryInTheYearRowOnly)
{
    addVoucher(CDateTime(2023, 7, 1), 2, QStringLiteral("去年"), QStringLiteral("301"), QStringLiteral("10101"), 1000.0);
    addVoucher(CDateTime(2024, 1, 5), 2, QStringLiteral("一月"), QStringLiteral("301"), QStringLiteral("10101"), 10.0);
    addVoucher(CDateTime(2024, 2, 5), 2, QStringLiteral("二月"), QStringLiteral("301"), QStringLiteral("10101"), 20.0);
    addVoucher(CDateTime(2024, 3, 5), 2, QStringLiteral("三月"), QStringLiteral("301"), QStringLiteral("10101"), 40.0);
    EXPECT_EQ(table(32930, QStringLiteral("10101"), 202403, 202403),
              (QStringList{"|  期 初 余 额||1030.00", "#2024-03-05|三月|40.00|1070.00", "|   3 月 统 计|40.00|",
                           "|  2024 年 统 计|70.00|", "|  累         计|1070.00|"}));
}

// The refund credits the expense item, so it stays in the single amount column as -20.00 and
// lowers the running total to 50 - 20 = 30.
TEST_F(DetailTableBuilderTest, AnExpenseCreditIsACorrectionWithAMinusSign)
{
    addVoucher(CDateTime(2024, 6, 1), 3, QStringLiteral("买菜"), QStringLiteral("20101"), QStringLiteral("301"), 50.0);
    addVoucher(CDateTime(2024, 6, 2), 3, QStringLiteral("退货"), QStringLiteral("301"), QStringLiteral("20101"), 20.0);
    EXPECT_EQ(table(32931, QStringLiteral("20101"), 202406, 202406),
              (QStringList{"|  期 初 余 额||0.00", "#2024-06-01|买菜|50.00|50.00", "#2024-06-02|退货|-20.00|30.00",
                           "|   6 月 统 计|30.00|", "|  2024 年 统 计|30.00|", "|  累         计|30.00|"}));
}

// The cash view has separate columns for increase and decrease. April's 100 is the opening
// balance, and 100 - 40 leaves 60. May shows 0.00 and 40.00, while the year row also counts
// April's 100. Summary rows leave the balance cell empty.
TEST_F(DetailTableBuilderTest, CashShowsIncreaseDecreaseAndTheBalanceAfterEachLine)
{
    addVoucher(CDateTime(2024, 4, 10), 2, QStringLiteral("工资"), QStringLiteral("301"), QStringLiteral("10101"), 100.0);
    addVoucher(CDateTime(2024, 5, 10), 3, QStringLiteral("买书"), QStringLiteral("20101"), QStringLiteral("301"), 40.0);
    EXPECT_EQ(table(32935, QStringLiteral("301"), 202405, 202405),
              (QStringList{"|  期 初 余 额|||100.00", "#2024-05-10|买书||40.00|60.00", "|   5 月 统 计|0.00|40.00|",
                           "|  2024 年 统 计|100.00|40.00|", "|  累         计|100.00|40.00|"}));
}

// A branch shows the lines of its children of its own type; a child of another type makes no
// row, but its later date still closes the month, so an empty month row can come.
TEST_F(DetailTableBuilderTest, ALineOfAnotherTypeClosesTheMonthWithoutARow)
{
    // The branch has type 0 while its children are cash, 3, and savings, 4; the cash view takes
    // lines of the first child alone.
    addItem(QStringLiteral("401"), QStringLiteral("家里"), 0);
    addItem(QStringLiteral("40101"), QStringLiteral("钱包"), 3);
    addItem(QStringLiteral("40102"), QStringLiteral("存折"), 4);
    addVoucher(CDateTime(2024, 5, 10), 2, QStringLiteral("五月"), QStringLiteral("40101"), QStringLiteral("10101"), 30.0);
    addVoucher(CDateTime(2024, 6, 10), 2, QStringLiteral("六月"), QStringLiteral("40102"), QStringLiteral("10101"), 70.0);
    // June's 70 is in no sum. Its date closes May, but no June row and no year row follow, and the
    // cumulative row stays at 30.00.
    EXPECT_EQ(table(32935, QStringLiteral("401"), 202405, 202406),
              (QStringList{"|  期 初 余 额|||0.00", "#2024-05-10|五月|30.00||30.00", "|   5 月 统 计|30.00|0.00|",
                           "|  累         计|30.00|0.00|"}));
}

// The income view has one amount column, the card view two, hence four and five columns.
TEST_F(DetailTableBuilderTest, ColumnsFollowTheLayoutOfTheView)
{
    EXPECT_EQ(DetailTableBuilder::Columns(32930).size(), 4);
    const QList<LedgerColumn> card = DetailTableBuilder::Columns(32937);
    // An assertion that ends the test, because the lines below read columns 2 and 3 by index.
    ASSERT_EQ(card.size(), 5);
    EXPECT_EQ(card[2].caption, QStringLiteral("消费/取现"));
    EXPECT_EQ(card[3].caption, QStringLiteral("还信用卡"));
}

} // namespace
