/*
 * Checks what a booking plan turns into: the texts shown for its rule, way and state, the voucher
 * lines derived from it, and the plan as read from the database. Tables of cases drive the rule
 * texts and the lines, and each set of lines is taken back into a plan to show that text, amounts
 * and items survive. The database test stores a plan as plain SQL rows first. The last test covers
 * the tokens put into a plan's text.
 */
#include "BookDatabase.h"

#include "bookkeeping/ChargeupPlan.h"
#include "bookkeeping/EntryTypes.h"
#include "foundation/db/Database.h"

#include <gtest/gtest.h>

namespace {

// A rule and its expected text. Zero in year or month means every one, a nonzero week names a
// weekday from 1 (Monday) to 7 (Sunday), and day and week both zero mean daily.
struct FrequencyCase
{
    const char* name;
    int year, month, day, week;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FrequencyCase.
void PrintTo(const FrequencyCase& c, std::ostream* out) { *out << c.name; }

class PlanFrequencyText : public testing::TestWithParam<FrequencyCase>
{};

TEST_P(PlanFrequencyText, NamesTheRule)
{
    const FrequencyCase& c = GetParam();
    EXPECT_EQ(GetPlanFrequencyText(c.year, c.month, c.day, c.week), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(Rules, PlanFrequencyText,
                         testing::Values(FrequencyCase{"EveryMonthOnDay5", 0, 0, 5, 0, "每月5日"},
                                         FrequencyCase{"EveryYearOnMarch1", 0, 3, 1, 0, "每年3月1日"},
                                         FrequencyCase{"EveryMonday", 0, 0, 0, 1, "每月的每星期一"},
                                         FrequencyCase{"EverySundayOf2012", 2012, 0, 0, 7, "2012年每月的每星期日"},
                                         FrequencyCase{"EveryDayOf2012", 2012, 0, 0, 0, "2012年每月每日"},
                                         FrequencyCase{"EveryDay", 0, 0, 0, 0, "每月每日"},
                                         FrequencyCase{"FixedDay", 2013, 2, 28, 0, "2013年2月28日"}),
                         [](const testing::TestParamInfo<FrequencyCase>& info) { return info.param.name; });

TEST(PlanNames, WayAndState)
{
    EXPECT_EQ(GetChargeupTypeName(0), QStringLiteral("直接记账"));
    EXPECT_EQ(GetChargeupTypeName(1), QStringLiteral("直接记账并向我提示记账内容"));
    EXPECT_EQ(GetChargeupTypeName(2), QStringLiteral("记账前需经过我确认"));
    // An unknown way gives an empty text, whereas the unknown state 7 below reads like state 1.
    EXPECT_EQ(GetChargeupTypeName(3), QString());
    EXPECT_EQ(GetPlanStateName(0), QStringLiteral("启用"));
    EXPECT_EQ(GetPlanStateName(1), QStringLiteral("停用"));
    EXPECT_EQ(GetPlanStateName(7), QStringLiteral("停用"));
}

struct LineCase
{
    const char* name;
    int inputType;
    int itemType[3];
    double amount1, amount2;
    // Expected cash and side of each line; a third line only for three-line types.
    double cash[3];
    bool debit[3];
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class PlanLines : public testing::TestWithParam<LineCase>
{};

TEST_P(PlanLines, DeriveAndTakeBack)
{
    const LineCase& c = GetParam();
    EntryValues entry;
    entry.inputType = c.inputType;
    entry.content = QString(60, QLatin1Char('x'));
    const char* items[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        entry.itemNo[i] = QString::fromLatin1(items[i]);
        entry.itemType[i] = c.itemType[i];
    }
    entry.amount1 = c.amount1;
    entry.amount2 = c.amount2;

    const QList<VoucherLine> lines = BuildPlanLines(entry);
    const int count = GetEntryLineCount(c.inputType);
    // A wrong count must stop the test here, because the loops below index the lines and the case
    // arrays with it.
    ASSERT_EQ(lines.size(), count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].index, i);
        EXPECT_EQ(lines[i].content, entry.content); // no "(利息)" suffix on a plan
        EXPECT_EQ(lines[i].itemNo, entry.itemNo[i]);
        EXPECT_DOUBLE_EQ(lines[i].cash, c.cash[i]);
        EXPECT_EQ(lines[i].isDebit, c.debit[i]);
    }

    ChargeupPlan plan;
    plan.Input_Type = c.inputType;
    TakePlanLines(plan, lines);
    EXPECT_EQ(plan.Content, entry.content);
    EXPECT_DOUBLE_EQ(plan.amount1, c.amount1);
    EXPECT_DOUBLE_EQ(plan.amount2, count == 3 ? c.amount2 : 0.0);
    EXPECT_EQ(plan.line0Debit, c.debit[0]);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(plan.item[i], entry.itemNo[i]);
}

// Items: expense 2, cash 3, bank 4, investment 5, income 1, card 8.
INSTANTIATE_TEST_SUITE_P(
    Types, PlanLines,
    testing::Values(LineCase{"Expense", 3, {2, 3, 0}, 12.5, 0, {12.5, 12.5, 0}, {true, false, false}},
                    LineCase{"SaleWithGain", 10, {5, 4, 1}, 100, 130, {100, 130, 30}, {false, true, false}},
                    LineCase{"SaleWithLoss", 10, {5, 4, 1}, 100, 70, {100, 70, 30}, {false, true, true}},
                    LineCase{"SaleEven", 10, {5, 4, 1}, 100, 100, {100, 100, 0}, {false, true, true}},
                    LineCase{"CardRepayment", 13, {8, 4, 2}, 500, 12, {500, 512, 12}, {true, false, true}},
                    LineCase{"WithdrawWithInterest", 41, {4, 4, 1}, 1000, 25, {1000, 1025, 25}, {false, true, false}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

class ReadPlanTest : public BookDatabaseTest
{};

TEST_F(ReadPlanTest, ReadsHeaderAndLines)
{
    exec(QStringLiteral("INSERT INTO Chargeup_Plan (PlanID, YYear, MMonth, DDay, Week, Chargeup_Type, State, "
                        "Last_Chargeup, Input_Type, DepositCode, Person_No, Checker_No) VALUES "
                        "(7, 0, 3, 1, 0, 2, 1, '2012-03-01', 41, 3, 2, 0);"
                        "INSERT INTO Detail_Plan VALUES (7, 1, '取款<Y>', 1025, '301', 1);"
                        "INSERT INTO Detail_Plan VALUES (7, 0, '取款<Y>', 1000, '302', 0);"
                        "INSERT INTO Detail_Plan VALUES (7, 2, '取款<Y>', 25, '101', 0);"));
    ChargeupPlan plan;
    ASSERT_TRUE(ReadChargeupPlan(7, &plan));
    EXPECT_EQ(plan.PlanID, 7);
    EXPECT_EQ(GetPlanFrequencyText(plan.YYear, plan.MMonth, plan.DDay, plan.Week), QStringLiteral("每年3月1日"));
    EXPECT_EQ(plan.Chargeup_Type, 2);
    EXPECT_EQ(plan.State, 1);
    EXPECT_EQ(plan.Last_Chargeup, CDateTime(2012, 3, 1));
    EXPECT_EQ(plan.Input_Type, 41);
    EXPECT_EQ(plan.DepositCode, 3);
    EXPECT_EQ(plan.Person_No, 2);
    EXPECT_EQ(plan.Content, QStringLiteral("取款<Y>"));
    EXPECT_EQ(plan.item[0], QStringLiteral("302"));
    EXPECT_EQ(plan.item[1], QStringLiteral("301"));
    EXPECT_EQ(plan.item[2], QStringLiteral("101"));
    EXPECT_DOUBLE_EQ(plan.amount1, 1000);
    EXPECT_DOUBLE_EQ(plan.amount2, 25);

    // No plan 8 is stored: the read must return false and leave the caller's object alone, so the
    // 99 survives.
    ChargeupPlan untouched;
    untouched.PlanID = 99;
    EXPECT_FALSE(ReadChargeupPlan(8, &untouched));
    EXPECT_EQ(untouched.PlanID, 99);
}

} // namespace

#include "bookkeeping/PlanContentToken.h"

TEST(PlanContentToken, InsertsWhileThreeCharactersRemain)
{
    // 97 characters and a token of three make exactly 100, which still fits, and the caret ends
    // behind the token at 5 + 3 = 8.
    QString content(97, QLatin1Char('a'));
    int caret = -1;
    ASSERT_TRUE(PlanContentToken::Insert(content, 5, PlanContentToken::TokenOf(2), 100, &caret));
    EXPECT_EQ(content.size(), 100);
    EXPECT_EQ(content.mid(5, 3), QStringLiteral("<D>"));
    EXPECT_EQ(caret, 8);

    // 98 + 3 = 101 is over the limit, so the token is refused as a whole and the text stays as it
    // was.
    QString full(98, QLatin1Char('a'));
    EXPECT_FALSE(PlanContentToken::Insert(full, 0, QStringLiteral("<Y>"), 100, &caret));
    EXPECT_EQ(full, QString(98, QLatin1Char('a')));
    EXPECT_EQ(PlanContentToken::TokenOf(3), QStringLiteral("<W>"));
    EXPECT_EQ(PlanContentToken::TokenOf(4), QString());
}
