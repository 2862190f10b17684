/*
 * Tests the conversions between values and display texts, and the small helpers around them.
 * Numbers and wrapping are driven by tables; dates, code pages, dialog filters and numbered texts
 * are checked directly. Where a conversion has an inverse, the test goes there and back, and
 * elsewhere it compares with a fixed text.
 */
#include "foundation/text/TextFormat.h"

#include <gtest/gtest.h>

struct DecimalCase
{
    const char* name;
    double value;
    int decimals;
    bool percent;
    const char* expected;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.name; }

class FormatDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(FormatDecimalTest, Formats)
{
    const auto& c = GetParam();
    EXPECT_EQ(FormatDecimal(c.value, c.decimals, c.percent), QString::fromUtf8(c.expected));
}

// A percentage is multiplied by 100 and gets its sign in front: 0.125 becomes %12.5. A negative
// value that rounds to zero loses its minus, so -1e-8 gives 0.00.
INSTANTIATE_TEST_SUITE_P(Cases, FormatDecimalTest,
    ::testing::Values(DecimalCase{"Pi", 3.14159, 2, false, "3.14"},
                      DecimalCase{"TinyNegativeIsZero", -1e-8, 2, false, "0.00"},
                      DecimalCase{"Negative", -2.5, 1, false, "-2.5"},
                      DecimalCase{"PercentSignFirst", 0.125, 1, true, "%12.5"},
                      DecimalCase{"NoDecimals", 2.6, 0, false, "3"},
                      DecimalCase{"Large", 1234567.891, 2, false, "1234567.89"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DateTextTest, FormatsAndParses)
{
    const CDateTime t(2012, 3, 3, 10, 5, 7);
    EXPECT_EQ(FormatDateText(t, true), QStringLiteral("2012-03-03 10:05:07"));
    EXPECT_EQ(FormatDateText(t, false), QStringLiteral("2012-03-03"));
    EXPECT_EQ(ParseDateText(QStringLiteral("2012-03-05")), CDateTime(2012, 3, 5));
    // Two kinds of bad input differ: a month or day without its leading zero gives 1899-12-30, day
    // zero of OLE dates, while a well-formed but impossible day gives an invalid date.
    EXPECT_EQ(ParseDateText(QStringLiteral("2012-3-5")), CDateTime(1899, 12, 30));
    EXPECT_FALSE(ParseDateText(QStringLiteral("2012-02-30")).IsValid());
}

struct WrapCase
{
    const char* name;
    const char* text;
    int width;
    const char* expected;
    int lines;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, Wraps)
{
    const auto& c = GetParam();
    QString text = QString::fromUtf8(c.text);
    // WrapText inserts the breaks into text itself and returns the number of lines, so the text is
    // compared only after this call.
    EXPECT_EQ(WrapText(text, c.width), c.lines);
    EXPECT_EQ(text, QString::fromUtf8(c.expected));
}

// A Chinese character or an emoji takes two columns: abc中 needs 5, so 中 moves down at width 4.
// Commas and full stops may hang over the edge, which keeps "abcd," on one line. The text's own
// breaks count as lines, so even an empty text has one.
INSTANTIATE_TEST_SUITE_P(Cases, WrapTextTest,
    ::testing::Values(WrapCase{"Plain", "abcdef", 4, "abcd\nef", 2},
                      WrapCase{"WideCharMovesToNextLine", "abc中", 4, "abc\n中", 2},
                      WrapCase{"CommaStays", "abcd,", 4, "abcd,", 1},
                      WrapCase{"ChineseCommaAfterComma", "abcd.，xy", 4, "abcd.，\nxy", 2},
                      WrapCase{"WidthOneUnchanged", "abcdef", 1, "abcdef", 1},
                      WrapCase{"Empty", "", 4, "", 1},
                      WrapCase{"OwnLineBreaksCount", "ab\ncd", 4, "ab\ncd", 2},
                      WrapCase{"BreakBeforeOwnLineBreakAddsNoEmptyLine", "abcd\nef", 4, "abcd\nef", 2},
                      WrapCase{"AllChinese", "一二三四五", 4, "一二\n三四\n五", 3},
                      WrapCase{"SurrogatePairEndingALineStaysWhole", "a𠀀b", 3, "a𠀀\nb", 2},
                      WrapCase{"EmojiOnLinesOfTheirOwnStayWhole", "a😀😀", 2, "a\n😀\n😀", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodePageTest, ChineseRoundTripsThroughAnsi)
{
    // 𠀀 has no code in GBK, so it returns intact only if the conversion covers more than GBK, as
    // GB18030 does.
    const QString text = QStringLiteral("家庭理财𠀀€é");
    const QByteArray ansi = CStringToAnsi(text);
    EXPECT_EQ(ansi.left(2), QByteArray("\xBC\xD2")); // 家 in GBK
    EXPECT_EQ(AnsiToCString(ansi), text);
    EXPECT_TRUE(CStringToAnsi(QString()).isEmpty());
    EXPECT_EQ(MultiByteToCString(CStringToMultiByte(text, CP_UTF8), CP_UTF8), text);
}

TEST(TextHelpersTest, SpacesAndFilters)
{
    // Only the ASCII spaces go; the ideographic space U+3000 stays.
    EXPECT_EQ(RemoveSpaces(QStringLiteral(" a b　c ")), QStringLiteral("ab　c"));
    EXPECT_EQ(StringOrEmpty(nullptr), QString());
    // Names and patterns alternate between the bars. A pattern the name already shows in brackets
    // is not added again; otherwise it is appended, with spaces in place of the semicolons.
    EXPECT_EQ(FileFilterToQt(QStringLiteral("Excel电子表格 (*.xlsx)|*.xlsx||")), QStringLiteral("Excel电子表格 (*.xlsx)"));
    EXPECT_EQ(FileFilterToQt(QStringLiteral("图片文件(BMP, JPG, GIF)|*.bmp; *.jpg; *.gif|所有文件 (*.*)|*.*||")),
              QStringLiteral("图片文件(BMP, JPG, GIF) (*.bmp *.jpg *.gif);;所有文件 (*.*)"));
}

#include "foundation/text/StringTable.h"

TEST(StringTableTest, TextsByNumber)
{
    EXPECT_EQ(LoadStringText(1), QStringLiteral("Bramblecote"));
    EXPECT_TRUE(LoadStringText(-5).isEmpty());
    EXPECT_FALSE(HasStringText(-5));
}
