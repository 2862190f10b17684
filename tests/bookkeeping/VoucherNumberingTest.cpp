/*
 * Checks the arithmetic that keeps voucher numbers in date order within a month. ChooseVoucherNo
 * picks the number for a new or moved voucher, NeedsNewSequence tells whether it comes from
 * outside the month, and GetRenumberSteps gives the range updates that shift the numbers behind
 * it. ShiftRowKey applies the same shift to the keys of table rows, and GetKeyPart splits such
 * keys. Numbers are year and month times 1000 plus a sequence, as in 202403002.
 */
#include "bookkeeping/VoucherNumbering.h"

#include <gtest/gtest.h>

namespace {

// March 2024 with 001 on day 1, 002 on day 5 and 003 on day 9.
QList<VoucherSlot> march()
{
    return {{202403001, CDateTime(2024, 3, 1)}, {202403002, CDateTime(2024, 3, 5)},
            {202403003, CDateTime(2024, 3, 9)}};
}

// One date for a voucher in March 2024; `current` is its present number, or 0 for a new one.
struct ChooseCase
{
    const char* name;
    int day;
    int current;
    int expected;
};
// GoogleTest finds this by argument type, so it must stay in the namespace of ChooseCase. Failures
// then show the name, not raw bytes.
void PrintTo(const ChooseCase& c, std::ostream* os) { *os << c.name; }

class ChooseVoucherNoTable : public ::testing::TestWithParam<ChooseCase>
{
};

TEST_P(ChooseVoucherNoTable, FollowsTheDates)
{
    const ChooseCase& c = GetParam();
    EXPECT_EQ(ChooseVoucherNo(march(), CDateTime(2024, 3, c.day), c.current), c.expected);
}

// A moved voucher is left out before its place is sought. Moving 002 to day 9 closes 003 up to
// 002, so the voucher becomes 003, not 004. A number from another month is treated like a new
// entry.
INSTANTIATE_TEST_SUITE_P(
    March, ChooseVoucherNoTable,
    ::testing::Values(ChooseCase{"NewOnADayWithAnEntryGoesAfterIt", 5, 0, 202403003},
                      ChooseCase{"NewAfterTheLastDay", 10, 0, 202403004},
                      ChooseCase{"NewBeforeTheFirstDay", 1, 0, 202403002},
                      ChooseCase{"NewBetweenDays", 7, 0, 202403003},
                      ChooseCase{"MovedLaterTakesThePlaceAfterTheDay", 9, 202403002, 202403003},
                      ChooseCase{"MovedEarlierGoesAfterTheEarlierDay", 1, 202403003, 202403002},
                      ChooseCase{"UnchangedDateKeepsItsNumber", 5, 202403002, 202403002},
                      ChooseCase{"MovedInFromAnotherMonth", 5, 202402007, 202403003},
                      ChooseCase{"MovedToTheMonthEnd", 31, 202403001, 202403003}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST(ChooseVoucherNo, EmptyMonthStartsAtOne)
{
    EXPECT_EQ(ChooseVoucherNo({}, CDateTime(2024, 12, 31), 0), 202412001);
    EXPECT_EQ(ChooseVoucherNo({}, CDateTime(2024, 12, 31), 202411004), 202412001);
}

TEST(ChooseVoucherNo, SameDayEntriesKeepTheirOrder)
{
    const QList<VoucherSlot> month = {{202403001, CDateTime(2024, 3, 9)},
                                      {202403002, CDateTime(2024, 3, 9)},
                                      {202403003, CDateTime(2024, 3, 9)}};
    // A new entry goes behind those of its own day.
    EXPECT_EQ(ChooseVoucherNo(month, CDateTime(2024, 3, 9), 0), 202403004);
    // With the date unchanged it keeps its place in the middle and doesn't move behind 003.
    EXPECT_EQ(ChooseVoucherNo(month, CDateTime(2024, 3, 9), 202403002), 202403002);
    // No voucher is dated on or before day 8, so it becomes the first.
    EXPECT_EQ(ChooseVoucherNo(month, CDateTime(2024, 3, 8), 202403003), 202403001);
}

TEST(NeedsNewSequence, OnlyAVoucherFromOutsideTheMonth)
{
    EXPECT_TRUE(NeedsNewSequence(202403, 0));
    EXPECT_TRUE(NeedsNewSequence(202403, 202402005));
    EXPECT_FALSE(NeedsNewSequence(202403, 202403005));
}

// Shifting by one takes two steps through a block 100000000 lower, so no number lands on a
// neighbour that hasn't moved yet. Upwards, 202403004 becomes 102403004 and then 202403005. Both
// limits are exclusive, so the starting number itself stays.
TEST(RenumberSteps, MoveThroughADistantBlockByOne)
{
    const auto up = GetRenumberSteps(202403002, true);
    EXPECT_EQ(up[0], (RenumberStep{'-', 100000000, 202403002, 202404000}));
    EXPECT_EQ(up[1], (RenumberStep{'+', 100000001, 102403002, 102404000}));
    const auto down = GetRenumberSteps(202403002, false);
    EXPECT_EQ(down[0], (RenumberStep{'-', 100000001, 202403002, 202404000}));
    // The first step already took the extra one, so the lower limit drops by one as well.
    // 202403003 is now 102403002, which a limit of 102403002 would leave behind in the distant
    // block.
    EXPECT_EQ(down[1], (RenumberStep{'+', 100000000, 102403001, 102404000}));

    // Apply the steps to the numbers of a month and see the net move.
    for (bool direction : {true, false}) {
        // 003 is missing, as after a removal, so the downward shift closes the gap. The April
        // number must stay untouched.
        QList<int> numbers = {202403001, 202403002, 202403004, 202403005, 202404001};
        for (const RenumberStep& step : GetRenumberSteps(202403003, direction)) {
            for (int& n : numbers) {
                if (n > step.lower && n < step.bound)
                    n += step.sign == '+' ? step.offset : -step.offset;
            }
        }
        const int d = direction ? 1 : -1;
        EXPECT_EQ(numbers, (QList<int>{202403001, 202403002, 202403004 + d, 202403005 + d, 202404001}));
    }
}

TEST(RowKeys, PartsOfAKey)
{
    EXPECT_EQ(GetKeyPart(QStringLiteral("202403002,10101,x"), 0), QStringLiteral("202403002"));
    EXPECT_EQ(GetKeyPart(QStringLiteral("202403002,10101,x"), 2), QStringLiteral("x"));
    // A part that doesn't exist gives an empty string, not an error.
    EXPECT_TRUE(GetKeyPart(QStringLiteral("202403002,10101"), 2).isEmpty());
    EXPECT_TRUE(GetKeyPart(QStringLiteral("202403002"), 3).isEmpty());
}

// Only row keys numbered after `from` move, by one in the given direction. Keys without a full
// voucher number stay, a negative key moves by its magnitude, and in a parted key only the first
// part changes.
TEST(RowKeys, ShiftFollowsTheMonthAndStopsPastIt)
{
    struct Case {
        const char* key;
        bool up;
        bool parted;
        const char* shifted; // null: the key lies past the month, where the walk stops
    };
    const Case cases[] = {
        {"0", true, false, "0"},
        {"202403001", true, false, "202403001"}, // `from` itself stays
        {"-202403002", true, false, "-202403003"},
        {"202403003", true, false, "202403004"},
        {"202403", true, false, "202403"}, // a month's statistics row
        {"202404001", true, false, nullptr},
        {",x", false, true, ",x"},
        {"202403002,101", false, true, "202403001,101"},
        {"202403003,101,2", false, true, "202403002,101,2"},
    };
    for (const Case& c : cases) {
        QString key = QString::fromLatin1(c.key);
        // The key is changed in place; the return value only says whether the walk over the rows
        // goes on.
        EXPECT_EQ(ShiftRowKey(key, 202403001, c.up, c.parted), c.shifted != nullptr) << c.key;
        if (c.shifted) {
            EXPECT_EQ(key, QString::fromLatin1(c.shifted)) << c.key;
        }
    }
}
