// The day records' lines and totals, and stepping through the items of a detail view's type.
#include "BookDatabase.h"

#include "bookkeeping/DailyRecordModel.h"
#include "bookkeeping/FindNeighbourItem.h"

namespace {

class DailyRecordModelTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
    }

    // Loads the day for one kind: 0 is income, 1 expense, 2 both. Each row comes back as its cells
    // joined by bars.
    static QStringList rows(int kind, const CDateTime& day)
    {
        DailyRecordModel model(kind);
        model.load(day);
        QStringList out;
        for (const DailyRecordRow& row : model.rows()) {
            // The total is the one sort of row without a key, so an empty key on a record line
            // fails here.
            EXPECT_EQ(row.total, row.key.isEmpty());
            out.append(row.cells.join(QLatin1Char('|')));
        }
        return out;
    }
};

// The neighbouring days have vouchers, so a day taken too widely would show up as rows.
TEST_F(DailyRecordModelTest, ADayWithoutVouchersHasNoRowsNotEvenTheTotal)
{
    addVoucher(CDateTime(2024, 5, 2), 2, QStringLiteral("工资"), QStringLiteral("301"), QStringLiteral("10101"), 100.0);
    addVoucher(CDateTime(2024, 5, 4), 2, QStringLiteral("工资"), QStringLiteral("301"), QStringLiteral("10101"), 100.0);
    EXPECT_TRUE(rows(2, CDateTime(2024, 5, 3)).isEmpty());
    EXPECT_TRUE(rows(0, CDateTime(2030, 1, 1)).isEmpty());
}

// Income item 10102 is debited with 30, which takes income back: 100 - 30 = 70. The opening
// voucher, of input type 1, adds neither a row nor its 500.
TEST_F(DailyRecordModelTest, ACorrectionCountsNegativeAndZeroAndOpeningLinesAreLeftOut)
{
    const CDateTime day(2024, 5, 3);
    addVoucher(day, 2, QStringLiteral("工资"), QStringLiteral("301"), QStringLiteral("10101"), 100.0);
    addVoucher(day, 3, QStringLiteral("冲正"), QStringLiteral("10102"), QStringLiteral("301"), 30.0);
    addVoucher(day, 1, QStringLiteral("期初"), QStringLiteral("301"), QStringLiteral("10103"), 500.0);
    const int zero = addVoucher(day, 2, QStringLiteral("零"), QStringLiteral("301"), QStringLiteral("10101"), 1.0);
    // The amount is set to 0 directly in the table, after the voucher was added with 1.
    exec(QStringLiteral("UPDATE Detail_Voucher SET Cash = 0 WHERE Voucher_No = %1").arg(zero));
    addVoucher(CDateTime(2024, 5, 4), 2, QStringLiteral("次日"), QStringLiteral("301"), QStringLiteral("10101"), 9.0);
    EXPECT_EQ(rows(0, day), (QStringList{"2024-05-03|工资|科目10101|100.00", "2024-05-03|冲正|科目10102|-30.00",
                                        "累    计|||70.00"}));
    // The day has vouchers but none touches an expense item, so the total still comes, at 0.00. A
    // day without vouchers gives no row at all.
    EXPECT_EQ(rows(1, day), (QStringList{"累    计|||0.00"}));
}

// The last two cells are income and expense, and the unused one stays empty. The transfer from 301
// to 302 touches neither kind of item and leaves no row.
TEST_F(DailyRecordModelTest, BothKindsSplitIncomeAndExpenseIntoTwoColumns)
{
    const CDateTime day(2024, 6, 1);
    addVoucher(day, 3, QStringLiteral("午饭"), QStringLiteral("20101"), QStringLiteral("301"), 25.5);
    addVoucher(day, 2, QStringLiteral("稿费"), QStringLiteral("301"), QStringLiteral("10102"), 40.0);
    addVoucher(day, 3, QStringLiteral("转存"), QStringLiteral("302"), QStringLiteral("301"), 60.0);
    EXPECT_EQ(rows(2, day), (QStringList{"2024-06-01|午饭|科目20101||25.50", "2024-06-01|稿费|科目10102|40.00|",
                                        "累    计|||40.00|25.50"}));
}

// Expense items, type 2, are all turned into type 0. The day still has a voucher, so the total row
// remains.
TEST_F(DailyRecordModelTest, WithoutItemsOfTheKindOnlyTheTotalComes)
{
    const CDateTime day(2024, 6, 1);
    addVoucher(day, 2, QStringLiteral("稿费"), QStringLiteral("301"), QStringLiteral("10102"), 40.0);
    exec(QStringLiteral("UPDATE Item SET ItemType = 0 WHERE ItemType = 2"));
    EXPECT_EQ(rows(1, day), (QStringList{"累    计|||0.00"}));
}

class NeighbourItemTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
    }
};

// The income view 32930 steps through 101, 10101, 10102 and 10103 in code order, the branch
// included, and does not wrap around at the ends.
TEST_F(NeighbourItemTest, StepsStayInsideTheTypeAndFindNothingPastItsEnds)
{
    using namespace NeighbourStep;
    EXPECT_EQ(FindNeighbourItem(32930, First, QString()), QStringLiteral("101"));
    EXPECT_EQ(FindNeighbourItem(32930, Last, QString()), QStringLiteral("10103"));
    EXPECT_EQ(FindNeighbourItem(32930, Previous, QStringLiteral("101")), QString());
    EXPECT_EQ(FindNeighbourItem(32930, Next, QStringLiteral("10103")), QString());
    EXPECT_EQ(FindNeighbourItem(32930, Previous, QStringLiteral("10102")), QStringLiteral("10101"));
    // The starting item need not be of the view's type: from income item 10101 the expense view
    // goes on to the next expense code, 201.
    EXPECT_EQ(FindNeighbourItem(32931, Next, QStringLiteral("10101")), QStringLiteral("201"));
    EXPECT_EQ(FindNeighbourItem(32937, Previous, QStringLiteral("306")), QString());
    EXPECT_EQ(FindNeighbourItem(32935, Next, QStringLiteral("301")), QString());
    // A step of 0 is none of the four directions and finds nothing, even from a valid item.
    EXPECT_EQ(FindNeighbourItem(32930, 0, QStringLiteral("101")), QString());
}

} // namespace
