// Writing events with their next reminder, the due check of memos and events, the snooze
// choices and the answers of the reminder pop-up, on the test database.
#include "pim/DueReminders.h"
#include "pim/EventStore.h"

#include "foundation/calendar/LunarCalendar.h"
#include "foundation/db/DBPack.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
const CDateTime Now(2026, 12, 17, 10, 0, 0);

EventRecord event(int y, int m, int d, int week = 0, bool time = false, int ahead = 0, bool solar = true)
{
    EventRecord e;
    e.IsSolar = solar;
    e.YYear = y;
    e.MMonth = m;
    e.DDay = d;
    e.Week = week;
    e.HaveTime = time;
    e.AheadOf = ahead;
    e.PromptTime = CDateTime(2026, 12, 1, 20, 0, 0);
    e.Content = QStringLiteral("提醒");
    return e;
}

class EventRemindersTest : public DatabaseTest
{
protected:
    struct Stored
    {
        CDateTime remind;
        CDateTime occurrence;
        bool remindNull;
        bool occurrenceNull;
    };
    Stored stored(int eventNo) const
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT RemindTime, EventOccur FROM Event WHERE Event_No = %d"), {SqlArg::Int(eventNo)});
        return {rs.GetDate("RemindTime"), rs.GetDate("EventOccur"), rs.IsNull("RemindTime"), rs.IsNull("EventOccur")};
    }
    int insert(const EventRecord& e, const CDateTime& when = Now, int user = 1)
    {
        int no = 0;
        EXPECT_TRUE(EventStore::Insert(e, user, when, &no));
        return no;
    }
    void addMemo(int number, const QString& caption, const CDateTime& date, const CDateTime& remind, int user = 1)
    {
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO NoteBook (NoteBook_No, Caption, NB_Date, Person_No, RemindDate) "
                                              "VALUES (%d, %s, %s, %d, %s)"),
                               {SqlArg::Int(number), SqlArg::Text(caption), SqlArg::Date(date), SqlArg::Int(user),
                                SqlArg::Date(remind)}));
    }
    void addEventRow(int number, const QString& text, const CDateTime& remind, const CDateTime& occur, bool time = false)
    {
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Event (Event_No, Person_No, Content, YYear, MMonth, DDay, HaveTime, "
                                              "PromptTime, AheadOf, IsSolar, RemindTime, EventOccur) "
                                              "VALUES (%d, 1, %s, 0, 0, 0, %d, %s, 0, 1, %s, %s)"),
                               {SqlArg::Int(number), SqlArg::Text(EventStore::StoredContent(text)), SqlArg::Flag(time),
                                SqlArg::DateTime(occur), SqlArg::DateTime(remind), SqlArg::DateTime(occur)}));
    }
};

TEST_F(EventRemindersTest, WritesTheNextReminderOfTheRuleFromNow)
{
    // A single event in the past has no reminder left.
    const Stored past = stored(insert(event(2026, 12, 16)));
    EXPECT_TRUE(past.remindNull);
    EXPECT_TRUE(past.occurrenceNull);
    // Every day without a time: today at 00:00, due at once.
    const Stored daily = stored(insert(event(0, 0, 0, 0, false, 432000)));
    EXPECT_EQ(daily.remind, CDateTime(2026, 12, 17));
    EXPECT_EQ(daily.occurrence, CDateTime(2026, 12, 17));
    // Every year on 3 January at 20:00, two days ahead.
    const Stored yearly = stored(insert(event(0, 1, 3, 0, true, 172800)));
    EXPECT_EQ(yearly.occurrence, CDateTime(2027, 1, 3, 20, 0, 0));
    EXPECT_EQ(yearly.remind, CDateTime(2027, 1, 1, 20, 0, 0));
    // A lunar rule is stored as Gregorian moments: 正月初一 of lunar 2027.
    const Stored lunar = stored(insert(event(0, 1, 1, 0, false, 0, false)));
    EXPECT_EQ(lunar.occurrence, LunarDateToSolar({2027, 1, 1}));
}

TEST_F(EventRemindersTest, KeepsEveryCharacterOfTheTextAndStoresItReversed)
{
    EventRecord e = event(0, 0, 0, 1);
    e.Content = QStringLiteral("他说\"明天'见'\" 😀；100%_\\");
    const int no = insert(e);
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT Content FROM Event WHERE Event_No = %d"), {SqlArg::Int(no)});
    EXPECT_EQ(rs.GetString("Content"), QStringLiteral("\\_%001；😀 \"'见'天明\"说他"));
    EventRecord loaded;
    int owner = 0;
    ASSERT_TRUE(EventStore::Load(no, QStringLiteral("(Person_No=1)"), &loaded, &owner));
    EXPECT_EQ(loaded.Content, e.Content);
    EXPECT_EQ(loaded.Week, 1);
    EXPECT_EQ(owner, 1);
    EXPECT_FALSE(EventStore::Load(no, QStringLiteral("(Person_No=2)"), &loaded, &owner));
    // A change rewrites the rule and the reminder.
    e.Week = 0;
    e.YYear = 2020;
    e.MMonth = 1;
    e.DDay = 1;
    ASSERT_TRUE(EventStore::Update(e, no, Now));
    EXPECT_TRUE(stored(no).remindNull);
}

