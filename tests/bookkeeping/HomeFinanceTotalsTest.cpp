// This month's and this year's income and expense of the home page, on a small book.
#include "BookDatabase.h"
#include "bookkeeping/HomeFinanceTotals.h"

#include <gtest/gtest.h>

namespace {

// Each test books vouchers and then calls LoadMonthTotals with year * 100 + month, so 201203 means
// March 2012. The items must exist first, because the type of a line's item decides which total
// the line goes into.
class HomeFinanceTotalsTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItem(QStringLiteral("101"), QStringLiteral("工资"), 1);
        addItem(QStringLiteral("102"), QStringLiteral("奖金"), 1);
        addItem(QStringLiteral("201"), QStringLiteral("餐饮"), 2);
        addItem(QStringLiteral("202"), QStringLiteral("通讯"), 2);
        addItem(QStringLiteral("203"), QStringLiteral("交通"), 2);
        // Types 3 and 4 only supply the other side of the entries and appear in neither total;
        // type 1 counts as income and type 2 as expense.
        addItem(QStringLiteral("301"), QStringLiteral("现金"), 3);
        addItem(QStringLiteral("401"), QStringLiteral("银行存款"), 4);
    }
    // The year is fixed at 2012, so a voucher of another year has to go through addVoucher
    // directly.
    void entry(int month, int day, const char* debit, const char* credit, double cash)
    {
        addVoucher(CDateTime(2012, month, day), 2, QStringLiteral("条目"), QString::fromLatin1(debit),
                   QString::fromLatin1(credit), cash);
    }
    static QStringList names(const QList<CategoryTotal>& items)
    {
        // The order of the list is kept, so a comparison also checks the sorting, and two decimals
        // hide any rounding residue in the sums.
        QStringList out;
        for (const CategoryTotal& item : items)
            out << QStringLiteral("%1 %2 %3").arg(item.itemNo, item.itemName).arg(item.total, 0, 'f', 2);
        return out;
    }
};

TEST_F(HomeFinanceTotalsTest, IncomeCountsCreditLinesAndExpenseDebitLines)
{
    entry(3, 5, "401", "101", 5000.0);  // salary into the bank
    entry(3, 6, "101", "401", 200.0);   // part of it paid back
    entry(3, 7, "201", "301", 300.5);   // a meal in cash
    entry(3, 8, "301", "201", 0.5);     // change returned
    entry(3, 9, "202", "401", 99.0);
    const MonthTotals t = LoadMonthTotals(201203);
    // The debit on 101 is taken off its credit: 5000 - 200 = 4800. Expense runs the other way,
    // debits less credits: 300.5 - 0.5 + 99 = 399.
    EXPECT_DOUBLE_EQ(t.monthIncome, 4800.0);
    EXPECT_DOUBLE_EQ(t.monthExpense, 399.0);
    EXPECT_DOUBLE_EQ(t.yearIncome, 4800.0);
    EXPECT_DOUBLE_EQ(t.yearExpense, 399.0);
    EXPECT_EQ(names(t.income), QStringList{QStringLiteral("101 工资 4800.00")});
    EXPECT_EQ(names(t.expense), (QStringList{QStringLiteral("201 餐饮 300.00"), QStringLiteral("202 通讯 99.00")}))
        << "in ascending code order";
}

TEST_F(HomeFinanceTotalsTest, OtherMonthsOfTheYearCountOnlyForTheYear)
{
    entry(1, 15, "401", "102", 1000.0);
    entry(3, 1, "401", "101", 5000.0);
    // December lies after the month asked for, yet it belongs to the year's expense: the year is
    // taken whole, not up to March.
    entry(12, 31, "203", "301", 20.0);
    // One day before the year begins; if it were counted, the year's income would be 6007 instead
    // of 1000 + 5000 = 6000.
    addVoucher(CDateTime(2011, 12, 31), 2, QStringLiteral("去年"), QStringLiteral("401"), QStringLiteral("101"), 7.0);
    const MonthTotals t = LoadMonthTotals(201203);
    EXPECT_DOUBLE_EQ(t.monthIncome, 5000.0);
    EXPECT_DOUBLE_EQ(t.yearIncome, 6000.0);
    EXPECT_DOUBLE_EQ(t.monthExpense, 0.0);
    EXPECT_DOUBLE_EQ(t.yearExpense, 20.0);
    EXPECT_EQ(names(t.income), QStringList{QStringLiteral("101 工资 5000.00")});
    EXPECT_TRUE(t.expense.isEmpty());
}

TEST_F(HomeFinanceTotalsTest, ItemsThatCancelOutAreLeftOut)
{
    entry(3, 2, "201", "301", 12.3);
    entry(3, 3, "301", "201", 12.3);
    entry(3, 4, "203", "301", 8.0);
    const MonthTotals t = LoadMonthTotals(201203);
    EXPECT_EQ(names(t.expense), QStringList{QStringLiteral("203 交通 8.00")});
    // 12.3 has no exact binary form, so adding and subtracting it around the 8.0 may leave a tiny
    // residue.
    EXPECT_NEAR(t.monthExpense, 8.0, 1e-9);
}

TEST_F(HomeFinanceTotalsTest, ASideWithoutItemsGivesZerosWithoutAMessage)
{
    entry(3, 5, "401", "101", 5000.0);
    entry(3, 7, "201", "301", 30.0);
    // The type changes after booking, so the vouchers stay in the book but no income item is left
    // to sum.
    exec(QStringLiteral("UPDATE Item SET ItemType = 0 WHERE ItemType = 1"));
    const MonthTotals t = LoadMonthTotals(201203);
    EXPECT_DOUBLE_EQ(t.monthIncome, 0.0);
    EXPECT_DOUBLE_EQ(t.yearIncome, 0.0);
    EXPECT_TRUE(t.income.isEmpty());
    EXPECT_DOUBLE_EQ(t.monthExpense, 30.0);
    // The fixture fails the test on any data-layer message.
}

} // namespace
