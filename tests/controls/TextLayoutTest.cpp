// Wrapping, justification, forbidden line starts and caret mapping with a fake font metric:
// a column is 10 pixels, a line 30.
#include "controls/editor/TextLayout.h"
#include "controls/editor/TextUnits.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

namespace {
constexpr int Column = 10;
constexpr int LineHeight = 30;

// The 4 extra pixels are less than a column, so they don't change the column count. They go to the
// side margins, which the caret and cell coordinates leave out: x = 0 is where the text area
// begins.
TextLayout makeLayout(int columnsPerLine, int indent = 0)
{
    TextLayout layout;
    layout.setMetrics({Column, 20, LineHeight});
    layout.setWidth(columnsPerLine * Column + 4);
    layout.setFirstLineIndent(indent);
    return layout;
}

// A line's end is exclusive, and the CR and LF belong to the lines' ranges, so they show up in the
// expected strings.
QStringList lineTexts(const TextLayout& layout, const QString& text)
{
    QStringList result;
    for (const LineInfo& line : layout.lines())
        result << text.mid(line.start, line.end - line.start);
    return result;
}
} // namespace

// One row of the wrapping table. Columns and indent are counted in Latin characters; a Chinese
// character takes two.
struct WrapCase
{
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    int columns;
    int indent;
    const char16_t* text;
    QStringList lines;
};
// GoogleTest finds this by argument lookup and prints the name on a failure instead of the
// object's raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLinesWhereExpected)
{
    const WrapCase& c = GetParam();
    TextLayout layout = makeLayout(c.columns, c.indent);
    const QString text = QString::fromUtf16(c.text);
    layout.layout(text);
    EXPECT_EQ(lineTexts(layout, text), c.lines);
}

