// The calendar's festivals, birthdays and anniversaries: the year's list from the festival
// table and the address book, the texts of a day, the rule texts and the dialog's model.
#include "pim/CCKCalFesta.h"
#include "pim/FestaInputModel.h"
#include "pim/FestivalRow.h"

#include "foundation/db/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

FestivalRow festival(const char* name, int type, bool solar, int year, int month, int day, int week = 0)
{
    return {-1, QString::fromUtf8(name), type, solar, year, month, day, week};
}

struct RuleCase
{
    const char* name;
    FestivalRow row;
    const char* text;
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class FestivalRuleText : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(FestivalRuleText, ReadsLikeTheList)
{
    EXPECT_EQ(::FestivalRuleText(GetParam().row), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FestivalRuleText,
    ::testing::Values(RuleCase{"SolarWithYear", festival("a", 1, true, 2012, 5, 20), "2012年5月20日"},
                      RuleCase{"SecondSunday", festival("a", 0, true, 0, 5, 0, 27), "5月第2个星期日"},
                      RuleCase{"LastThursday", festival("a", 0, true, 0, 11, 0, 64), "11月最后一个星期四"},
                      RuleCase{"LunarWithYear", festival("a", 1, false, 2012, 1, 1), "二○一二年正月初一"},
                      RuleCase{"LunarFestival", festival("a", 0, false, 0, 8, 15), "八月十五"}),
    [](const auto& info) { return std::string(info.param.name); });

class FestivalCalendarTest : public DatabaseTest
{
protected:
    // Without the festivals a new database comes with.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Festa")));
    }
    void addRow(const FestivalRow& row) { ASSERT_GT(FestivalTable::Insert(row), 0); }
    void addPerson(int personNo, const char* name, const char* birthday, bool solar)
    {
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Address (Person_No, Name, Birthday, IsSolar) "
                                              "VALUES (%d, %s, '%1', %d)")
                                   .arg(QString::fromLatin1(birthday)),
                               {SqlArg::Int(personNo), SqlArg::Text(QString::fromUtf8(name)), SqlArg::Flag(solar)}));
    }
    QString text(int year, int month, int day, unsigned kinds = CCKCalFesta::AllKinds)
    {
        festa.LoadPersonalDates(year, true, QString());
        return festa.GetFestivalText(year, month, day, kinds);
    }
    CCKCalFesta festa;
};

TEST_F(FestivalCalendarTest, AgesAndYearsCountFromTheReferenceYear)
{
    addRow(festival("小明", 1, true, 1980, 5, 20));
    addPerson(1, "张三", "1980-05-20", true);
    addRow(festival("结婚", 2, true, 2010, 5, 20));
    addRow(festival("劳动节", 0, true, 0, 5, 1));
    addRow(festival("未来", 1, true, 2020, 5, 20)); // born after the shown year
    // The table's rows first, then the address book.
    EXPECT_EQ(text(2012, 5, 20), QStringLiteral("小明(32岁)，结婚(2周年)，张三的生日(32岁)"));
    EXPECT_EQ(festa.GetFestivalText(2012, 5, 20, FestaKindContactBirthday), QStringLiteral("张三的生日(32岁)"));
    EXPECT_EQ(festa.GetFestivalText(2012, 5, 1, CCKCalFesta::AllKinds), QStringLiteral("劳动节"));
    EXPECT_TRUE(festa.GetFestivalText(2012, 5, 2, CCKCalFesta::AllKinds).isEmpty());
    // In the year of birth: the name without an age.
    festa.LoadPersonalDates(1980, true, QString());
    EXPECT_EQ(festa.GetFestivalText(1980, 5, 20, CCKCalFesta::AllKinds), QStringLiteral("小明，张三的生日"));
}

TEST_F(FestivalCalendarTest, RulesLandOnTheirDaysOfTheYear)
{
    addRow(festival("最后星期四", 0, true, 0, 11, 0, 64));
    addRow(festival("感恩节", 0, true, 0, 11, 0, 44));
    addRow(festival("最后星期二", 0, true, 0, 11, 0, 62));
    addRow(festival("母亲节", 0, true, 0, 5, 0, 27));
    addRow(festival("中秋节", 0, false, 0, 8, 15));
    EXPECT_EQ(text(2012, 11, 22), QStringLiteral("感恩节")); // November 2012 has five Thursdays
    EXPECT_EQ(festa.GetFestivalText(2012, 11, 29, CCKCalFesta::AllKinds), QStringLiteral("最后星期四"));
    EXPECT_EQ(festa.GetFestivalText(2012, 11, 27, CCKCalFesta::AllKinds), QStringLiteral("最后星期二"));
    EXPECT_EQ(festa.GetFestivalText(2012, 5, 13, CCKCalFesta::AllKinds), QStringLiteral("母亲节"));
    EXPECT_EQ(festa.GetFestivalText(2012, 9, 30, CCKCalFesta::AllKinds), QStringLiteral("中秋节"));
}

TEST_F(FestivalCalendarTest, LunarBirthdaysFollowTheLunarCalendar)
{
    // Born on lunar 1990-11-25 (kept as 1991-01-10): in 2000 on 1 January, from the lunar
    // year before, and again on 20 December, each with the age of its lunar year.
    addPerson(1, "甲", "1991-01-10", false);
    // Born in the leap fourth month of 2020 (lunar leap 4/1): 2021 has no leap fourth month.
    addPerson(1, "乙", "2020-05-23", false);
    // Born on lunar 2012-04-30: the fourth month of 2013 has 29 days.
    addPerson(1, "丙", "2012-05-20", false);
    EXPECT_EQ(text(2000, 1, 1), QStringLiteral("甲的生日(9岁)"));
    EXPECT_EQ(festa.GetFestivalText(2000, 12, 20, CCKCalFesta::AllKinds), QStringLiteral("甲的生日(10岁)"));
    EXPECT_EQ(text(2021, 5, 12), QStringLiteral("乙的生日(1岁)"));
    EXPECT_EQ(text(2013, 6, 7), QStringLiteral("丙的生日(1岁)"));
    EXPECT_EQ(text(2020, 5, 23), QStringLiteral("乙的生日"));
}

