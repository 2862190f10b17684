/*
 * Tests how a text is broken into lines, cut with an ellipsis, or both, to fit a given width. Each
 * call receives units as its measuring function, so the expected breaks follow from character
 * counts and no font is needed. Wrapping is driven by a table, while eliding and the limit on the
 * number of lines have tests of their own.
 */
#include "foundation/text/TextFit.h"

#include <gtest/gtest.h>

namespace {

// Two units a Chinese character, one anything else: a font without a window.
int units(const QString& text)
{
    int width = 0;
    // The loop runs over UTF-16 units, so a surrogate pair would measure 4.
    for (const QChar c : text)
        width += c.unicode() > 0xFF ? 2 : 1;
    return width;
}

struct WrapCase
{
    const char* name;
    const char* text;
    int width;
    const char* lines; // joined by "/"
};

class WrapToWidthTest : public testing::TestWithParam<WrapCase>
{
};

TEST_P(WrapToWidthTest, BreaksOnlyWhereAReaderWould)
{
    const WrapCase& c = GetParam();
    const QStringList lines = WrapToWidth(QString::fromUtf8(c.text), c.width, units);
    EXPECT_EQ(lines.join(QLatin1Char('/')), QString::fromUtf8(c.lines));
    // Checked apart from the expected text, so a table row that itself asks for too wide a line
    // fails too.
    for (const QString& line : lines)
        EXPECT_LE(units(line), c.width) << line.toStdString();
}

// At width 12, 赵敏的生日 takes 10 units and the bracket part 6, so the whole bracket moves down
// although 2 units stay free. 今天是星期五 would fill 12 exactly, but its comma may not begin a line, so
// 五 goes down with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapToWidthTest,
    testing::Values(WrapCase{"FitsWhole", "赵敏的生日(43岁)", 40, "赵敏的生日(43岁)"},
                    WrapCase{"BreaksBeforeTheBracketNotInsideIt", "赵敏的生日(43岁)", 12, "赵敏的生日/(43岁)"},
                    WrapCase{"NumbersStayWhole", "农历二〇二六年 2026年12月31日", 16, "农历二〇二六年/2026年12月31日"},
                    WrapCase{"ClosingMarkStaysOnItsLine", "今天是星期五，农历", 12, "今天是星期/五，农历"},
                    WrapCase{"LatinWordsBreakAtSpaces", "Print to File", 9, "Print to/File"},
                    WrapCase{"APieceWiderThanTheLineIsCut", "0139120001234", 6, "013912/000123/4"},
                    WrapCase{"LineBreaksOfTheTextStay", "一\n二", 10, "一/二"}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextFitTest, ElidesWithAnEllipsisOnlyWhatDoesNotFit)
{
    EXPECT_EQ(ElideToWidth(QStringLiteral("初始财产录入(I)"), 15, units), QStringLiteral("初始财产录入(I)"));
    // The ellipsis measures 2 units: 8 for 初始财产 and 2 for the mark fill the 10 exactly.
    const QString cut = ElideToWidth(QStringLiteral("初始财产录入(I)"), 10, units);
    EXPECT_EQ(cut, QStringLiteral("初始财产…"));
    EXPECT_LE(units(cut), 10);
    // Width 1 cannot hold even the ellipsis, so nothing is left.
    EXPECT_EQ(ElideToWidth(QStringLiteral("初始"), 1, units), QString());
}

TEST(TextFitTest, TheLastLineThatFitsEndsWithAnEllipsisWhenTextIsLeft)
{
    const QString text = QStringLiteral("赵敏的生日(43岁) 国庆节");
    EXPECT_EQ(FitToLines(text, 12, 3, units).join(QLatin1Char('/')), QStringLiteral("赵敏的生日/(43岁)/国庆节"));
    // 国庆节 is left over, so the second line takes the ellipsis: 6 + 2 units, within 12.
    EXPECT_EQ(FitToLines(text, 12, 2, units).join(QLatin1Char('/')), QStringLiteral("赵敏的生日/(43岁)…"));
    EXPECT_EQ(FitToLines(text, 10, 1, units).join(QLatin1Char('/')), QStringLiteral("赵敏的生…"));
    EXPECT_TRUE(FitToLines(text, 12, 0, units).isEmpty());
}

} // namespace
