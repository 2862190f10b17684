// The sample database's move into recent months, and the events' reminders computed again.
#include "UpgradeFixture.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "shell/CUpdateDB.h"
#include "shell/DatabaseUpgrade.h"
#include "shell/SampleDateShift.h"

#include <gtest/gtest.h>

namespace {

// One "number date" string for each voucher, in number order, so a single comparison shows a wrong
// number, a wrong day, or a voucher lost or added.
QStringList voucherDays()
{
    QStringList rows;
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT Voucher_No, Input_Time FROM Voucher ORDER BY Voucher_No"));
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.append(QString::number(rs.GetLong("Voucher_No")) + QLatin1Char(' ') + rs.GetDate("Input_Time").ToIsoDate());
    return rows;
}

// The query has to name its result column V. Just the first row is read, and no row gives an empty
// string.
QString value(const QString& sql)
{
    CDBPack rs;
    rs.Open(sql);
    return rs.IsEOF() ? QString() : rs.GetFieldValue("V").toString();
}

TEST(SampleDateShiftRulesTest, MonthsAndDays)
{
    // The number starts with year and month: 2008-09 to 2012-12 is 4 * 12 + 3 = 51 months.
    EXPECT_EQ(SampleDateShift::MonthsToShift(200809009, CDateTime(2012, 12, 1)), 51);
    EXPECT_EQ(SampleDateShift::MonthsToShift(200809009, CDateTime(2008, 9, 30)), 0);
    // A clock earlier than the sample's month moves nothing; dates are not shifted backwards.
    EXPECT_EQ(SampleDateShift::MonthsToShift(200809009, CDateTime(2007, 1, 1)), 0);
    // One month has passed here, yet the answer is 0: a first voucher numbered 201212009 marks a
    // sample that has already been moved.
    EXPECT_EQ(SampleDateShift::MonthsToShift(201212009, CDateTime(2013, 1, 1)), 0);
    // Year and month move while the last three digits, 009, stay.
    EXPECT_EQ(SampleDateShift::ShiftVoucherNo(200809009, 51), 201212009);
    // January 2009 plus 51 months is April 2013, which has no 31st, so the day drops to the 30th.
    // The next two cases do the same for February, with the time kept and with the 29th of a leap
    // year.
    EXPECT_EQ(SampleDateShift::ShiftDate(CDateTime(2009, 1, 31), 51), CDateTime(2013, 4, 30));
    EXPECT_EQ(SampleDateShift::ShiftDate(CDateTime(2008, 11, 30, 8, 15, 0), 3), CDateTime(2009, 2, 28, 8, 15, 0));
    EXPECT_EQ(SampleDateShift::ShiftDate(CDateTime(2011, 12, 31), 2), CDateTime(2012, 2, 29));
    // Budget periods: a month, a quarter and a year go to the period of their moved first month.
    EXPECT_EQ(SampleDateShift::ShiftBudgetNo(200809, 51), 201212);
    // 53 is the third quarter. Its first month, July 2008, moves to October 2012, which lies in
    // quarter 54.
    EXPECT_EQ(SampleDateShift::ShiftBudgetNo(200853, 51), 201254);
    // October 2008 plus 3 months is January 2009, so the fourth quarter becomes the first of the
    // next year.
    EXPECT_EQ(SampleDateShift::ShiftBudgetNo(200854, 3), 200951);
    // 61 is a whole year, counted from January: plus 51 months is April 2012, so the year becomes
    // 2012. Plus 3 is still in 2008, and the number stays.
    EXPECT_EQ(SampleDateShift::ShiftBudgetNo(200861, 51), 201261);
    EXPECT_EQ(SampleDateShift::ShiftBudgetNo(200861, 3), 200861);
}

// Gives each test a newly created sample database, cut down to vouchers 200809009 to 200809012, so
// that complete lists of vouchers can be compared.
class SampleShiftTest : public UpgradeTest
{
protected:
    void SetUp() override
    {
        UpgradeTest::SetUp();
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(1));
        ASSERT_TRUE(OpenDatabase(1));
        // These tests follow the sample's first four vouchers (opening balances on the month's
        // first day) and their own; the rest of the sample's month moves the same way.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Detail_Voucher WHERE Voucher_No > 200809012")));
        // The voucher lines went first, so no line is left without its voucher between the two
        // statements.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Voucher WHERE Voucher_No > 200809012")));
    }
};