TEST(EventSnoozeChoices, FollowTheTimeLeftToTheOccurrence)
{
    auto values = [](const QList<SnoozeChoice>& choices) {
        QList<qint64> out;
        for (const SnoozeChoice& c : choices)
            out << c.value;
        return out;
    };
    // A memo dated 12.5 days ahead, and one in the past.
    const QList<SnoozeChoice> memo = DueReminders::MemoSnoozeChoices(Now.AddSeconds(12 * 86400 + 43200), Now);
    EXPECT_EQ(values(memo), (QList<qint64>{1, 2, 3, 5, 10}));
    EXPECT_EQ(memo[0].text, QStringLiteral("过1天再提醒"));
    EXPECT_EQ(values(DueReminders::MemoSnoozeChoices(CDateTime(2026, 12, 1), Now)), (QList<qint64>{1, 2, 3, 5}));
    // An event with a time of day 3 hours ahead: minutes up to 2 hours, then 1 day.
    const QList<SnoozeChoice> soon = DueReminders::EventSnoozeChoices(true, Now.AddSeconds(3 * 3600), Now);
    EXPECT_EQ(values(soon), (QList<qint64>{300, 600, 900, 1800, 3600, 7200, 86400}));
    EXPECT_EQ(soon[3].text, QStringLiteral("过30分钟再提醒"));
    EXPECT_EQ(soon[5].text, QStringLiteral("过2小时再提醒"));
    // Already past: the minute choices up to an hour only.
    EXPECT_EQ(values(DueReminders::EventSnoozeChoices(true, Now.AddSeconds(-7200), Now)),
              (QList<qint64>{300, 600, 900, 1800, 3600}));
    // Without a time of day at least 1, 2, 3 and 5 days.
    EXPECT_EQ(values(DueReminders::EventSnoozeChoices(false, Now.DatePart(), Now)),
              (QList<qint64>{86400, 172800, 259200, 432000}));
    EXPECT_EQ(values(DueReminders::EventSnoozeChoices(false, Now.AddDays(11), Now)),
              (QList<qint64>{86400, 172800, 259200, 432000, 864000}));
}

TEST_F(EventRemindersTest, AMemoAndAnEventDueTogetherShowMemoFirstAndKeepTheirKinds)
{
    EXPECT_FALSE(DueReminders::IsAnythingDue(1, Now));
    // A memo and an event with the same number 10000, both due; one of another user.
    addEventRow(10000, QStringLiteral("交电费"), Now.AddSeconds(-60), Now.AddDays(2));
    addMemo(10000, QStringLiteral("买牛奶"), Now.AddDays(3).DatePart(), Now.DatePart());
    addMemo(7, QStringLiteral("别人的"), Now.AddDays(3).DatePart(), Now.DatePart(), 2);
    EXPECT_TRUE(DueReminders::IsAnythingDue(1, Now));
    const QList<DueRow> rows = DueReminders::Load(1, Now);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].kind, DueRow::Memo);
    EXPECT_EQ(rows[0].number, 10000);
    EXPECT_EQ(rows[0].text, QStringLiteral("买牛奶"));
    EXPECT_EQ(rows[0].timeText, QStringLiteral("2026-12-20"));
    EXPECT_EQ(rows[1].kind, DueRow::Event);
    EXPECT_EQ(rows[1].text, QStringLiteral("交电费"));
    EXPECT_EQ(rows[1].timeText, QStringLiteral("2026-12-19"));

    // Stopping the memo leaves the event alone, and the memo is not due again.
    ASSERT_TRUE(DueReminders::Answer(rows[0], 0, Now));
    const QList<DueRow> left = DueReminders::Load(1, Now);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].kind, DueRow::Event);
    // Snoozing the event 2 days (without a time: from today 00:00) ends the due rows.
    ASSERT_TRUE(DueReminders::Answer(left[0], 172800, Now));
    EXPECT_EQ(stored(10000).remind, CDateTime(2026, 12, 19));
    EXPECT_EQ(stored(10000).occurrence, Now.AddDays(2));
    EXPECT_FALSE(DueReminders::IsAnythingDue(1, Now));
    // A memo snoozed 3 days comes back on that day.
    addMemo(8, QStringLiteral("还书"), Now.AddDays(10).DatePart(), Now.DatePart());
    ASSERT_TRUE(DueReminders::AnswerMemo(8, 3, Now));
    EXPECT_FALSE(DueReminders::IsAnythingDue(1, Now.AddDays(1)));
    EXPECT_TRUE(DueReminders::IsAnythingDue(1, CDateTime(2026, 12, 20)));
}

