/*
 * Checks the lunar calendar table, the conversions in both directions, the solar terms and the
 * Chinese names built on them. The table is compared with reference lists read from disk, then for
 * consistency within itself, and then with published dates that do not depend on its generator.
 * The toSolar and toLunar helpers turn the output parameters into one comparable value.
 * Throughout, a negative month stands for a leap month, and the table covers lunar years 1900 to
 * 2050.
 */
#include "foundation/calendar/CalendarMath.h"
#include "foundation/calendar/LunarCalendar.h"
#include "foundation/calendar/LunarNames.h"
#include "foundation/calendar/LunarTables.h"
#include "foundation/calendar/SolarTerms.h"

#include <QDir>
#include <cctype>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
// The committed reference lists that the table generator writes beside the table.
QList<QStringList> readReference(const char* name)
{
    const QString path = QDir::cleanPath(QStringLiteral(TEST_FIXTURE_DIR "/../../../resources/calendar/")
                                         + QLatin1String(name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // ADD_FAILURE records the failure but does not stop the test; the empty list then trips
        // the row count assertion in the caller.
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QList<QStringList> rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Blank lines and lines starting with # are not data.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            rows.append(line.split(QLatin1Char('\t')));
    }
    return rows;
}

// The default 0-0-0 is not a real date and stands for "no result" in the helpers below.
struct Ymd
{
    int y = 0, m = 0, d = 0;
    bool operator==(const Ymd&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ymd& v)
{
    return out << v.y << '-' << v.m << '-' << v.d;
}

// Returns 0-0-0 when LunarToSolar refuses the date, so a refusal can be compared like any other
// result.
Ymd toSolar(int year, int month, int day)
{
    Ymd v;
    if (!LunarToSolar(year, month, day, v.y, v.m, v.d))
        return {};
    return v;
}

Ymd toLunar(int y, int m, int d)
{
    Ymd v;
    if (!SolarToLunar(y, m, d, v.y, v.m, v.d))
        return {};
    return v;
}
} // namespace

TEST(LunarCalendarTest, TableMatchesEveryReferenceMonthStart)
{
    const auto rows = readReference("lunar_month_starts.tsv");
    // The 151 years hold 1812 ordinary months, and the leap months carry the count past 1860, so a
    // list cut short fails here.
    ASSERT_GT(rows.size(), 1860);
    for (const QStringList& row : rows) {
        ASSERT_EQ(row.size(), 4);
        // The columns are year, month (negative for a leap month), ISO date of the first day, and
        // number of days.
        const int year = row[0].toInt();
        const int month = row[1].toInt();
        const QDate first = QDate::fromString(row[2], Qt::ISODate);
        const int days = row[3].toInt();
        SCOPED_TRACE(row.join(QLatin1Char(' ')).toStdString());

        EXPECT_EQ(GetLunarMonthDays(year, month), days);
        EXPECT_EQ(toSolar(year, month, 1), (Ymd{first.year(), first.month(), first.day()}));
        // A 29-day month ends 28 days after its first day. Checking both the first and the last
        // day catches a month that starts correctly but has the wrong length.
        const QDate last = first.addDays(days - 1);
        EXPECT_EQ(toLunar(last.year(), last.month(), last.day()), (Ymd{year, month, days}));
        EXPECT_EQ(toLunar(first.year(), first.month(), first.day()), (Ymd{year, month, 1}));
        if (month < 0) {
            EXPECT_EQ(GetLunarLeapMonth(year), -month);
        }
    }
}

TEST(LunarCalendarTest, EachNewYearFollowsThePreviousYearsMonths)
{
    using namespace LunarTables;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        // Records are indexed from the first year, so 2012 sits at 112.
        const LunarYearRecord& record = kLunarYears[year - kFirstYear];
        const bool leap = record.leapMonth != kNoLeapMonth;
        if (leap) {
            EXPECT_TRUE(record.leapMonth >= 1 && record.leapMonth <= 12) << year;
        }
        // One bit for each month: 12 in an ordinary year, 13 with a leap month. Anything set above
        // those would belong to no month.
        EXPECT_EQ(record.monthBits >> (leap ? 13 : 12), 0) << year;
        int length = 0;
        for (int month = 1; month <= 12; ++month)
            length += GetLunarMonthDays(year, month);
        if (leap)
            length += GetLunarMonthDays(year, -record.leapMonth);
        // Months have 29 or 30 days, so twelve of them come to about 354 and thirteen to about
        // 384.
        EXPECT_TRUE(leap ? (length >= 383 && length <= 385) : (length >= 353 && length <= 355)) << year;
        // The last year has no following record to compare with.
        if (year < kLastYear) {
            // Links the years: new year's day plus the length of the year must be the next new
            // year's day, so one wrong month length breaks the chain.
            EXPECT_EQ(record.newYearDay + length, kLunarYears[year + 1 - kFirstYear].newYearDay) << year;
        }
        // A new year falls between 21 January and 20 February.
        int y = 0, m = 0, d = 0;
        DayNumberToDate(static_cast<int>(record.newYearDay), y, m, d);
        EXPECT_EQ(y, year);
        EXPECT_TRUE(QDate(y, m, d) >= QDate(y, 1, 21) && QDate(y, m, d) <= QDate(y, 2, 20)) << year;
    }
}