TEST_F(SampleShiftTest, OpenedInDecember2012EverythingMoves51Months)
{
    // Dated on a 31st, so that the move has to shorten the day as well as change the month.
    addVoucher(200901031, 3, {{"50401", 12.0}, {"101", 12.0}}, QStringLiteral("2009-01-31"));
    ASSERT_TRUE(ExecuteSql(
        QStringLiteral("INSERT INTO Diary (Log_Date, Person_No, Log_Text) VALUES ('2008-10-31 21:05:00', 1, 'x')")));
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "INSERT INTO Event (Person_No, Content, YYear, MMonth, DDay) VALUES (1, 'once', 2008, 9, 25)")));

    // The second argument marks the sample database, and the date passed to Run stands in for
    // today. Current means that no version upgrade was due; the move happens all the same.
    ASSERT_EQ(DatabaseUpgrade(host, true, 5.15).Run(CDateTime(2012, 12, 15)), DatabaseUpgrade::Outcome::Current);

    EXPECT_EQ(voucherDays(), (QStringList{"201212009 2012-12-01", "201212010 2012-12-01", "201212011 2012-12-01",
                                          "201212012 2012-12-01", "201304031 2013-04-30"}));
    // Both lines followed their voucher to its new number, and the next check finds none left
    // under an old one.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) AS V FROM Detail_Voucher WHERE Voucher_No = 201304031")),
              QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) AS V FROM Detail_Voucher WHERE Voucher_No < 201212000")),
              QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT NB_Date AS V FROM NoteBook")), QStringLiteral("2012-12-28"));
    // October 2008 plus 51 months is January 2013, which has a 31st, so day and time are both
    // kept.
    EXPECT_EQ(value(QStringLiteral("SELECT Log_Date AS V FROM Diary WHERE Log_Text = 'x'")),
              QStringLiteral("2013-01-31 21:05:00"));
    // A birthday is a day of someone's life, not of the sample's: it stays.
    EXPECT_EQ(value(QStringLiteral("SELECT Birthday AS V FROM Address WHERE Name = '张建国'")),
              QStringLiteral("1955-04-18"));
    EXPECT_EQ(value(QStringLiteral("SELECT YYear || '-' || MMonth || '-' || DDay AS V FROM Event WHERE Content = 'once'")),
              QStringLiteral("2012-12-25"));
    // The INSERT gave no EventOccur, so this value was computed during the run, from the date
    // already moved.
    EXPECT_EQ(value(QStringLiteral("SELECT EventOccur AS V FROM Event WHERE Content = 'once'")),
              QStringLiteral("2012-12-25 00:00:00"));

    // The sample's budgets of 2008 move with the entries, month by month and quarter by quarter.
    EXPECT_EQ(value(QStringLiteral("SELECT MIN(Budget_No) || ' ' || MAX(Budget_No) || ' ' || COUNT(DISTINCT Budget_No) AS V "
                                   "FROM Budget WHERE Budget_Type = 2 AND Budget_No %% 100 < 20")),
              QStringLiteral("201204 201303 12"));
    // Quarters 1 to 3 of 2008 become 2 to 4 of 2012, and quarter 4, from October, becomes quarter
    // 1 of 2013. The inner query sorts, so the joined text has a fixed order.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Budget_No) AS V FROM (SELECT DISTINCT Budget_No FROM Budget "
                                   "WHERE Budget_Type = 1 AND Budget_No %% 100 > 50 ORDER BY Budget_No)")),
              QStringLiteral("201252,201253,201254,201351"));

    // The first voucher is no longer the marker: a second open changes nothing.
    const QString once = contents();
    // Three more months have passed on the clock, but the first voucher is now 201212009, so the
    // shift is 0.
    ASSERT_EQ(DatabaseUpgrade(host, true, 5.15).Run(CDateTime(2013, 3, 1)), DatabaseUpgrade::Outcome::Current);
    EXPECT_EQ(contents(), once);
}

