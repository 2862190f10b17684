// Going from person to person: by name, then by number among persons of one name.
#include "pim/AddressNavigator.h"

#include "foundation/db/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
const QList<PersonKey> Persons{{5, QStringLiteral("王芳")}, {2, QStringLiteral("李雷")}, {9, QStringLiteral("王芳")},
                               {4, QStringLiteral("Zoe")},  {7, QStringLiteral("李雷")}};

TEST(AddressNavigatorPick, OrdersByNameThenNumber)
{
    // Order: Zoe(4), 李雷(2), 李雷(7), 王芳(5), 王芳(9) ("Z" sorts before CJK by code unit).
    const struct
    {
        int mode;
        int current; // 0: none
        int expected;
    } cases[] = {
        {AddressNavigator::First, 0, 4},     {AddressNavigator::Last, 0, 9},
        {AddressNavigator::Next, 2, 7},      {AddressNavigator::Previous, 7, 2},
        {AddressNavigator::Next, 7, 5},      {AddressNavigator::Previous, 9, 5},
        {AddressNavigator::Previous, 4, 0},  {AddressNavigator::Next, 9, 0},
        {AddressNavigator::Next, 0, 4}, // the current person is gone: the first
    };
    for (const auto& c : cases) {
        const PersonKey* current = nullptr;
        for (const PersonKey& p : Persons) {
            if (p.addressNo == c.current)
                current = &p;
        }
        EXPECT_EQ(AddressNavigator::Pick(Persons, c.mode, current), c.expected) << c.mode << " from " << c.current;
    }
    EXPECT_EQ(AddressNavigator::Pick({}, AddressNavigator::First, nullptr), 0);
}

class AddressNavigatorTest : public DatabaseTest
{
};

TEST_F(AddressNavigatorTest, ReadsThePersonsTheShareFilterLetsThrough)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Address (Address_No, Person_No, Name) VALUES "
                                          "(1, 1, '甲'), (2, 2, '乙'), (3, 1, '甲'), (4, 3, '丙')")));
    const QString filter = QStringLiteral("(Person_No=1 OR Person_No=2)");
    // 丙 (not shared) would come first; then 乙 2, 甲 1, 甲 3.
    EXPECT_EQ(AddressNavigator::FindNeighbour(AddressNavigator::First, 0, filter), 2);
    EXPECT_EQ(AddressNavigator::FindNeighbour(AddressNavigator::Previous, 1, filter), 2);
    EXPECT_EQ(AddressNavigator::FindNeighbour(AddressNavigator::Next, 1, filter), 3);
    EXPECT_EQ(AddressNavigator::FindNeighbour(AddressNavigator::Next, 3, filter), 0);
    EXPECT_EQ(AddressNavigator::FindNeighbour(AddressNavigator::Last, 0, filter), 3);
    EXPECT_EQ(AddressNavigator::FindNeighbour(AddressNavigator::Previous, 77, filter), 2); // gone: the first
    EXPECT_EQ(AddressNavigator::FindNeighbour(AddressNavigator::First, 0, QString()), 4);
}
} // namespace