TEST(LunarCalendarTest, KnownDatesAndLeapMonths)
{
    EXPECT_EQ(toLunar(2012, 1, 23), (Ymd{2012, 1, 1}));
    EXPECT_EQ(toSolar(2012, 1, 1), (Ymd{2012, 1, 23}));
    EXPECT_EQ(toLunar(1900, 1, 31), (Ymd{1900, 1, 1}));
    // The table opens on 31 January 1900, so the day before has no lunar date.
    EXPECT_EQ(toLunar(1900, 1, 30), Ymd{});

    // The leap fourth month of 2012 follows the fourth month.
    EXPECT_EQ(GetLunarLeapMonth(2012), 4);
    const Ymd leapStart = toSolar(2012, -4, 1);
    const Ymd fourthEnd = toSolar(2012, 4, GetLunarMonthDays(2012, 4));
    // Compares day numbers because the two dates may lie in different solar months.
    EXPECT_EQ(GetDayNumber(leapStart.y, leapStart.m, leapStart.d), GetDayNumber(fourthEnd.y, fourthEnd.m, fourthEnd.d) + 1);
    EXPECT_EQ(leapStart, (Ymd{2012, 5, 21}));
    EXPECT_EQ(toLunar(2012, 5, 21), (Ymd{2012, -4, 1}));

    // The leap months that published tables agree on.
    EXPECT_EQ(GetLunarLeapMonth(1917), 2);
    EXPECT_EQ(GetLunarLeapMonth(1922), 5);
    EXPECT_EQ(GetLunarLeapMonth(1987), 6);
    EXPECT_EQ(GetLunarLeapMonth(2011), 0);
    // -1 means the year is outside the table, while 0, as for 2011, means it has no leap month.
    EXPECT_EQ(GetLunarLeapMonth(2051), -1);
}

// Dates checked by hand against published calendars, independent of the table generator.
// Sources: the Hong Kong Observatory's Gregorian-Lunar Calendar Conversion Tables (公曆與農曆
// 日期對照表) of the years named; for 1906 the Qing almanac of that year (光绪三十二年时宪书),
// which Y. T. Liu's comparison of the Qing calendars with modern computation lists without a
// discrepancy; for 1978 the Purple Mountain Observatory's calendar (中秋 on 17 September).
struct PublishedMonthStart
{
    const char* what;
    Ymd solar;
    Ymd lunar;
};

class PublishedMonthStarts : public testing::TestWithParam<PublishedMonthStart>
{
};

TEST_P(PublishedMonthStarts, OpenOnThePublishedDay)
{
    const PublishedMonthStart& c = GetParam();
    EXPECT_EQ(toLunar(c.solar.y, c.solar.m, c.solar.d), c.lunar);
    EXPECT_EQ(toSolar(c.lunar.y, c.lunar.m, c.lunar.d), c.solar);
    // The day before still belongs to the previous month.
    const QDate before = QDate(c.solar.y, c.solar.m, c.solar.d).addDays(-1);
    const Ymd previous = toLunar(before.year(), before.month(), before.day());
    // Also holds for the leap eleventh month of 2033: the day before is in month 11, which differs
    // from -11.
    EXPECT_NE(previous.m, c.lunar.m);
    // A lunar month has at least 29 days, so its last day cannot be lower.
    EXPECT_GE(previous.d, 29);
}

