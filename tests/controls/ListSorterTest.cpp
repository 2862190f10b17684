/*
 * Checks the order in which list rows come out for columns of texts, dates, amounts and numbers,
 * in both directions. The small cases build rows from pairs of text and key, ask for the sorted
 * row numbers and compare them, mostly by reading the keys in that order. The expected order has
 * layers: the cell's text decides first, by the rule of the column's kind, equal cells fall back
 * on the row's key, and rows equal in both keep their list order. Number reading and pairwise text
 * comparison are also tested directly, because the sorted orders rest on them.
 */
#include "controls/lists/ListSorter.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>

namespace {

// Rows of one column: the column's text and the row's key.
struct SortRows
{
    // Entry i here and entry i of texts describe the same row, so the two lists must grow
    // together.
    QList<ListRow> rows;
    QList<QString> texts;

    SortRows(std::initializer_list<std::pair<const char*, QVariant>> cells)
    {
        for (const auto& [text, key] : cells) {
            ListRow r;
            r.key = key;
            rows.append(r);
            texts.append(QString::fromUtf8(text));
        }
    }
    // Hands over a raw pointer into texts, which stays valid only while this object lives and its
    // list is not changed.
    ListColumnTexts column() const { return {texts.constData(), 1, texts.size()}; }
    QList<int> order(const CellKind& kind, bool ascending) const { return SortedRowOrder(rows, column(), kind, ascending); }
};

// Turns the sorted row numbers into keys, so an expected order names rows independently of their
// position. An int key 10 appears as "10".
QList<QString> keysInOrder(const SortRows& rows, const CellKind& kind, bool ascending)
{
    QList<QString> keys;
    for (int i : rows.order(kind, ascending))
        keys.append(rows.rows.at(i).keyText());
    return keys;
}

} // namespace