// With 8 columns and an indent of 4, the first line has room for two wide characters and the next
// for four. A comma or full stop may not start a line, so the character before it moves down with
// it: "abcd,e" in 4 columns gives "abc" and "d,e". CR closes its line without needing a column,
// and LF opens the next one. Each line takes at least one character even when it is too wide, so
// at one column the punctuation rule and the indent give way.
INSTANTIATE_TEST_SUITE_P(
    Table, Wrapping,
    ::testing::Values(
        WrapCase{"ChineseFillsLineExactly", 8, 0, u"春眠不觉晓处处", {u"春眠不觉"_qs, u"晓处处"_qs}},
        WrapCase{"IndentOnFirstLineOnly", 8, 4, u"春眠不觉晓处处", {u"春眠"_qs, u"不觉晓处"_qs, u"处"_qs}},
        WrapCase{"MixedLatinAndChinese", 6, 0, u"ab春cd眠e", {u"ab春cd"_qs, u"眠e"_qs}},
        WrapCase{"WideCharDoesNotSplitAtOddColumn", 5, 0, u"a春眠不", {u"a春眠"_qs, u"不"_qs}},
        WrapCase{"ChineseCommaPullsCharacterDown", 8, 0, u"春眠不觉，晓", {u"春眠不"_qs, u"觉，晓"_qs}},
        WrapCase{"FullStopAfterOddColumn", 7, 0, u"a春眠不。", {u"a春眠"_qs, u"不。"_qs}},
        WrapCase{"LatinCommaOnFullLine", 4, 0, u"abcd,e", {u"abc"_qs, u"d,e"_qs}},
        WrapCase{"LatinCommaThatFits", 4, 0, u"abc,de", {u"abc,"_qs, u"de"_qs}},
        WrapCase{"HardBreakKeepsCrOnLine", 8, 2, u"春眠\r\n不觉", {u"春眠\r"_qs, u"\n不觉"_qs}},
        WrapCase{"BreakAfterFullLineStaysOnIt", 4, 0, u"春眠\r\n晓", {u"春眠\r"_qs, u"\n晓"_qs}},
        WrapCase{"TrailingBreakGivesEmptyLine", 8, 4, u"春\r\n", {u"春\r"_qs, u"\n"_qs}},
        WrapCase{"EmptyParagraphs", 8, 4, u"\r\n\r\n", {u"\r"_qs, u"\n\r"_qs, u"\n"_qs}},
        WrapCase{"SurrogatePairIsOneWideCharacter", 4, 0, u"𠀀𠀁𠀂", {u"𠀀𠀁"_qs, u"𠀂"_qs}},
        WrapCase{"WidthOfOneColumn", 1, 4, u"春a，。", {u"春"_qs, u"a"_qs, u"，"_qs, u"。"_qs}},
        WrapCase{"WidthOfOneColumnWithBreaks", 1, 0, u"ab\r\n春", {u"a"_qs, u"b\r"_qs, u"\n春"_qs}},
        WrapCase{"OnlyPunctuation", 2, 0, u"，，，，", {u"，"_qs, u"，"_qs, u"，"_qs, u"，"_qs}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextLayout, EmptyTextHasNoLinesAndCaretAtIndent)
{
    // The indent is given in columns, so the caret of an empty text stands at 4 * 10 = 40 pixels.
    TextLayout layout = makeLayout(10, 4);
    layout.layout(u"");
    EXPECT_EQ(layout.lineCount(), 0);
    EXPECT_EQ(layout.caretPoint(u"", 0), QPoint(4 * Column, 0));
    EXPECT_EQ(layout.positionAt(u"", QPoint(300, 300)), 0);
}

TEST(TextLayout, SoftLinesEndFlushAndParagraphEndsStayLeft)
{
    // Width 87 gives 8 columns and a margin of 3; the comma pulls 觉 down, leaving 2 columns spare.
    TextLayout layout;
    layout.setMetrics({Column, 20, LineHeight});
    layout.setWidth(87);
    layout.setFirstLineIndent(0);
    const QString text = u"春眠不觉，晓\r\n处处"_qs;
    layout.layout(text);
    ASSERT_EQ(layout.lineCount(), 3);
    EXPECT_EQ(layout.columnsPerLine(), 8);
    EXPECT_EQ(layout.leftMargin(), 3);
    const LineInfo& first = layout.lines()[0];
    EXPECT_FALSE(first.hardBreak);
    // The usable width is 87 less two margins of 3, so 81. Three wide characters fill 60, and the
    // other 21 pixels give each of them 7 more.
    EXPECT_DOUBLE_EQ(first.spacing, (87 - 6 - 60) / 3.0);
    double right = 0;
    // Each cell overwrites the value, which leaves the right edge of the line's last cell. With
    // the spacing included it must meet the right margin exactly.
    layout.forEachCell(text, 0, [&](const TextLayout::Cell& cell) { right = cell.x + cell.advance; });
    EXPECT_DOUBLE_EQ(right, 87 - 6);
    // The second line ends in a CR, so it isn't stretched. It continues the first paragraph after
    // a soft wrap, which is why only the third line counts as a paragraph start here.
    EXPECT_TRUE(layout.lines()[1].hardBreak);
    EXPECT_DOUBLE_EQ(layout.lines()[1].spacing, 0);
    EXPECT_TRUE(layout.lines()[2].paragraphStart);
    EXPECT_FALSE(layout.lines()[1].paragraphStart);
}

// One caret position and the point expected for it. The position after a soft wrap belongs to two
// lines, and preferredLine chooses between them; -1 states no preference.
struct CaretCase
{
    const char* name;
    qsizetype pos;
    int preferredLine;
    QPoint point;
};
void PrintTo(const CaretCase& c, std::ostream* os) { *os << c.name; }

class CaretMapping : public ::testing::TestWithParam<CaretCase> {};

// "ab春cd眠e" in 7 columns with no indent: "ab春cd" | "眠e"; the first line has one column spare,
// spread over its 5 characters (2 pixels each).
TEST_P(CaretMapping, PositionToPoint)
{
    const CaretCase& c = GetParam();
    TextLayout layout = makeLayout(7);
    const QString text = u"ab春cd眠e"_qs;
    layout.layout(text);
    EXPECT_EQ(layout.caretPoint(text, c.pos, c.preferredLine), c.point);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaretMapping,
    ::testing::Values(CaretCase{"Start", 0, -1, {0, 0}},
                      CaretCase{"AfterLatin", 1, -1, {12, 0}},
                      CaretCase{"AfterWide", 3, -1, {46, 0}},
                      CaretCase{"WrapEndGoesToNextLine", 5, -1, {0, 30}},
                      CaretCase{"WrapEndStaysWhenPreferred", 5, 0, {70, 0}},
                      CaretCase{"AfterWideOnSecondLine", 6, -1, {20, 30}},
                      CaretCase{"EndOfText", 7, -1, {30, 30}}),
    [](const ::testing::TestParamInfo<CaretCase>& info) { return std::string(info.param.name); });

TEST(TextLayout, PointToPositionTakesNearestSide)
{
    TextLayout layout = makeLayout(8, 2);
    const QString text = u"春a\r\n眠b"_qs;
    layout.layout(text);
    // Positions count UTF-16 units: 春 is 0, a 1, CR 2, LF 3, 眠 4, b 5, and the end is 6. After the
    // indent of two columns 春 covers x from 20 to 40, so its halves meet at 30.
    struct Row { QPoint point; qsizetype pos; QPoint snapped; };
    const Row rows[] = {
        {{0, 5}, 0, {20, 0}},      // left of the indent: the line's first character
        {{29, 5}, 0, {20, 0}},     // left half of 春
        {{31, 5}, 1, {40, 0}},     // right half of 春
        {{500, 5}, 2, {50, 0}},    // right of the line: before its CR
        {{0, 35}, 4, {20, 30}},    // next paragraph: after the LF, at the indent
        {{500, 45}, 6, {50, 30}},  // end of the text
        {{500, 900}, 6, {50, 30}}, // below the last line: the last line
    };
    for (const Row& row : rows) {
        QPoint snapped;
        EXPECT_EQ(layout.positionAt(text, row.point, &snapped), row.pos) << row.point.x() << "," << row.point.y();
        EXPECT_EQ(snapped, row.snapped) << row.point.x() << "," << row.point.y();
    }
}

TEST(TextLayout, CaretNeverStandsInsideAPair)
{
    TextLayout layout = makeLayout(3, 0);
    const QString text = u"𠀀\r\n𠀁𠀂"_qs;
    layout.layout(text);
    // The grid starts left of the text and runs past its right side and below its three lines, so
    // clamped points are checked too. A position that SnapBack leaves alone is already a character
    // boundary.
    for (int y = 0; y < 4 * LineHeight; y += 7)
        for (int x = -5; x < 60; x += 3) {
            const qsizetype pos = layout.positionAt(text, QPoint(x, y));
            EXPECT_EQ(TextUnits::SnapBack(text, pos), pos) << x << "," << y;
        }
}

TEST(TextLayout, NarrowWidthsTerminateAndCoverTheText)
{
    const QString text = u"“你好，”她说。Hello, world!\r\n\r\n𠀀，。a"_qs;
    // Covers negative and zero widths, and widths below the indent of 40 pixels. The lines must
    // follow each other without a gap, and each must hold something; a line that took nothing
    // would keep the layout from moving on.
    for (int width = -20; width < 60; ++width) {
        TextLayout layout;
        layout.setMetrics({Column, 20, LineHeight});
        layout.setWidth(width);
        layout.setFirstLineIndent(4);
        layout.layout(text);
        qsizetype expected = 0;
        for (const LineInfo& line : layout.lines()) {
            ASSERT_EQ(line.start, expected);
            ASSERT_GT(line.end, line.start);
            expected = line.end;
        }
        EXPECT_EQ(expected, text.size()) << "width " << width;
    }
}

TEST(TextLayout, RelayoutFromAnEditMatchesAFullLayout)
{
    // The pieces are chosen to disturb neighbouring lines: a comma typed at the start of a line
    // pulls a character out of the line before it, so a relayout can't simply begin at the edited
    // line.
    const QString pieces[] = {u"春"_qs, u"a"_qs, u"，"_qs, u"\r\n"_qs, u","_qs, u"𠀀"_qs, u"眠不觉晓"_qs};
    // The fixed seed repeats the same edits on each run, so the step number in a failure leads
    // back to the same text.
    QRandomGenerator random(42);
    QString text;
    TextLayout incremental = makeLayout(7, 2);
    for (int step = 0; step < 400; ++step) {
        // Edits begin and end on character boundaries; otherwise a removal or an insertion could
        // split a surrogate pair.
        qsizetype pos = TextUnits::SnapBack(text, random.bounded(int(text.size()) + 1));
        if (!text.isEmpty() && random.bounded(3) == 0) {
            text.remove(pos, TextUnits::NextPos(text, pos) - pos);
        } else {
            text.insert(pos, pieces[random.bounded(int(std::size(pieces)))]);
        }
        // The text before pos is unchanged by this edit, and that is what lets the layout keep
        // earlier lines from the previous step.
        incremental.layout(text, pos);
        TextLayout full = makeLayout(7, 2);
        full.layout(text);
        // Stops at the first difference, because later steps build on the same layout and would
        // only repeat the error.
        ASSERT_EQ(incremental.lines(), full.lines()) << "step " << step;
    }
}