// 1914, 1916 and 1920: new moons just after midnight UTC+8 that Beijing mean time, in which the
// calendar of 1912-1928 was reckoned, puts before midnight of the day before.
INSTANTIATE_TEST_SUITE_P(
    LunarCalendarTest, PublishedMonthStarts,
    testing::Values(PublishedMonthStart{"tenth month 1914", {1914, 11, 17}, {1914, 10, 1}},
                    PublishedMonthStart{"spring festival 1916", {1916, 2, 3}, {1916, 1, 1}},
                    PublishedMonthStart{"tenth month 1920", {1920, 11, 10}, {1920, 10, 1}},
                    PublishedMonthStart{"fourth month 1906 (Qing, not moved)", {1906, 4, 24}, {1906, 4, 1}},
                    PublishedMonthStart{"spring festival 1949", {1949, 1, 29}, {1949, 1, 1}},
                    PublishedMonthStart{"eighth month 1978", {1978, 9, 3}, {1978, 8, 1}},
                    PublishedMonthStart{"spring festival 2000", {2000, 2, 5}, {2000, 1, 1}},
                    PublishedMonthStart{"leap eleventh month 2033", {2033, 12, 22}, {2033, -11, 1}}),
    [](const testing::TestParamInfo<PublishedMonthStart>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "spring
        // festival 1916" becomes spring_festival_1916.
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

TEST(LunarCalendarTest, CorrectedDaysReachWhatUsersSee)
{
    // Spring Festival 1916 (Hong Kong Observatory table 1916): the month control's text and the
    // festival rule follow the table.
    EXPECT_EQ(GetCalendarDayText(1916, 2, 3), QStringLiteral("正月"));
    // The first day of a month shows the month's name and the following days show their own, so a
    // start that is off by one day changes both texts.
    EXPECT_EQ(GetCalendarDayText(1916, 2, 4), QStringLiteral("初二"));
    EXPECT_EQ(GetCalendarDayText(1914, 11, 17), QStringLiteral("十月"));
    EXPECT_EQ(GetCalendarDayText(1920, 11, 10), QStringLiteral("十月"));
    // The winter solstice of 1951 reaches 270° at 00:00:01 UTC+8 on 23 December (Hong Kong
    // Observatory table 1951: 冬至 23 December); the low-precision series put it a few seconds
    // before midnight.
    EXPECT_EQ(GetSolarTermDay(1951, 23), 23);
    EXPECT_EQ(GetCalendarDayText(1951, 12, 23), QStringLiteral("冬至"));
    EXPECT_NE(GetCalendarDayText(1951, 12, 22), QStringLiteral("冬至"));
}

TEST(LunarCalendarTest, RefusesWhatTheTableDoesNotHold)
{
    EXPECT_EQ(GetLunarMonthDays(1899, 1), 0);
    EXPECT_EQ(GetLunarMonthDays(2051, 1), 0);
    EXPECT_EQ(GetLunarMonthDays(2012, 0), 0);
    EXPECT_EQ(GetLunarMonthDays(2012, 13), 0);
    // A leap month is accepted only with the number the year really has, and the next line refuses
    // -4 in 2011, which has none.
    EXPECT_EQ(GetLunarMonthDays(2012, -5), 0); // 2012's leap month is -4
    EXPECT_EQ(GetLunarMonthDays(2011, -4), 0);

    struct Case
    {
        int year, month, day;
    };
    for (const Case& c : {Case{1899, 1, 1}, Case{2051, 1, 1}, Case{2012, 0, 1}, Case{2012, -13, 1},
                          Case{2012, -5, 1}, Case{2012, 1, 0}, Case{2012, 1, 31}}) {
        // Starts from 7-7-7 to show that a refused conversion leaves its output parameters alone.
        int y = 7, m = 7, d = 7;
        EXPECT_FALSE(LunarToSolar(c.year, c.month, c.day, y, m, d)) << c.year << ' ' << c.month << ' ' << c.day;
        EXPECT_EQ(std::tie(y, m, d), std::make_tuple(7, 7, 7));
    }
    // The first date lies before the table and the last after it; the others are not real dates.
    for (const Ymd& date : {Ymd{1899, 12, 31}, Ymd{2012, 2, 30}, Ymd{2012, 13, 1}, Ymd{0, 1, 1}, Ymd{2100, 1, 1}})
        EXPECT_EQ(toLunar(date.y, date.m, date.d), Ymd{}) << date;

    // Lunar 2050 ends in January 2051; the day after has no lunar date.
    int y = 0, m = 0, d = 0;
    // The lunar year runs on past the solar one, so the last day the table can convert falls in
    // solar 2051.
    ASSERT_TRUE(LunarToSolar(2050, 12, GetLunarMonthDays(2050, 12), y, m, d));
    EXPECT_EQ(y, 2051);
    EXPECT_EQ(toLunar(y, m, d), (Ymd{2050, 12, GetLunarMonthDays(2050, 12)}));
    const QDate after = QDate(y, m, d).addDays(1);
    EXPECT_EQ(toLunar(after.year(), after.month(), after.day()), Ymd{});
}

TEST(LunarCalendarTest, DayThirtyOfAShortMonthIsItsLastDay)
{
    ASSERT_EQ(GetLunarMonthDays(2012, 2), 29);
    // LunarToSolar takes day 30 of a 29-day month as day 29, so both calls give 21 March.
    // IsValidLunarDate is stricter and refuses the same date, so callers that must tell the two
    // apart have to ask it first.
    EXPECT_EQ(toSolar(2012, 2, 30), (Ymd{2012, 3, 21}));
    EXPECT_EQ(toSolar(2012, 2, 29), (Ymd{2012, 3, 21}));
    EXPECT_FALSE(IsValidLunarDate({2012, 2, 30}));
    EXPECT_TRUE(IsValidLunarDate({2012, 1, 30}));
    EXPECT_TRUE(IsValidLunarDate({2012, -4, 29}));
    EXPECT_FALSE(IsValidLunarDate({2012, -5, 1}));
}

TEST(LunarCalendarTest, DateTimeConversions)
{
    // The time of day plays no part: 18:30 on 21 May still belongs to the first day of the leap
    // month.
    const auto lunar = SolarToLunarDate(CDateTime(2012, 5, 21, 18, 30, 0));
    ASSERT_TRUE(lunar.has_value());
    EXPECT_EQ(*lunar, (LunarDate{2012, -4, 1}));
    EXPECT_TRUE(lunar->IsLeapMonth());
    // Failure shows differently in each direction: an empty optional towards lunar, an invalid
    // CDateTime towards solar.
    EXPECT_FALSE(SolarToLunarDate(CDateTime::Invalid()).has_value());
    EXPECT_FALSE(SolarToLunarDate(CDateTime(1850, 1, 1)).has_value());
    EXPECT_EQ(LunarDateToSolar({2012, -4, 1}), CDateTime(2012, 5, 21));
    EXPECT_FALSE(LunarDateToSolar({2012, -3, 1}).IsValid());
}

TEST(LunarCalendarTest, SolarTermDaysMatchTheReferenceInstants)
{
    const auto rows = readReference("solar_terms.tsv");
    // 151 years with 24 terms each give 3624 rows.
    ASSERT_EQ(rows.size(), 151 * 24);
    for (const QStringList& row : rows) {
        ASSERT_EQ(row.size(), 4);
        const int year = row[0].toInt();
        const int term = row[1].toInt();
        // The reference gives the instant to the second, but only its date is compared. A term
        // close to midnight is where a small error would move the day.
        const QDateTime instant = QDateTime::fromString(row[3], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        ASSERT_TRUE(instant.isValid()) << row[3].toStdString();
        EXPECT_EQ(GetSolarTermName(term), row[2]);
        EXPECT_EQ(instant.date().year(), year);
        // Each month holds two terms: 0 and 1 fall in January, and 23 / 2 + 1 = 12 puts the last
        // in December.
        EXPECT_EQ(instant.date().month(), term / 2 + 1);
        EXPECT_EQ(GetSolarTermDay(year, term), instant.date().day()) << year << ' ' << term;
    }
}

TEST(LunarCalendarTest, SolarTermEdges)
{
    EXPECT_EQ(GetSolarTermDay(2012, 1), 21); // 大寒 reaches 300° just after midnight
    EXPECT_EQ(GetSolarTermDay(2012, 0), 6);
    EXPECT_EQ(GetSolarTermDay(2012, 23), 21);
    // -1 cannot be a day of the month, so it marks a year or term number out of range.
    EXPECT_EQ(GetSolarTermDay(1899, 0), -1);
    EXPECT_EQ(GetSolarTermDay(2051, 0), -1);
    EXPECT_EQ(GetSolarTermDay(2012, 24), -1);
    EXPECT_EQ(GetSolarTermDay(2012, -1), -1);
    EXPECT_EQ(GetSolarTermName(0), QStringLiteral("小寒"));
    EXPECT_EQ(GetSolarTermName(23), QStringLiteral("冬至"));
    EXPECT_TRUE(GetSolarTermName(24).isEmpty());
    EXPECT_TRUE(GetSolarTermName(-1).isEmpty());
}

TEST(LunarCalendarTest, CalendarDayTexts)
{
    struct Case
    {
        int y, m, d;
        const char* text;
    };
    // A solar term or the first day of a lunar month takes the place of the plain day name: 20
    // January 2012 shows its lunar day, the 21st a term and the 23rd the month. Dates outside the
    // table and impossible dates give an empty text.
    const Case cases[] = {
        {2012, 1, 6, "小寒"},  {2012, 1, 23, "正月"}, {2012, 1, 24, "初二"},   {2012, 5, 21, "闰四月"},
        {2012, 5, 22, "初二"}, {2012, 1, 21, "大寒"}, {2012, 1, 20, "廿七"},   {2012, 12, 21, "冬至"},
        {1900, 1, 30, ""},     {2100, 6, 1, ""},      {2012, 13, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCalendarDayText(c.y, c.m, c.d), QString::fromUtf8(c.text)) << c.y << '-' << c.m << '-' << c.d;
}

TEST(LunarCalendarTest, Names)
{
    // The animals repeat every 12 years from 1900: 2012 is 112 years on, and 112 % 12 = 4 gives
    // the fifth, while 2019 gives the twelfth.
    EXPECT_EQ(GetZodiacName(1900), QStringLiteral("鼠"));
    EXPECT_EQ(GetZodiacName(2012), QStringLiteral("龙"));
    EXPECT_EQ(GetZodiacName(2019), QStringLiteral("猪"));
    EXPECT_TRUE(GetZodiacName(1899).isEmpty());

    // The 60-year cycle restarts in 1984, so 2043 is its last year and 1983 ends the cycle before.
    // For 2012 the index is 28: 28 % 10 = 8 picks the ninth stem 壬 and 28 % 12 = 4 the fifth
    // branch 辰.
    EXPECT_EQ(GetSexagenaryIndex(1984), 0);
    EXPECT_EQ(GetSexagenaryIndex(2043), 59);
    EXPECT_EQ(GetYearText(1984, 0), QStringLiteral("甲子"));
    EXPECT_EQ(GetYearText(2012, 0), QStringLiteral("壬辰"));
    EXPECT_EQ(GetYearText(1983, 0), QStringLiteral("癸亥"));
    // The second argument picks the form: 0 for the cycle name, 1 for the digits written out; 2
    // gives an empty text.
    EXPECT_EQ(GetYearText(2000, 1), QStringLiteral("二○○○年"));
    EXPECT_EQ(GetYearText(2012, 1), QStringLiteral("二○一二年"));
    EXPECT_TRUE(GetYearText(2012, 2).isEmpty());

    // The index is the day itself, with empty entries at 0 and 31 to cover the days just outside
    // the range.
    const char* days[] = {"",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                          "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                          "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十", ""};
    for (int day = 0; day <= 31; ++day)
        EXPECT_EQ(GetLunarDayName(day), QString::fromUtf8(days[day])) << day;
    EXPECT_TRUE(GetLunarDayName(-1).isEmpty());

    EXPECT_EQ(GetLunarMonthName(1), QStringLiteral("正月"));
    EXPECT_EQ(GetLunarMonthName(11), QStringLiteral("十一月"));
    EXPECT_EQ(GetLunarMonthName(12), QStringLiteral("十二月"));
    // A leap month takes the ordinary name with 闰 in front, and its number has the same limit of
    // 12, so -13 gives nothing.
    EXPECT_EQ(GetLunarMonthName(-4), QStringLiteral("闰四月"));
    EXPECT_TRUE(GetLunarMonthName(0).isEmpty());
    EXPECT_TRUE(GetLunarMonthName(13).isEmpty());
    EXPECT_TRUE(GetLunarMonthName(-13).isEmpty());
}