TEST_F(SampleShiftTest, NumbersNeverMeetWhileMoving)
{
    // One month later: 200809009 takes the number 200810009 that is still in use.
    addVoucher(200810009, 3, {{"50401", 1.0}, {"101", 1.0}}, QStringLiteral("2008-10-03"));
    ASSERT_EQ(DatabaseUpgrade(host, true, 5.15).Run(CDateTime(2008, 10, 20)), DatabaseUpgrade::Outcome::Current);
    // The added voucher made way to 200811009 and the sample's first one took 200810009. Neither
    // was overwritten, and the days moved by one month as well.
    EXPECT_EQ(voucherDays(), (QStringList{"200810009 2008-10-01", "200810010 2008-10-01", "200810011 2008-10-01",
                                          "200810012 2008-10-01", "200811009 2008-11-03"}));
    // The line text shows that the lines stayed with their own voucher and were not mixed up while
    // both used the number 200810009.
    EXPECT_EQ(value(QStringLiteral("SELECT Content AS V FROM Detail_Voucher WHERE Voucher_No = 200811009 AND Line_No = 0")),
              QStringLiteral("摘要"));
}

TEST_F(SampleShiftTest, UserDatabaseAndNewerDatabaseAreNotMoved)
{
    // A full copy of the contents, so that a change in any compared table would show.
    const QString before = contents();
    // The same rows opened as the user database.
    ASSERT_EQ(DatabaseUpgrade(host, false, 5.15).Run(CDateTime(2012, 12, 15)), DatabaseUpgrade::Outcome::Current);
    EXPECT_EQ(contents(), before);
    // 520 stands for version 5.20, above the program's 5.15. The result is Newer, and the rows
    // stay untouched although the database is opened as the sample.
    setVersion(520);
    const QString newer = contents();
    ASSERT_EQ(DatabaseUpgrade(host, true, 5.15).Run(CDateTime(2012, 12, 15)), DatabaseUpgrade::Outcome::Newer);
    EXPECT_EQ(contents(), newer);
}

// ---- Event reminders ----

TEST_F(UpgradeTest, EventPromptsAreComputedFromTheClock)
{
    // Without a year the event returns every year. It occurs at 08:30, the time part of
    // PromptTime, and reminds 86400 seconds, one day, ahead. On 2012-12-15 this year's 1 May is
    // over, so the next one is 2013-05-01 with its reminder on 30 April.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "INSERT INTO Event (Event_No, Person_No, Content, MMonth, DDay, HaveTime, PromptTime, AheadOf) "
        "VALUES (1, 1, 'yearly', 5, 1, 1, '1899-12-30 08:30:00', 86400)")));
    // Bound to 2001, so it has no next occurrence; its two times are preset to show that they are
    // not cleared.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "INSERT INTO Event (Event_No, Person_No, Content, YYear, MMonth, DDay, RemindTime, EventOccur) "
        "VALUES (2, 1, 'past', 2001, 3, 4, '2001-03-04 00:00:00', '2001-03-04 00:00:00')")));

    ASSERT_TRUE(CUpdateDB::RecomputeEventPrompts(CDateTime(2012, 12, 15, 9, 0, 0)));

    EXPECT_EQ(value(QStringLiteral("SELECT RemindTime || ' / ' || EventOccur AS V FROM Event WHERE Event_No = 1")),
              QStringLiteral("2013-04-30 08:30:00 / 2013-05-01 08:30:00"));
    // No occurrence after now: it keeps what it had.
    EXPECT_EQ(value(QStringLiteral("SELECT RemindTime || ' / ' || EventOccur AS V FROM Event WHERE Event_No = 2")),
              QStringLiteral("2001-03-04 00:00:00 / 2001-03-04 00:00:00"));
}

TEST_F(UpgradeTest, DefaultMemoCategoriesAreAddedOnce)
{
    // One default category is left in place, so the first call has to add the others around it and
    // the second finds nothing to add.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM NoteBook_Class WHERE Class <> '工作'")));
    ASSERT_TRUE(CUpdateDB::AddDefaultMemoCategories());
    ASSERT_TRUE(CUpdateDB::AddDefaultMemoCategories());
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT Class FROM NoteBook_Class ORDER BY ClassID")));
    QStringList names;
    for (; !rs.IsEOF(); rs.MoveNext())
        names.append(rs.GetString("Class"));
    // The total together with a count of one for each default name rules out duplicates as well as
    // strays.
    EXPECT_EQ(names.size(), CUpdateDB::DefaultMemoCategories().size());
    for (const QString& name : CUpdateDB::DefaultMemoCategories())
        EXPECT_EQ(names.count(name), 1) << name.toStdString();
}

} // namespace
