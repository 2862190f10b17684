/*
 * Checks how a festival rule becomes a date in one solar year, and how a list of such dates
 * becomes the text for one day. The rule tests use a list that knows only its year; the text test
 * adds finished dates and reads them back. Both share one number form: month * 100 + day, plus
 * year * 10000 when the festival has a reference year, and 0 for no date.
 */
#include "foundation/calendar/CalFesta.h"
#include "foundation/calendar/LunarCalendar.h"

#include <gtest/gtest.h>

namespace {
// A festival list of one year that the test fills by hand.
class TestFesta : public CCalFesta
{
public:
    explicit TestFesta(int year) { m_nYear = year; }
    void add(int type, int date, const char* name) { m_days.push_back({type, date, QString::fromUtf8(name)}); }
    // Starts second at -1 so that the 0 expected afterwards shows the call wrote it: a solar rule
    // has no second date in a year.
    int solar(int reference, int month, int day, int weekdayRule = 0) const
    {
        int second = -1;
        const int date = GetFestivalDate(true, reference, month, day, weekdayRule, second);
        EXPECT_EQ(second, 0);
        return date;
    }
};
} // namespace

TEST(CalFestaTest, ConstructedEmpty)
{
    const CCalFesta festa;
    EXPECT_FALSE(festa.HasFestival(2012, 1, 1));
    EXPECT_TRUE(festa.GetFestivalText(2012, 1, 1, 0xFFFF).isEmpty());
}