struct NumberCase
{
    const char* name;
    const char* text;
    double value;
};
// GoogleTest finds this by argument lookup and shows the case's name in messages in place of the
// struct's raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class ListTextNumbers : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ListTextNumbers, ReadsTheLeadingNumberLikeTheCLibrary)
{
    // This comparison takes -0.0 and 0.0 as equal, so the "-0" case checks the value and not the
    // sign.
    EXPECT_DOUBLE_EQ(ListTextToNumber(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, ListTextNumbers,
                         ::testing::Values(NumberCase{"Decimal", "12.50", 12.5},
                                           NumberCase{"BlanksAndMinus", "  -3", -3},
                                           NumberCase{"ExponentBeforeText", "1e3元", 1000},
                                           NumberCase{"DigitsBeforeLetters", "12abc", 12},
                                           NumberCase{"NoDigits", "abc", 0}, NumberCase{"Empty", "", 0},
                                           NumberCase{"NanIsZero", "nan", 0},
                                           NumberCase{"TextBeforeTheNumber", "人民币5", 0},
                                           NumberCase{"PlusAndPoint", "+.5", 0.5},
                                           NumberCase{"NegativeZero", "-0", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListTextNumbers, ReadsLongTexts)
{
    // The one digit that counts is the 71st character; a reader that stopped earlier would return
    // 0.
    EXPECT_DOUBLE_EQ(ListTextToNumber(QString(70, QLatin1Char('0')) + QStringLiteral("7")), 7);
}

TEST(ListSorter, TextColumnSortsByCollationWithNumbersByValue)
{
    const SortRows rows = {{"9", "a"}, {"10", "b"}, {"b", "c"}, {"B", "d"}, {"", "e"}};
    // The empty text comes first, 9 stands before 10 by value, and lower-case b stands before B.
    EXPECT_EQ(keysInOrder(rows, CellKind::Text, true), (QList<QString>{"e", "a", "b", "c", "d"}));
    EXPECT_EQ(keysInOrder(rows, CellKind::Text, false), (QList<QString>{"d", "c", "b", "a", "e"}));
    // Numbers inside names, with a repeated name so the rows are ranked by their texts.
    const SortRows notes = {{"第10000笔", "1"}, {"第9笔", "2"}, {"第10笔", "3"}, {"第9笔", "4"}, {"账户2", "5"},
                            {"账户10", "6"}};
    // The two rows reading 9 tie on text, so their keys "2" and "4" order them; 10 and 10000
    // follow by value.
    EXPECT_EQ(keysInOrder(notes, CellKind::Text, true), (QList<QString>{"2", "4", "3", "1", "5", "6"}));
    EXPECT_LT(CompareListTexts(u"第9笔", u"第10000笔"), 0);
}

TEST(ListSorter, ManyDistinctTextsSortAsOneByOneComparison)
{
    // Enough texts for the sort to split them into parts; every text differs, and some differ
    // only in case or in the number inside them.
    const char16_t names[] = u"张王李赵刘陈杨黄周吴";
    QList<ListRow> rows;
    QList<QString> texts;
    for (int i = 0; i < 70000; ++i) {
        ListRow row;
        row.key = i;
        rows.append(row);
        // 7919 shares no factor with 70000, so n takes each value from 0 to 69999 once, in
        // scattered order. The largest product, 69999 * 7919 = 554322081, still fits an int.
        const int n = (i * 7919) % 70000;
        // Texts sharing n / 7 come from at most seven consecutive n, whose last digits differ, so
        // their first characters differ too. For i = 1, n is 7919: the name characters are numbers
        // 9 and 1, the letter is "a" and the number is 1131.
        texts.append(QString(QChar(names[n % 10])) + QString(QChar(names[n / 10 % 10]))
                     + QStringLiteral("%1第%2笔").arg(n % 3 ? QStringLiteral("a") : QStringLiteral("A")).arg(n / 7));
    }
    QList<int> expected(texts.size());
    std::iota(expected.begin(), expected.end(), 0);
    // The reference order comes from plain pairwise comparison, so whatever the sorter does to
    // handle many rows must agree with CompareListTexts.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return CompareListTexts(texts.at(a), texts.at(b)) < 0; });
    const ListColumnTexts column{texts.constData(), 1, texts.size()};
    EXPECT_EQ(SortedRowOrder(rows, column, CellKind::Text, true), expected);
    // A plain reversal is the right descending order here because no two texts tie; fully equal
    // rows would have to keep their order instead.
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(SortedRowOrder(rows, column, CellKind::Text, false), expected);
}

TEST(ListSorter, ChineseNamesSortByPinyinNotByCodePoint)
{
    // By code point: 张 U+5F20, 李 U+674E, 王 U+738B, 赵 U+8D75, 阿 U+963F, 爸 U+7238.
    const SortRows rows = {{"张明", "1"}, {"李芳", "2"}, {"王五", "3"}, {"赵六", "4"}, {"阿姨", "5"}, {"爸爸", "6"}};
    // The pinyin run a, ba, li, wang, zhang, zhao gives this order; code points would give 1, 2,
    // 6, 3, 4, 5.
    EXPECT_EQ(keysInOrder(rows, CellKind::Text, true), (QList<QString>{"5", "6", "2", "3", "1", "4"}));
    EXPECT_EQ(keysInOrder(rows, CellKind::Text, false), (QList<QString>{"4", "1", "3", "2", "6", "5"}));
    EXPECT_LT(CompareListTexts(u"阿姨", u"爸爸"), 0);
    // A zero here would send texts differing only in case to the comparison by key.
    EXPECT_NE(CompareListTexts(u"a", u"A"), 0) << "different texts never tie";
}

TEST(ListSorter, DateColumnSortsByDateInTheFormItShows)
{
    const CellKind shown = CellKind::Dates(QStringLiteral("yyyy年M月d日"));
    // As text, "2024年12月1日" would come before "2024年3月5日".
    const SortRows rows = {{"2024年3月5日", "a"}, {"2024年12月1日", "b"}, {"2023年1月9日", "c"}, {"", "d"}, {"未定", "e"}};
    EXPECT_EQ(keysInOrder(rows, shown, true), (QList<QString>{"d", "e", "c", "a", "b"}));
    // The two that are no date tie, and so do their keys read as numbers: they keep their order.
    EXPECT_EQ(keysInOrder(rows, shown, false), (QList<QString>{"b", "a", "c", "d", "e"}));
    // The last text lacks the time part of the format. Coming first suits it both as an earlier
    // day and as a text that is no date.
    const SortRows times = {{"2024-03-05 18:30", "late"}, {"2024-03-05 08:00", "early"}, {"2024-03-04", "before"}};
    EXPECT_EQ(keysInOrder(times, CellKind::Dates(QStringLiteral("yyyy-MM-dd HH:mm")), true),
              (QList<QString>{"before", "early", "late"}));
}

TEST(ListSorter, AmountsSortByValueNotAsText)
{
    // Compared as text, "1000.00" would come before "200.00". The percent sign must not stop 12.5%
    // from landing between -50 and 200.
    const SortRows rows = {{"200.00", "a"}, {"1000.00", "b"}, {"-50.00", "c"}, {"12.5%", "d"}};
    EXPECT_EQ(keysInOrder(rows, CellKind::Amount(), true), (QList<QString>{"c", "d", "a", "b"}));
}

TEST(ListSorter, NumericColumnSortsByValueWithTextsAsZero)
{
    // The text without digits counts as 0 and so lands between -1.5 and 0.5.
    const SortRows rows = {{"9", 1}, {"10", 2}, {"-1.5", 3}, {"无", 4}, {"0.5", 5}};
    EXPECT_EQ(keysInOrder(rows, CellKind::Number, true), (QList<QString>{"3", "4", "5", "1", "2"}));
    EXPECT_EQ(keysInOrder(rows, CellKind::Number, false), (QList<QString>{"2", "1", "5", "4", "3"}));
}

TEST(ListSorter, TiesAreOrderedByKeysAndFlipWithTheDirection)
{
    // Text column: keys compared as text, so "10" comes before "9".
    const SortRows text = {{"x", "9"}, {"x", "10"}, {"a", "5"}};
    EXPECT_EQ(keysInOrder(text, CellKind::Text, true), (QList<QString>{"5", "10", "9"}));
    EXPECT_EQ(keysInOrder(text, CellKind::Text, false), (QList<QString>{"9", "10", "5"}));
    // Numeric column: keys read as numbers, an int key as its digits.
    const SortRows numbers = {{"1.0", 10}, {"1", "9"}, {"0", 3}};
    EXPECT_EQ(keysInOrder(numbers, CellKind::Number, true), (QList<QString>{"3", "9", "10"}));
    EXPECT_EQ(keysInOrder(numbers, CellKind::Number, false), (QList<QString>{"10", "9", "3"}));
}

TEST(ListSorter, RowsEqualInTextAndKeyKeepTheirOrder)
{
    const SortRows rows = {{"same", "k"}, {"same", "k"}, {"same", "k"}, {"same", "k"}, {"same", "k"}, {"same", "k"}};
    // Descending order must not be made by reversing the ascending list, which would give 5 to 0
    // here.
    for (bool ascending : {true, false})
        EXPECT_EQ(rows.order(CellKind::Text, ascending), (QList<int>{0, 1, 2, 3, 4, 5}));
}

TEST(ListSorter, MissingCellsSortAsEmpty)
{
    const SortRows rows = {{"b", "1"}, {"a", "2"}};
    const ListColumnTexts shortColumn{rows.texts.constData(), 1, 1}; // row 1 has no text
    EXPECT_EQ(SortedRowOrder(rows.rows, shortColumn, CellKind::Text, true), (QList<int>{1, 0}));
    // With no cells at all both rows read as 0, and the keys 1 and 2 settle the order.
    EXPECT_EQ(SortedRowOrder(rows.rows, ListColumnTexts{}, CellKind::Number, true), (QList<int>{0, 1}));
}
