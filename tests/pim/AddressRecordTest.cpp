// One person written and read back by the field list, and how the table shows each type.
#include "pim/AddressDateText.h"
#include "pim/AddressRecordStore.h"
#include "pim/AddressSchema.h"
#include "pim/AddressTable.h"
#include "pim/RecordRights.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/calendar/LunarCalendar.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// Saves persons through AddressRecordStore and loads them back, for the shipped fields and for
// user columns of the integer, decimal and date types. The fixture adds those columns and keeps
// their definitions, because their column names are generated and records are keyed by them. What
// was saved is checked twice: as values in a loaded record, and as the cell texts AddressTable
// makes from its own query. Two plain tests at the end cover the date texts and the rule for who
// may change a record, without a database.
class AddressRecordTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The clock stands still while the three columns are made, so their names cannot differ by
        // time alone. It is released when SetUp ends.
        FixedClock clock(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
        ASSERT_TRUE(schema.LoadColumnDefinitions());
        ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("年龄"), AddressField::IntType));
        ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("存款"), AddressField::DecimalType));
        ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("纪念日"), AddressField::DateType));
        // Found by caption, the one thing known beforehand, and copied so the tests can use
        // ColName without searching again.
        age = schema.Fields()[schema.FindFieldByDisplayName(QStringLiteral("年龄"))];
        money = schema.Fields()[schema.FindFieldByDisplayName(QStringLiteral("存款"))];
        day = schema.Fields()[schema.FindFieldByDisplayName(QStringLiteral("纪念日"))];
    }
    // The table's cell texts of the person, by caption.
    QMap<QString, QString> cells(int addressNo) const
    {
        CDBPack rs;
        rs.Open(AddressTable::Query(0, QString(), addressNo));
        QMap<QString, QString> out;
        for (const AddressField& f : schema.Fields()) {
            // Hidden fields, such as the flag that goes with a date, have no cell and are left out
            // of the map.
            if (f.IsShown())
                out.insert(f.DisplayName, AddressTable::CellText(f, rs));
        }
        return out;
    }
    AddressSchema schema;
    AddressField age, money, day;
};

TEST_F(AddressRecordTest, EveryTypeIsStoredAndShownBack)
{
    AddressRecord r;
    // Both kinds of quotes are in the name, so a statement that pasted the text in unescaped would
    // fail or store something else.
    r.values = {{QStringLiteral("Name"), QStringLiteral("O'Brien \"测试\"")},
                {QStringLiteral("Class"), QStringLiteral("朋友")},
                {QStringLiteral("Mobile"), QString()},
                {QStringLiteral("Birthday"), QDate(1982, 10, 1)},
                {age.ColName, qint64(-42)},
                {money.ColName, 1234.5},
                {day.ColName, QDate()}};
    // The date itself stays Gregorian; the flag says how it is shown. So 1982-10-01 loads back as
    // the same day, while its cell reads 一九八二年八月十五, the fifteenth of the eighth lunar month.
    r.solar = {{QStringLiteral("Birthday"), false}};
    ASSERT_TRUE(AddressRecordStore::Save(schema.Fields(), r, 2));
    ASSERT_GT(r.addressNo, 0);

    AddressRecord back;
    ASSERT_TRUE(AddressRecordStore::Load(schema.Fields(), r.addressNo, QStringLiteral("(Person_No=2)"), &back));
    EXPECT_EQ(back.owner, 2);
    EXPECT_EQ(back.Text(QStringLiteral("Name")), QStringLiteral("O'Brien \"测试\""));
    EXPECT_EQ(back.Text(QStringLiteral("Class")), QStringLiteral("朋友"));
    EXPECT_EQ(back.values.value(QStringLiteral("Birthday")).toDate(), QDate(1982, 10, 1));
    EXPECT_FALSE(back.IsSolar(QStringLiteral("Birthday")));
    EXPECT_EQ(back.values.value(age.ColName).toLongLong(), -42);
    EXPECT_DOUBLE_EQ(back.values.value(money.ColName).toDouble(), 1234.5);
    EXPECT_FALSE(back.values.value(day.ColName).toDate().isValid());
    EXPECT_TRUE(back.IsSolar(day.ColName)); // no date is kept as Gregorian

    const QMap<QString, QString> shown = cells(r.addressNo);
    EXPECT_EQ(shown.value(QStringLiteral("类别")), QStringLiteral("朋友"));
    EXPECT_EQ(shown.value(QStringLiteral("生日")), QStringLiteral("一九八二年八月十五"));
    EXPECT_EQ(shown.value(QStringLiteral("年龄")), QStringLiteral("-42"));
    // The table shows decimals with two places, so 1234.5 becomes 1234.50, though the loaded value
    // is unchanged.
    EXPECT_EQ(shown.value(QStringLiteral("存款")), QStringLiteral("1234.50"));
    EXPECT_EQ(shown.value(QStringLiteral("纪念日")), QString());

    // Another user's filter does not see it.
    EXPECT_FALSE(AddressRecordStore::Load(schema.Fields(), r.addressNo, QStringLiteral("(Person_No=1)"), &back));
}

