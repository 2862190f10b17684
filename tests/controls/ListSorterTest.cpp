#include "controls/lists/ListSorter.h"

#include <gtest/gtest.h>

namespace {

ListRow row(const QString& text, const QVariant& key)
{
    ListRow r;
    r.cells = {text};
    r.key = key;
    return r;
}

QList<QString> keysInOrder(const QList<ListRow>& rows, bool numeric, bool ascending)
{
    QList<QString> keys;
    for (int i : SortedRowOrder(rows, 0, numeric, ascending))
        keys.append(rows.at(i).keyText());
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
    const QList<ListRow> rows = {row("9", "a"), row("10", "b"), row("b", "c"), row("B", "d"), row("", "e")};
    EXPECT_EQ(keysInOrder(rows, false, true), (QList<QString>{"e", "b", "a", "d", "c"}));
    EXPECT_EQ(keysInOrder(rows, false, false), (QList<QString>{"c", "d", "a", "b", "e"}));
}

TEST(ListSorter, NumericColumnSortsByValueWithTextsAsZero)
{
    const QList<ListRow> rows = {row("9", 1), row("10", 2), row("-1.5", 3), row("无", 4), row("0.5", 5)};
    EXPECT_EQ(keysInOrder(rows, true, true), (QList<QString>{"3", "4", "5", "1", "2"}));
    EXPECT_EQ(keysInOrder(rows, true, false), (QList<QString>{"2", "1", "5", "4", "3"}));
}

TEST(ListSorter, TiesAreOrderedByKeysAndFlipWithTheDirection)
{
    // Text column: keys compared as text, so "10" comes before "9".
    const QList<ListRow> text = {row("x", "9"), row("x", "10"), row("a", "5")};
    EXPECT_EQ(keysInOrder(text, false, true), (QList<QString>{"5", "10", "9"}));
    EXPECT_EQ(keysInOrder(text, false, false), (QList<QString>{"9", "10", "5"}));
    // Numeric column: keys read as numbers, an int key as its digits.
    const QList<ListRow> numbers = {row("1.0", 10), row("1", "9"), row("0", 3)};
    EXPECT_EQ(keysInOrder(numbers, true, true), (QList<QString>{"3", "9", "10"}));
    EXPECT_EQ(keysInOrder(numbers, true, false), (QList<QString>{"10", "9", "3"}));
}

TEST(ListSorter, RowsEqualInTextAndKeyKeepTheirOrder)
{
    QList<ListRow> rows;
    for (int i = 0; i < 6; ++i) {
        rows.append(row("same", "k"));
        rows.last().image = i;
    }
    for (bool ascending : {true, false}) {
        const QList<int> order = SortedRowOrder(rows, 0, false, ascending);
        EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 4, 5}));
    }
}

TEST(ListSorter, MissingCellsSortAsEmpty)
{
    QList<ListRow> rows = {row("b", "1"), row("a", "2")};
    rows[1].cells.clear();
    EXPECT_EQ(SortedRowOrder(rows, 0, false, true), (QList<int>{1, 0}));
    EXPECT_EQ(SortedRowOrder(rows, 3, true, true), (QList<int>{0, 1}));
}