TEST_F(EventRemindersTest, StoppingMovesToTheNextOccurrenceOrEndsTheReminders)
{
    // Every year on 5 January, 5 days ahead, written on its reminder day and stopped there:
    // next year's occurrence less the lead time.
    const CDateTime reminderDay(2026, 12, 31, 9, 0, 0);
    const int yearly = insert(event(0, 1, 5, 0, false, 432000), reminderDay);
    EXPECT_EQ(stored(yearly).occurrence, CDateTime(2027, 1, 5));
    EXPECT_EQ(stored(yearly).remind, CDateTime(2026, 12, 31));
    ASSERT_TRUE(DueReminders::AnswerEvent(yearly, stored(yearly).occurrence, 0, reminderDay));
    EXPECT_EQ(stored(yearly).occurrence, CDateTime(2028, 1, 5));
    EXPECT_EQ(stored(yearly).remind, CDateTime(2027, 12, 31));
    // A single event has nothing after its day.
    const int single = insert(event(2026, 12, 20, 0, true, 86400));
    ASSERT_TRUE(DueReminders::AnswerEvent(single, stored(single).occurrence, 0, Now));
    EXPECT_TRUE(stored(single).remindNull);
    EXPECT_TRUE(stored(single).occurrenceNull);
}

TEST_F(EventRemindersTest, ALunarYearlyEventInsideALeapMonthIsNeitherDueNorShifted)
{
    // 四月初十 every lunar year, 5 days ahead. Lunar 2020 has a leap fourth month, and
    // 2020-06-01 is 闰四月初十: the namesake day that must not count.
    const CDateTime fourthTenth = LunarDateToSolar({2020, 4, 10});
    const CDateTime leapTenth = LunarDateToSolar({2020, -4, 10});
    ASSERT_EQ(SolarToLunarDate(leapTenth)->month, -4);
    const int no = insert(event(0, 4, 10, 0, false, 432000, false), fourthTenth.AddDays(-10));
    EXPECT_EQ(stored(no).occurrence, fourthTenth);
    ASSERT_TRUE(DueReminders::AnswerEvent(no, stored(no).occurrence, 0, fourthTenth));
    const CDateTime nextYear = LunarDateToSolar({2021, 4, 10});
    EXPECT_EQ(stored(no).occurrence, nextYear);
    EXPECT_EQ(stored(no).remind, nextYear.AddDays(-5));
    EXPECT_FALSE(DueReminders::IsAnythingDue(1, leapTenth.AddSeconds(12 * 3600)));
    // A snooze inside the leap month counts real days.
    ASSERT_TRUE(DueReminders::AnswerEvent(no, stored(no).occurrence, 86400, leapTenth.AddSeconds(3600)));
    EXPECT_EQ(stored(no).remind, leapTenth.AddDays(1));
    EXPECT_TRUE(DueReminders::IsAnythingDue(1, leapTenth.AddDays(1)));
}

TEST_F(EventRemindersTest, ADailyEventMissedForThirtyDaysShowsOnceAndOneStopBringsItUpToDate)
{
    const CDateTime monthAgo = Now.AddDays(-30);
    const int no = insert(event(0, 0, 0, 0, true, 300), monthAgo.DatePart()); // every day at 20:00
    EXPECT_EQ(stored(no).occurrence, monthAgo.DatePart().AddSeconds(20 * 3600));
    ASSERT_EQ(DueReminders::Load(1, Now).size(), 1);
    ASSERT_TRUE(DueReminders::AnswerEvent(no, stored(no).occurrence, 0, Now));
    EXPECT_EQ(stored(no).occurrence, CDateTime(2026, 12, 17, 20, 0, 0));
    EXPECT_EQ(stored(no).remind, CDateTime(2026, 12, 17, 19, 55, 0));
    EXPECT_FALSE(DueReminders::IsAnythingDue(1, Now.AddSeconds(60)));
    // Stopped inside its lead time, it moves on to tomorrow rather than finding today again,
    // and is reminded its lead time ahead there too.
    ASSERT_TRUE(DueReminders::AnswerEvent(no, stored(no).occurrence, 0, CDateTime(2026, 12, 17, 19, 56, 0)));
    EXPECT_EQ(stored(no).occurrence, CDateTime(2026, 12, 18, 20, 0, 0));
    EXPECT_EQ(stored(no).remind, CDateTime(2026, 12, 18, 19, 55, 0));
}

TEST_F(EventRemindersTest, AnEventDeletedWhileItsRowIsShownIsAnsweredQuietly)
{
    addEventRow(5, QStringLiteral("已删除"), Now.AddSeconds(-60), Now);
    const QList<DueRow> rows = DueReminders::Load(1, Now);
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Event")));
    EXPECT_TRUE(DueReminders::ChoicesFor(rows[0], Now).isEmpty());
    EXPECT_TRUE(DueReminders::Answer(rows[0], 86400, Now));
}
} // namespace