TEST_F(FestivalCalendarTest, TheShareFilterHidesOtherUsersPersonsAndLoadsOnlyOnYearChange)
{
    addPerson(1, "甲", "1980-03-01", true);
    addPerson(2, "乙", "1980-03-01", true);
    festa.LoadPersonalDates(2012, false, QStringLiteral("(Person_No=1)"));
    EXPECT_EQ(festa.GetFestivalText(2012, 3, 1, CCKCalFesta::AllKinds), QStringLiteral("甲的生日(32岁)"));
    addRow(festival("新", 0, true, 0, 3, 1));
    festa.LoadPersonalDates(2012, true, QStringLiteral("(Person_No=1)"));
    EXPECT_EQ(festa.Days().size(), 1u); // the same year: not read again
    festa.LoadPersonalDates(2012, false, QString());
    EXPECT_EQ(festa.GetFestivalText(2012, 3, 1, CCKCalFesta::AllKinds), QStringLiteral("新，甲的生日(32岁)，乙的生日(32岁)"));
}

TEST_F(FestivalCalendarTest, TableRoundTripAndNameChecks)
{
    FestivalRow row = festival("春节", 0, false, 0, 1, 1);
    row.id = FestivalTable::Insert(row);
    ASSERT_GT(row.id, 0);
    FestivalRow read;
    ASSERT_TRUE(FestivalTable::Load(row.id, &read));
    EXPECT_EQ(read, row);
    row.name = QStringLiteral("新');DROP TABLE Festa"); // at the name's limit
    ASSERT_TRUE(FestivalTable::Update(row));
    EXPECT_EQ(FestivalTable::LoadAll(), QList<FestivalRow>{row});

    FestaInputModel model;
    const auto taken = [](const QString& name, int except) { return FestivalTable::NameTaken(name, except); };
    EXPECT_EQ(model.Check(-1, taken), 659);
    model.name = row.name;
    EXPECT_EQ(model.Check(-1, taken), 660);     // a new row may not take it
    EXPECT_EQ(model.Check(row.id, taken), 0);   // the row keeps its own name
    const int other = FestivalTable::Insert(festival("元旦", 0, true, 0, 1, 1));
    EXPECT_EQ(model.Check(other, taken), 660);  // another row may not take it
    ASSERT_TRUE(FestivalTable::Delete(row.id));
    EXPECT_FALSE(FestivalTable::Load(row.id, &read));
    EXPECT_EQ(model.Check(-1, taken), 0);
}

TEST(FestaInputModel, EnablingFollowsTypeCalendarAndFixedDay)
{
    FestaInputModel model; // a Gregorian birthday
    EXPECT_TRUE(model.YearEnabled());
    EXPECT_FALSE(model.FixedDayEnabled());
    model.type = 0;
    EXPECT_FALSE(model.YearEnabled());
    EXPECT_TRUE(model.FixedDayEnabled());
    model.fixedDay = false;
    EXPECT_TRUE(model.RuleListsEnabled());
    EXPECT_FALSE(model.DayListEnabled());
    model.SetCalendar(1); // lunar: weekday rules are Gregorian only
    EXPECT_TRUE(model.fixedDay);
    EXPECT_FALSE(model.FixedDayEnabled());
}

TEST(FestaInputModel, DayListsFollowMonthCalendarAndYear)
{
    const struct
    {
        int type, calendar, year, monthIndex, days;
    } cases[] = {
        {1, 0, 2011, 1, 28}, {1, 0, 2012, 1, 29}, {1, 0, 0, 1, 29},
        {0, 0, 2011, 1, 29}, // a festival has no year
        {1, 0, 2011, 3, 30}, {1, 0, 2011, 11, 31},
        {1, 1, 2013, 3, 29}, {1, 1, 2014, 3, 30}, {1, 1, 0, 3, 30},
    };
    for (const auto& c : cases) {
        FestaInputModel model;
        model.type = c.type;
        model.calendar = c.calendar;
        model.year = c.year;
        model.monthIndex = c.monthIndex;
        EXPECT_EQ(model.DayEntries().size(), c.days) << c.type << " " << c.calendar << " " << c.year << " " << c.monthIndex;
    }
    FestaInputModel model;
    model.year = 2011;
    EXPECT_EQ(model.MonthEntries().first(), QStringLiteral("1月"));
    EXPECT_EQ(model.monthIndex, 0); // none chosen: the first
    model.monthIndex = 1;
    model.dayIndex = 30;
    EXPECT_EQ(model.DayEntries().last(), QStringLiteral("28日"));
    EXPECT_EQ(model.dayIndex, 27); // kept within the list
    model.SetCalendar(1);
    EXPECT_EQ(model.MonthEntries().at(1), QStringLiteral("二月"));
    EXPECT_EQ(model.DayEntries().first(), QStringLiteral("初一"));
}

TEST(FestaInputModel, RowsRoundTrip)
{
    for (const FestivalRow& row : {festival("母亲节", 0, true, 0, 5, 0, 27), festival("生日", 1, false, 1990, 11, 25),
                                   festival("最后", 0, true, 0, 11, 0, 64)}) {
        FestaInputModel model;
        model.SetRow(row);
        EXPECT_EQ(model.Row(), row) << row.name.toStdString();
    }
}

} // namespace
