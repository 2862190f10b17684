/*
 * Checks how a ledger's range is derived from a kind and the current month. Months are numbers
 * such as 202405, and a range is held as voucher-number bounds, month * 1000 and month * 1000 +
 * 999. The parameterised test covers the kinds that follow from today, across the turn of the year
 * too; the plain tests cover a range chosen by hand and the year limits.
 */
#include "bookkeeping/LedgerRange.h"

#include <gtest/gtest.h>

namespace {

struct RangeCase
{
    const char* name;
    int kind;
    int today;
    int start;
    int end;
    const char* caption;
};

class LedgerRangeTest : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(LedgerRangeTest, KindGivesTheMonthsOfToday)
{
    const RangeCase& c = GetParam();
    // The range starts on a month that no case uses, so the expected bounds can only come from
    // setKind.
    LedgerRange range(200001);
    ASSERT_TRUE(range.setKind(c.kind, c.today));
    EXPECT_EQ(range.kind(), c.kind);
    EXPECT_EQ(range.start(), c.start);
    EXPECT_EQ(range.end(), c.end);
    EXPECT_EQ(range.caption().toStdString(), c.caption);
}

const RangeCase kRangeCases[] = {
    {"ThisMonth", 1, 202405, 202405000, 202405999, "2024年5月 - 2024年5月"},
    {"ThreeMonthsInMay", 2, 202405, 202403000, 202405999, "2024年3月 - 2024年5月"},
    {"ThreeMonthsInJanuary", 2, 202401, 202311000, 202401999, "2023年11月 - 2024年1月"},
    {"ThreeMonthsInFebruary", 2, 202402, 202312000, 202402999, "2023年12月 - 2024年2月"},
    {"ThisYear", 3, 202409, 202401000, 202409999, "2024年1月 - 2024年9月"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, LedgerRangeTest, ::testing::ValuesIn(kRangeCases),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(LedgerRangeChosen, AcceptsEqualMonthsAndRefusesAReversedRange)
{
    LedgerRange range(202405);
    // Chosen is refused here because it needs two months, which only setChosen takes.
    EXPECT_FALSE(range.setKind(LedgerRange::Chosen, 202405));
    EXPECT_TRUE(range.setChosen(202311, 202311));
    EXPECT_EQ(range.kind(), LedgerRange::Chosen);
    EXPECT_EQ(range.start(), 202311000);
    EXPECT_EQ(range.end(), 202311999);
    // A refused range leaves the earlier one in place, bounds and caption alike.
    EXPECT_FALSE(range.setChosen(202402, 202311));
    EXPECT_EQ(range.start(), 202311000);
    EXPECT_EQ(range.caption().toStdString(), "2023年11月 - 2023年11月");
}

TEST(LedgerRangeChosen, YearsOutside1900To2100AreRefused)
{
    EXPECT_FALSE(IsScopeYear(1899));
    EXPECT_TRUE(IsScopeYear(1900));
    EXPECT_TRUE(IsScopeYear(2100));
    EXPECT_FALSE(IsScopeYear(2101));
}

} // namespace
