#include "controls/lists/ListSorter.h"

#include <gtest/gtest.h>

namespace {

// Rows of one column: the column's text and the row's key.
struct SortRows
{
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
    ListColumnTexts column() const { return {texts.constData(), 1, texts.size()}; }
    QList<int> order(bool numeric, bool ascending) const { return SortedRowOrder(rows, column(), numeric, ascending); }
};

QList<QString> keysInOrder(const SortRows& rows, bool numeric, bool ascending)
{
    QList<QString> keys;
    for (int i : rows.order(numeric, ascending))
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
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class ListTextNumbers : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ListTextNumbers, ReadsTheLeadingNumberLikeTheCLibrary)
{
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
    EXPECT_DOUBLE_EQ(ListTextToNumber(QString(70, QLatin1Char('0')) + QStringLiteral("7")), 7);
}

TEST(ListSorter, TextColumnSortsOrdinallyWithNumbersAsText)
{
    const SortRows rows = {{"9", "a"}, {"10", "b"}, {"b", "c"}, {"B", "d"}, {"", "e"}};
    EXPECT_EQ(keysInOrder(rows, false, true), (QList<QString>{"e", "b", "a", "d", "c"}));
    EXPECT_EQ(keysInOrder(rows, false, false), (QList<QString>{"c", "d", "a", "b", "e"}));
}

TEST(ListSorter, NumericColumnSortsByValueWithTextsAsZero)
{
    const SortRows rows = {{"9", 1}, {"10", 2}, {"-1.5", 3}, {"无", 4}, {"0.5", 5}};
    EXPECT_EQ(keysInOrder(rows, true, true), (QList<QString>{"3", "4", "5", "1", "2"}));
    EXPECT_EQ(keysInOrder(rows, true, false), (QList<QString>{"2", "1", "5", "4", "3"}));
}

TEST(ListSorter, TiesAreOrderedByKeysAndFlipWithTheDirection)
{
    // Text column: keys compared as text, so "10" comes before "9".
    const SortRows text = {{"x", "9"}, {"x", "10"}, {"a", "5"}};
    EXPECT_EQ(keysInOrder(text, false, true), (QList<QString>{"5", "10", "9"}));
    EXPECT_EQ(keysInOrder(text, false, false), (QList<QString>{"9", "10", "5"}));
    // Numeric column: keys read as numbers, an int key as its digits.
    const SortRows numbers = {{"1.0", 10}, {"1", "9"}, {"0", 3}};
    EXPECT_EQ(keysInOrder(numbers, true, true), (QList<QString>{"3", "9", "10"}));
    EXPECT_EQ(keysInOrder(numbers, true, false), (QList<QString>{"10", "9", "3"}));
}

TEST(ListSorter, RowsEqualInTextAndKeyKeepTheirOrder)
{
    const SortRows rows = {{"same", "k"}, {"same", "k"}, {"same", "k"}, {"same", "k"}, {"same", "k"}, {"same", "k"}};
    for (bool ascending : {true, false})
        EXPECT_EQ(rows.order(false, ascending), (QList<int>{0, 1, 2, 3, 4, 5}));
}

TEST(ListSorter, MissingCellsSortAsEmpty)
{
    const SortRows rows = {{"b", "1"}, {"a", "2"}};
    const ListColumnTexts shortColumn{rows.texts.constData(), 1, 1}; // row 1 has no text
    EXPECT_EQ(SortedRowOrder(rows.rows, shortColumn, false, true), (QList<int>{1, 0}));
    EXPECT_EQ(SortedRowOrder(rows.rows, ListColumnTexts{}, true, true), (QList<int>{0, 1}));
}
