// The field list's order operations and the column widths that go with the fields.
#include "pim/AddressFieldOrder.h"

#include <gtest/gtest.h>

namespace {
// Five shown fields A..E (C a date field with its companion F first in the list).
AddressFieldList fiveFields()
{
    AddressFieldList f;
    // An order of -1 keeps F out of the rows, and C names it in its last member. With F at the
    // front, a row and its list index differ by one: row 0 is A at index 1.
    f.append({QStringLiteral("F"), QString(), -1, AddressField::FlagType, 0, QString()});
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i)
        f.append({QString::fromLatin1(names[i]), QString::fromLatin1(names[i]), i,
                  i == 2 ? AddressField::DateType : AddressField::TextType, 0,
                  i == 2 ? QStringLiteral("F") : QString()});
    return f;
}

QString order(const AddressFieldList& fields)
{
    QString out;
    for (int row = 0;; ++row) {
        // A negative index means there is no such row, which ends the loop.
        const int i = AddressFieldOrder::IndexOfRow(fields, row);
        if (i < 0)
            break;
        out += fields[i].ColName;
    }
    return out;
}

TEST(FieldOrder, DeletingColumnTwoOfFiveMovesTheLaterWidthsForward)
{
    AddressFieldList fields = fiveFields();
    QList<int> widths{10, 11, 12, 13, 14};
    // Row 2 is C, so the width 12 goes with it. Of six fields four remain, because F leaves
    // together with C.
    AddressFieldOrder::RemoveField(fields, widths, 2);
    EXPECT_EQ(order(fields), QStringLiteral("ABDE"));
    EXPECT_EQ(widths, (QList<int>{10, 11, 13, 14}));
    // The date field's companion went with it.
    EXPECT_EQ(fields.size(), 4);
}

// One move: the rows checked before it, then the expected field order, widths and checked rows
// after it, and whether the edge of the list stopped it.
struct MoveCase
{
    const char* name;
    bool down;
    QList<int> rows;
    const char* order;
    QList<int> widths;
    QList<int> checked;
    bool stopped;
};

void PrintTo(const MoveCase& c, std::ostream* out)
{
    *out << c.name;
}

class FieldMoveTest : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(FieldMoveTest, FieldsAndWidthsMoveTogether)
{
    const MoveCase& c = GetParam();
    AddressFieldList fields = fiveFields();
    QList<int> widths{10, 11, 12, 13, 14};
    bool stopped = false;
    const QList<int> checked = c.down ? AddressFieldOrder::MoveDown(fields, widths, c.rows, &stopped)
                                      : AddressFieldOrder::MoveUp(fields, widths, c.rows, &stopped);
    EXPECT_EQ(order(fields), QString::fromLatin1(c.order));
    EXPECT_EQ(widths, c.widths);
    // The moved rows are compared as a set, whatever order they come back in.
    QList<int> sorted = checked;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, c.checked);
    EXPECT_EQ(stopped, c.stopped);
    // The orders stay with the places; the companion stays hidden.
    EXPECT_EQ(fields.first().DisplayOrder, -1);
}

// Rows 1 and 3 down: B changes places with C and D with E, giving ACBED, and the widths follow as
// 10, 12, 11, 14, 13. The neighbours B and C pass D as a block and keep their own order. If one
// checked row already stands at the edge, nothing moves at all, not even the row that had room,
// and no rows are returned.
INSTANTIATE_TEST_SUITE_P(
    Moves, FieldMoveTest,
    ::testing::Values(MoveCase{"RowsOneAndThreeDown", true, {1, 3}, "ACBED", {10, 12, 11, 14, 13}, {2, 4}, false},
                      MoveCase{"LastRowDownMovesNothing", true, {4, 1}, "ABCDE", {10, 11, 12, 13, 14}, {}, true},
                      MoveCase{"NeighboursDownTogether", true, {1, 2}, "ADBCE", {10, 13, 11, 12, 14}, {2, 3}, false},
                      MoveCase{"RowsOneAndThreeUp", false, {1, 3}, "BADCE", {11, 10, 13, 12, 14}, {0, 2}, false},
                      MoveCase{"FirstRowUpMovesNothing", false, {0, 2}, "ABCDE", {10, 11, 12, 13, 14}, {}, true}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });
} // namespace
