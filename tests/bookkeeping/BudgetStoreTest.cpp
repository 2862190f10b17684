/*
 * Writes budgets and vouchers to a test book and reads them back through the budget store. The
 * budget tests compare the stored lines as text after saving, moving, deleting or failing. The
 * later tests book vouchers and check the sums per period and the monthly income series. All of
 * them rely on the items that the fixture adds in its set-up.
 */
#include "BookDatabase.h"

#include "bookkeeping/BudgetPeriod.h"
#include "bookkeeping/BudgetStore.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/IncomeSeries.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "support/AllOrNothing.h"

namespace {

class BudgetStoreTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
    }
    // "code item cash" of every stored budget line of the side.
    QStringList stored(int side)
    {
        // Two fixed decimals make the text comparable without rounding trouble: 950.5 becomes
        // "200852 20102 950.50".
        QStringList lines;
        for (const BudgetLine& line : BudgetStore::LoadAll(side))
            lines.append(QStringLiteral("%1 %2 %3").arg(line.code).arg(line.itemNo).arg(line.cash, 0, 'f', 2));
        return lines;
    }
    using Amounts = QList<QPair<QString, double>>;
};

TEST_F(BudgetStoreTest, SaveReplacesAPeriodAndLeavesOutZeroAmounts)
{
    // The second argument is the period the budget was stored under before, and 0 stands for a new
    // budget. The line for 20102 has amount 0 and so is not stored.
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200803, {{"20101", 300}, {"20102", 0}}));
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200852, {{"20102", 950.5}}));
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Income, 0, 200803, {{"10101", 5000}}));
    EXPECT_EQ(stored(BudgetSide::Expense), QStringList({"200803 20101 300.00", "200852 20102 950.50"}));
    EXPECT_TRUE(BudgetStore::Exists(BudgetSide::Expense, 200852));
    EXPECT_FALSE(BudgetStore::Exists(BudgetSide::Expense, 200853));

    // Saving the period again replaces the lines it held; the income side stays.
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 200803, 200803, {{"20102", 120}}));
    EXPECT_EQ(stored(BudgetSide::Expense), QStringList({"200803 20102 120.00", "200852 20102 950.50"}));
    EXPECT_EQ(stored(BudgetSide::Income), QStringList({"200803 10101 5000.00"}));
    // The total is the sum of the lines still held. The replaced 300 for 20101 must be gone from
    // it and from the item keys.
    const BudgetFigures march = BudgetStore::LoadPeriod(BudgetSide::Expense, 200803);
    EXPECT_DOUBLE_EQ(march.total, 120);
    EXPECT_EQ(march.items.keys(), QStringList({"20102"}));
}

TEST_F(BudgetStoreTest, ChangingThePeriodMovesTheBudgetOverAnExistingOne)
{
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200803, {{"20101", 300}}));
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200804, {{"20101", 10}, {"20102", 20}}));
    // Moves March onto April, which already has a budget. Both old sets go, so neither April's 10
    // and 20 nor March's 300 survive, and the new 333 is the one line left.
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 200803, 200804, {{"20101", 333}}));
    EXPECT_EQ(stored(BudgetSide::Expense), QStringList({"200804 20101 333.00"}));

    ASSERT_TRUE(BudgetStore::Delete(BudgetSide::Expense, 200804));
    EXPECT_TRUE(stored(BudgetSide::Expense).isEmpty());
}

TEST_F(BudgetStoreTest, AFailedReplaceKeepsTheOldBudget)
{
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200803, {{"20101", 300}}));
    ASSERT_TRUE(BudgetStore::Save(BudgetSide::Expense, 0, 200804, {{"20101", 10}, {"20102", 20}}));
    // Passes the save to try, the stored lines joined into one string for comparing states, and a
    // step that drops collected messages. The same save must have gone through by the end, which
    // the check below confirms.
    ExpectAllOrNothing(
        [] { return BudgetStore::Save(BudgetSide::Expense, 200803, 200804, {{"20101", 1}, {"20102", 2}}); },
        [this] { return stored(BudgetSide::Expense).join(u'|'); }, [this] { messages.clear(); });
    EXPECT_EQ(stored(BudgetSide::Expense), QStringList({"200804 20101 1.00", "200804 20102 2.00"}));
}

