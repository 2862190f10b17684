/*
 * Checks when the text of a list cell may become a real number or date in a spreadsheet. A kind
 * reads the text and gives back either a value or nothing, and nothing means the cell stays text.
 * A value comes with a sheet format that makes it look as it did in the list, so the tests check
 * value and format together.
 */
#include "foundation/text/CellKind.h"

#include <gtest/gtest.h>
#include <optional>

namespace {
struct NumberCase
{
    const char* name;
    const char* text;
    std::optional<double> value;
    const char* format; // as the spreadsheet shows it
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NumberCase; failures then print the case name.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class CellKindNumbers : public ::testing::TestWithParam<NumberCase>
{
};
} // namespace

TEST_P(CellKindNumbers, ReadsWhatTheCellShows)
{
    const NumberCase& c = GetParam();
    QString format;
    const std::optional<double> value = CellKind::Amount().NumberValue(QString::fromUtf8(c.text), &format);
    // Must stop the test here: the lines below dereference c.value whenever a value was read.
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (value) {
        EXPECT_DOUBLE_EQ(*value, *c.value);
        EXPECT_EQ(format, QString::fromUtf8(c.format));
    }
}

// The format keeps the decimals of the text, so 12.5% becomes 0.125 shown as 0.0%. Text that would
// lose something as a number stays text: 007 its zeros, and 16 digits the last one, as a sheet
// keeps 15.
INSTANTIATE_TEST_SUITE_P(Texts, CellKindNumbers,
                         ::testing::Values(NumberCase{"Amount", "1000.00", 1000, "0.00"},
                                           NumberCase{"Negative", "-12.50", -12.5, "0.00"},
                                           NumberCase{"Whole", "42", 42, "0"},
                                           NumberCase{"Percentage", "12.5%", 0.125, "0.0%"},
                                           NumberCase{"LeadingZeroStaysText", "007", std::nullopt, ""},
                                           NumberCase{"PhoneStaysText", "+86 10 1234", std::nullopt, ""},
                                           NumberCase{"WordsStayText", "平均日常月收入的5.0%", std::nullopt, ""},
                                           NumberCase{"Empty", "", std::nullopt, ""},
                                           NumberCase{"SixteenDigitsStayText", "1234567890123456", std::nullopt, ""}),
                         [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(CellKind, TextAndDateKindsReadNoNumbers)
{
    EXPECT_FALSE(CellKind(CellKind::Text).NumberValue(QStringLiteral("12.00")));
    EXPECT_FALSE(CellKind::Dates().NumberValue(QStringLiteral("12.00")));
    EXPECT_FALSE(CellKind::Amount().DateValue(QStringLiteral("2024-03-05")));
}

TEST(CellKind, DatesReadInTheListsFormAndGiveTheSheetTheSameForm)
{
    const CellKind iso = CellKind::Dates();
    EXPECT_EQ(iso.DateValue(QStringLiteral("2024-03-05")), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // The form is strict: yyyy-MM-dd wants two digits for month and day.
    EXPECT_FALSE(iso.DateValue(QStringLiteral("2024-3-5")));
    EXPECT_FALSE(iso.DateValue(QStringLiteral("农历二月初一")));
    EXPECT_FALSE(iso.DateValue(QString()));
    EXPECT_EQ(iso.DateSheetFormat(), "yyyy-mm-dd");

    const CellKind chinese = CellKind::Dates(QStringLiteral("yyyy年M月d日"));
    EXPECT_EQ(chinese.DateValue(QStringLiteral("2024年12月1日")), QDateTime(QDate(2024, 12, 1), QTime(0, 0)));
    // Letters that are not part of the pattern are quoted for the sheet, and its month and hour
    // codes are lower case.
    EXPECT_EQ(chinese.DateSheetFormat(), "yyyy\"年\"m\"月\"d\"日\"");

    const CellKind withTime = CellKind::Dates(QStringLiteral("yyyy-MM-dd HH:mm"));
    EXPECT_EQ(withTime.DateValue(QStringLiteral("2024-03-05 18:30")), QDateTime(QDate(2024, 3, 5), QTime(18, 30)));
    // A form with a time also accepts the day alone and takes midnight for it.
    EXPECT_EQ(withTime.DateValue(QStringLiteral("2024-03-05")), QDateTime(QDate(2024, 3, 5), QTime(0, 0)))
        << "a day without its time";
    EXPECT_EQ(withTime.DateSheetFormat(), "yyyy-mm-dd hh:mm");
}