TEST(CalFestaTest, SolarRules)
{
    const TestFesta y2012(2012);
    const TestFesta y2013(2013);
    struct Case
    {
        const TestFesta& festa;
        // A weekdayRule is week * 10 + weekday, Monday 1 to Sunday 7, with week 6 for the last
        // one. 27 in May 2012, whose first Sunday is the 6th, gives the 13th. Week 5 does not fall
        // back to week 4.
        int reference, month, day, weekdayRule, expected;
        const char* what;
    };
    const Case cases[] = {
        {y2012, 0, 10, 1, 0, 1001, "a fixed day"},
        {y2012, 0, 4, 31, 0, 430, "the 31st of a 30-day month"},
        {y2012, 1980, 2, 29, 0, 19800229, "a leap-day birthday in a leap year"},
        {y2013, 1980, 2, 29, 0, 19800228, "a leap-day birthday in a common year"},
        {y2012, 0, 5, 0, 27, 513, "the second Sunday of May"},
        {y2012, 0, 5, 0, 61, 528, "the last Monday of May"},
        {y2012, 0, 2, 0, 51, 0, "no fifth Monday in February"},
        {y2012, 0, 4, 0, 62, 424, "the last Tuesday of April"},
        {y2012, 0, 11, 0, 44, 1122, "the fourth Thursday of November"},
        {y2012, 0, 13, 1, 0, 0, "month 13"},
        {y2012, 0, 5, 0, 28, 0, "weekday 8"},
        {y2012, 0, 5, 0, 71, 0, "the seventh Monday"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.festa.solar(c.reference, c.month, c.day, c.weekdayRule), c.expected) << c.what;
}

// The reference year moves with the date: 12/8 of lunar 1980 falls in January 1981, so the result
// starts with 1981. When two dates land in the year, the one of the lunar year with the same
// number is returned and the other goes to second.
TEST(CalFestaTest, LunarRules)
{
    // Lunar 12/8 of 2011 falls on 2012-01-01 and that of 2012 on 2013-01-19.
    int y = 0, m = 0, d = 0;
    ASSERT_TRUE(LunarToSolar(2011, 12, 8, y, m, d));
    ASSERT_EQ(QDate(y, m, d), QDate(2012, 1, 1));
    const TestFesta festa(2012);
    int second = -1;
    EXPECT_EQ(festa.GetFestivalDate(false, 0, 1, 1, 0, second), 123);
    EXPECT_EQ(second, 0);
    // Only the earlier year's 12th month lands in 2012.
    EXPECT_EQ(festa.GetFestivalDate(false, 1980, 12, 8, 0, second), 19810101);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(festa.GetFestivalDate(false, 0, 12, 8, 0, second), 101);

    // In 2022 lunar 12/8 falls twice: 2022-01-10 (of lunar 2021) and 2022-12-30.
    const TestFesta twice(2022);
    EXPECT_EQ(twice.GetFestivalDate(false, 1980, 12, 8, 0, second), 19801230);
    EXPECT_EQ(second, 19810110);
    // A festival without a reference year keeps none on the second date too.
    EXPECT_EQ(twice.GetFestivalDate(false, 0, 12, 8, 0, second), 1230);
    EXPECT_EQ(second, 110);

    // Day 30 of a 29-day month falls on its last day; a leap month the year lacks falls on the
    // regular month of that number.
    EXPECT_EQ(festa.GetFestivalDate(false, 0, 2, 30, 0, second), 321);
    EXPECT_EQ(festa.GetFestivalDate(false, 0, -4, 1, 0, second), 521);
    EXPECT_EQ(festa.GetFestivalDate(false, 0, -5, 1, 0, second), festa.GetFestivalDate(false, 0, 5, 1, 0, second));
    // The equality above would also hold if both calls found nothing and gave 0.
    EXPECT_NE(festa.GetFestivalDate(false, 0, 5, 1, 0, second), 0);
    EXPECT_EQ(TestFesta(2100).GetFestivalDate(false, 0, 1, 1, 0, second), 0);
    // Spring Festival 1916 on 3 February (Hong Kong Observatory conversion table, 1916).
    EXPECT_EQ(TestFesta(1916).GetFestivalDate(false, 0, 1, 1, 0, second), 203);
    EXPECT_EQ(second, 0);
}

TEST(CalFestaTest, FestivalTexts)
{
    TestFesta festa(2012);
    festa.add(FestaTypeFestival, 1001, "国庆节");
    festa.add(FestaTypeContactBirthday, 19801001, "张三生日");
    festa.add(FestaTypeAnniversary, 20021001, "结婚纪念日");
    festa.add(FestaTypeBirthday, 1001, "无年份生日");
    festa.add(FestaTypeBirthday, 20201001, "未来生日");
    festa.add(FestaTypeFestival, 1002, "重阳节");

    EXPECT_TRUE(festa.HasFestival(1999, 10, 1));
    EXPECT_FALSE(festa.HasFestival(2012, 10, 3));
    // The mask 0x131 lets all four kinds added here through. The number shown is the asked year
    // minus the stored one, 2012 - 1980 = 32. An entry without a year shows none, and one from a
    // later year, such as 2020, is left out.
    EXPECT_EQ(festa.GetFestivalText(2012, 10, 1, 0x131),
              QStringLiteral("国庆节，张三生日(32岁)，结婚纪念日(10周年)，无年份生日"));
    EXPECT_EQ(festa.GetFestivalText(2012, 10, 1, FestaKindContactBirthday), QStringLiteral("张三生日(32岁)"));
    EXPECT_EQ(festa.GetFestivalText(2012, 10, 1, FestaKindFestival | FestaKindBirthday),
              QStringLiteral("国庆节，无年份生日"));
    EXPECT_EQ(festa.GetFestivalText(1979, 10, 1, FestaKindContactBirthday), QString());
    // In the starting year itself the count is 0 and the brackets are dropped.
    EXPECT_EQ(festa.GetFestivalText(1980, 10, 1, FestaKindContactBirthday), QStringLiteral("张三生日"));
    EXPECT_EQ(festa.GetFestivalText(2012, 10, 2, 0x131), QStringLiteral("重阳节"));
    EXPECT_TRUE(festa.GetFestivalText(2012, 10, 3, 0x131).isEmpty());
}