TEST_F(BudgetStoreTest, ActualFiguresOfAQuarterCoverItsThreeMonths)
{
    // The four dates sit on the edges of the second quarter: 31 March and 1 July fall just outside
    // it, 1 April and 30 June just inside. An error of one day at either end would change the
    // sums.
    addVoucher(CDateTime(2008, 3, 31), EntryType::Expense, QStringLiteral("三月"), QStringLiteral("20101"),
               QStringLiteral("301"), 50);
    addVoucher(CDateTime(2008, 4, 1), EntryType::Expense, QStringLiteral("四月"), QStringLiteral("20101"),
               QStringLiteral("301"), 100);
    addVoucher(CDateTime(2008, 6, 30), EntryType::Expense, QStringLiteral("六月"), QStringLiteral("20102"),
               QStringLiteral("301"), 25.5);
    addVoucher(CDateTime(2008, 7, 1), EntryType::Expense, QStringLiteral("七月"), QStringLiteral("20102"),
               QStringLiteral("301"), 7);

    // Q2 holds 100 from April and 25.5 from June, so its total is 125.5.
    const BudgetFigures q2 = BudgetStore::LoadActual(BudgetSide::Expense, 200852);
    EXPECT_DOUBLE_EQ(q2.total, 125.5); // expenses come out positive
    EXPECT_DOUBLE_EQ(q2.items.value("20101"), 100);
    EXPECT_DOUBLE_EQ(q2.items.value("20102"), 25.5);

    const QMap<int, BudgetFigures> all = BudgetStore::LoadActuals(BudgetSide::Expense);
    EXPECT_DOUBLE_EQ(all.value(200852).total, 125.5);
    EXPECT_DOUBLE_EQ(all.value(200851).total, 50);
    EXPECT_DOUBLE_EQ(all.value(200853).total, 7);
    EXPECT_DOUBLE_EQ(all.value(200804).total, 100);
    // May has no vouchers. QMap::value returns a default entry for a key that is absent, so this
    // check does not tell a missing month from an empty one.
    EXPECT_DOUBLE_EQ(all.value(200805).total, 0);
    // The year takes in all four vouchers: 50 + 100 + 25.5 + 7 = 182.5.
    EXPECT_DOUBLE_EQ(all.value(200861).total, 182.5);
    EXPECT_TRUE(BudgetStore::LoadActuals(BudgetSide::Income).value(200861).items.isEmpty());
}

TEST_F(BudgetStoreTest, IncomeSeriesLeavesOutOpeningEntries)
{
    addVoucher(CDateTime(2008, 1, 1), EntryType::Opening, QStringLiteral("期初"), QStringLiteral("301"),
               QStringLiteral("10101"), 9000);
    addVoucher(CDateTime(2008, 1, 15), EntryType::Income, QStringLiteral("一月"), QStringLiteral("301"),
               QStringLiteral("10101"), 1000);
    addVoucher(CDateTime(2008, 3, 15), EntryType::Income, QStringLiteral("三月"), QStringLiteral("301"),
               QStringLiteral("10102"), 300);
    addVoucher(CDateTime(2008, 3, 20), EntryType::Expense, QStringLiteral("支出"), QStringLiteral("20101"),
               QStringLiteral("301"), 70);
    // One value per month from January to April, with the end month included. The opening 9000 and
    // the expense 70 are left out, and months without income give 0 instead of being skipped, so
    // the list keeps its length of four.
    EXPECT_EQ(GetIncomeSeries(PeriodUnit::Month, 20080101, 20080401), QList<double>({1000, 0, 300, 0}));
}

} // namespace
