/*
 * Checks budget rules that work on plain values, with no database opened: how a period code breaks
 * down into class, texts and voucher numbers, where a period belongs in a list of row keys, and
 * when a cell is marked. The period and cell checks run once per row of a case table, and the row
 * order check uses one literal key list. A new period or cell case therefore needs just another
 * table row.
 */
#include "bookkeeping/BudgetListRules.h"
#include "bookkeeping/BudgetPeriod.h"

#include <gtest/gtest.h>

namespace {

struct PeriodCase
{
    const char* name;
    int code;
    BudgetPeriod::Class periodClass;
    const char* kind;
    const char* range;
    // Both bounds are inclusive. A voucher number is the month followed by a three-digit serial,
    // so 200803 covers 200803000 to 200803999.
    int fromNo;
    int toNo;
};

class BudgetPeriodTest : public testing::TestWithParam<PeriodCase>
{
};

TEST_P(BudgetPeriodTest, CodeGivesClassTextsAndVoucherRange)
{
    const PeriodCase& c = GetParam();
    EXPECT_EQ(BudgetPeriod::ClassOf(c.code), c.periodClass);
    EXPECT_EQ(BudgetPeriod::KindText(c.code), QString::fromUtf8(c.kind));
    EXPECT_EQ(BudgetPeriod::RangeText(c.code), QString::fromUtf8(c.range));
    int fromNo = 0;
    int toNo = 0;
    BudgetPeriod::VoucherRange(c.code, &fromNo, &toNo);
    EXPECT_EQ(fromNo, c.fromNo);
    EXPECT_EQ(toNo, c.toNo);
    // Round trip: the class, year and part read from a code must build the same code again. The
    // part fills both last arguments, so one call serves months, quarters and years alike.
    EXPECT_EQ(BudgetPeriod::Code(c.periodClass, BudgetPeriod::YearOf(c.code), BudgetPeriod::PartOf(c.code),
                                 BudgetPeriod::PartOf(c.code)),
              c.code);
}

// A quarter's range runs from its first month to its last: 200852 is April to June 2008, hence
// 200804000 to 200806999. The year 200861 spans January to December in the same way.
const PeriodCase periodCases[] = {
    {"March", 200803, BudgetPeriod::Month, "月份预算", "2008年03月", 200803000, 200803999},
    {"December", 200812, BudgetPeriod::Month, "月份预算", "2008年12月", 200812000, 200812999},
    {"FirstQuarter", 200851, BudgetPeriod::Quarter, "季度预算", "2008年第1季度", 200801000, 200803999},
    {"SecondQuarter", 200852, BudgetPeriod::Quarter, "季度预算", "2008年第2季度", 200804000, 200806999},
    {"FourthQuarter", 200854, BudgetPeriod::Quarter, "季度预算", "2008年第4季度", 200810000, 200812999},
    {"Year", 200861, BudgetPeriod::Year, "年度预算", "2008年", 200801000, 200812999},
};
// The name field becomes the test's suffix, so names must be unique within the table and contain
// no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Codes, BudgetPeriodTest, testing::ValuesIn(periodCases),
                         [](const testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

TEST(BudgetRowOrderTest, MonthsThenQuartersThenYearsSkippingActualRows)
{
    // Budget rows with their actual rows (negated keys) after them.
    const QList<int> keys = {200803, -200803, 200901, -200901, 200852, -200852, 200861, -200861};
    // With false the key must match exactly, and -1 means it is not there.
    EXPECT_EQ(FindBudgetRow(keys, 200852, false), 4);
    EXPECT_EQ(FindBudgetRow(keys, 200853, false), -1);
    EXPECT_EQ(FindBudgetRow(keys, -200803, false), -1); // actual rows are never found by key

    // With true the result is the index at which a new budget row would go. 200802 sorts before
    // 200803, so it is 0.
    EXPECT_EQ(FindBudgetRow(keys, 200802, true), 0);
    EXPECT_EQ(FindBudgetRow(keys, 200804, true), 2);  // between the months, before the actual row's successor
    EXPECT_EQ(FindBudgetRow(keys, 201012, true), 4);  // a later month still before every quarter
    EXPECT_EQ(FindBudgetRow(keys, 200751, true), 4);  // an earlier year's quarter before 2008's
    EXPECT_EQ(FindBudgetRow(keys, 200854, true), 6);  // after Q2, before the year
    EXPECT_EQ(FindBudgetRow(keys, 200961, true), 8);  // a later year at the end
    EXPECT_EQ(FindBudgetRow({}, 200861, true), 0);
}

struct CellCase
{
    const char* name;
    bool income;
    double budget;
    double actual;
    bool marked;
};

class BudgetCellTest : public testing::TestWithParam<CellCase>
{
};

TEST_P(BudgetCellTest, MarksWhatMissesTheBudget)
{
    const CellCase& c = GetParam();
    EXPECT_EQ(IsBudgetCellMarked(c.income, c.budget, c.actual), c.marked);
}

// Income is marked when it falls short, expense when it goes over; meeting the budget exactly is
// fine for both. An actual amount of 0 against 5000 stays unmarked, and so does a shortfall of
// 1e-9.
const CellCase cellCases[] = {
    {"IncomeBelowBudget", true, 5000, 4999.99, true},
    {"IncomeAtBudget", true, 5000, 5000, false},
    {"IncomeAboveBudget", true, 5000, 6000, false},
    {"ExpenseAboveBudget", false, 800, 800.01, true},
    {"ExpenseAtBudget", false, 800, 800, false},
    {"ExpenseBelowBudget", false, 800, 100, false},
    {"ZeroBudgetNeverMarked", false, 0, 100, false},
    {"NothingBookedNotMarked", true, 5000, 0, false},
    {"WithinRoundingNotMarked", true, 5000, 5000 - 1e-9, false},
};
INSTANTIATE_TEST_SUITE_P(Cells, BudgetCellTest, testing::ValuesIn(cellCases),
                         [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

} // namespace
