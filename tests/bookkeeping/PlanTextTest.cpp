/*
 * Checks how token groups in a plan's text become parts of the booking date. A table of cases
 * covers letter case, other characters and unpaired brackets, and a loop covers the seven
 * weekdays. ExpandPlanText changes the string it is given, so each check starts from a fresh one.
 */
#include "bookkeeping/PlanText.h"

#include <gtest/gtest.h>

namespace {

struct ExpandCase
{
    const char* name;
    const char* content;
    const char* expanded;
};

class ExpandPlanTextTest : public ::testing::TestWithParam<ExpandCase>
{
};

TEST_P(ExpandPlanTextTest, ReplacesTheTokenGroupsOfTheContent)
{
    QString text = QString::fromUtf8(GetParam().content);
    ExpandPlanText(text, CDateTime(2012, 5, 10)); // a Thursday
    EXPECT_EQ(text, QString::fromUtf8(GetParam().expanded));
}

// A group runs from the last open bracket before a closing one. Inside it the letters y, m, d and
// w of either case are replaced and other characters are copied, while brackets without a partner
// stay in the text.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ExpandPlanTextTest,
    ::testing::Values(ExpandCase{"YearAndMonth", "<Y><M>房租", "2012年5月房租"},
                      ExpandCase{"OtherCharactersStandForThemselves", "<M-D>", "5月-10日"},
                      ExpandCase{"Weekday", "<W>", "星期四"},
                      ExpandCase{"LowerCase", "<ymdw>", "2012年5月10日星期四"},
                      ExpandCase{"EmptyGroup", "<>", ""},
                      ExpandCase{"OpenWithoutClose", "a<b", "a<b"},
                      ExpandCase{"SecondOpenStartsTheGroup", "<<Y>", "<2012年"},
                      ExpandCase{"CloseWithoutOpen", "<Y>>", "2012年>"},
                      ExpandCase{"CloseBeforeOpen", "x>y<D>", "x>y10日"},
                      ExpandCase{"NoTokens", "房租", "房租"}),
    [](const ::testing::TestParamInfo<ExpandCase>& info) { return std::string(info.param.name); });

TEST(ExpandPlanText, EveryWeekdayFromSundayToSaturday)
{
    const QStringList names{"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    for (int i = 0; i < 7; ++i) {
        QString text = QStringLiteral("<W>");
        ExpandPlanText(text, CDateTime(2012, 5, 6).AddDays(i)); // 6 May 2012 is a Sunday
        EXPECT_EQ(text, names[i]);
    }
}

} // namespace