TEST_F(AddressRecordTest, AnUpdateChangesOnlyThatPerson)
{
    AddressRecord a;
    a.values = {{QStringLiteral("Name"), QStringLiteral("甲")}, {QStringLiteral("Class"), QStringLiteral("家人")}};
    // Copied before a is saved, while it has no number yet. Copied afterwards, b would carry a's
    // number and overwrite that person instead of adding one.
    AddressRecord b = a;
    b.values[QStringLiteral("Name")] = QStringLiteral("乙");
    ASSERT_TRUE(AddressRecordStore::Save(schema.Fields(), a, 1));
    ASSERT_TRUE(AddressRecordStore::Save(schema.Fields(), b, 1));
    a.values[QStringLiteral("Name")] = QStringLiteral("甲二");
    a.values[QStringLiteral("Class")] = QStringLiteral("没有这个类别");
    // Save has put the new number into a, so this call updates. It passes user 2, but the record
    // must stay with owner 1.
    ASSERT_TRUE(AddressRecordStore::Save(schema.Fields(), a, 2));
    AddressRecord back;
    ASSERT_TRUE(AddressRecordStore::Load(schema.Fields(), a.addressNo, QString(), &back));
    EXPECT_EQ(back.Text(QStringLiteral("Name")), QStringLiteral("甲二"));
    EXPECT_EQ(back.owner, 1); // the owner stays
    EXPECT_EQ(back.Text(QStringLiteral("Class")), QString()); // an unknown category is stored as 0
    ASSERT_TRUE(AddressRecordStore::Load(schema.Fields(), b.addressNo, QString(), &back));
    EXPECT_EQ(back.Text(QStringLiteral("Name")), QStringLiteral("乙"));
}

TEST_F(AddressRecordTest, LunarBirthdaysThatNoPackedDateCouldHoldComeBackUnchanged)
{
    // Lunar 2/30 (a 30-day second month) and a day of a leap month.
    int year = 1900;
    // The search stops at the first year whose second month has 30 days, so the test does not
    // depend on a year written in by hand.
    while (GetLunarMonthDays(year, 2) != 30)
        ++year;
    int leapYear = 2000;
    while (GetLunarLeapMonth(leapYear) == 0)
        ++leapYear;
    const int leap = GetLunarLeapMonth(leapYear);
    for (const LunarDate lunar : {LunarDate{year, 2, 30}, LunarDate{leapYear, -leap, 10}}) {
        AddressRecord r;
        r.values = {{QStringLiteral("Name"), QStringLiteral("农历")},
                    {QStringLiteral("Birthday"), LunarDateToSolar(lunar).ToQDate()}};
        r.solar = {{QStringLiteral("Birthday"), false}};
        ASSERT_TRUE(AddressRecordStore::Save(schema.Fields(), r, 1));
        AddressRecord back;
        ASSERT_TRUE(AddressRecordStore::Load(schema.Fields(), r.addressNo, QString(), &back));
        const QDate stored = back.values.value(QStringLiteral("Birthday")).toDate();
        EXPECT_EQ(SolarToLunarDate(CDateTime::FromQDate(stored)), lunar);
        EXPECT_EQ(cells(r.addressNo).value(QStringLiteral("生日")), FormatLunarDate(lunar));
    }
}

TEST(AddressDateText, SolarAndLunarForms)
{
    EXPECT_EQ(FormatAddressDate(QDate(2012, 3, 15), true), QStringLiteral("2012-03-15"));
    // 2012-03-15 is the 23rd of the second lunar month of 2012.
    EXPECT_EQ(FormatAddressDate(QDate(2012, 3, 15), false), QStringLiteral("二○一二年二月廿三"));
    EXPECT_EQ(FormatAddressDate(QDate(), false), QString());
    EXPECT_EQ(FormatAddressDate(QDate(1800, 1, 1), false), QStringLiteral("1800-01-01")); // outside the table
    // The minus sign on the month becomes 闰 in the text, so -2 is written 闰二月.
    EXPECT_EQ(FormatLunarDate({2023, -2, 30}), QStringLiteral("二○二三年闰二月三十"));
}

TEST(RecordRights, OwnerOrShareFlagOfTwo)
{
    // With equal numbers the owner may change the record even at flag 0. For anyone else 0 and 1
    // refuse, while 2 and 3 allow.
    EXPECT_TRUE(CanModifyRecord(3, 3, 0));
    EXPECT_FALSE(CanModifyRecord(2, 3, 0));
    EXPECT_FALSE(CanModifyRecord(2, 3, 1));
    EXPECT_TRUE(CanModifyRecord(2, 3, 2));
    EXPECT_TRUE(CanModifyRecord(2, 3, 3));
}
} // namespace
