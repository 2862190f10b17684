// The notebook's rules without a window: the reminder's lead times and day, the search, and
// the stored memos.
#include "pim/CClassTable.h"
#include "pim/MemoReminder.h"
#include "pim/MemoSearch.h"
#include "pim/MemoStore.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// A fixed clock handed to every call, so results do not depend on the day the tests run. The
// afternoon time matters: days must be counted from the date part, not from 14:30.
const CDateTime Now(2012, 5, 10, 14, 30, 0);

// The memo's day is given as days from Now. The preselected value is an index into the offered
// list, not a number of days, and is -1 when nothing is offered.
struct ChoiceCase
{
    const char* label;
    int daysAhead;
    QList<int> offered;
    int preselected;
};

class PromptDateChoicesTest : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(PromptDateChoicesTest, OffersTheLeadTimesThatKeepTheReminderInTheFuture)
{
    const ChoiceCase& c = GetParam();
    const MemoReminder::Choices choices = MemoReminder::PromptDateChoices(Now.DatePart().AddDays(c.daysAhead), Now);
    EXPECT_EQ(choices.days, c.offered);
    EXPECT_EQ(choices.preselected, c.preselected);
}

// A lead time is offered while it does not exceed the days left, so a reminder falling on today
// still counts: 90 is offered at 90 days, and 12 days stop at 10 because 15 is too long. Index 2
// preselects three days; shorter lists preselect their last entry, such as index 1, two days, for
// a memo in two days.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromptDateChoicesTest,
    ::testing::Values(ChoiceCase{"Today", 0, {}, -1}, ChoiceCase{"Yesterday", -1, {}, -1},
                      ChoiceCase{"Tomorrow", 1, {1}, 0}, ChoiceCase{"InTwoDays", 2, {1, 2}, 1},
                      ChoiceCase{"InTwelveDays", 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2},
                      ChoiceCase{"InNinetyDays", 90, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 60, 90}, 2},
                      ChoiceCase{"InAHundredDays", 100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 60, 90}, 2}),
    [](const auto& info) { return std::string(info.param.label); });

// The memo falls on 20 May, so a lead of 3 gives 17 May and a lead of 10 gives 10 May, which is
// today and still valid. An invalid date stands for no reminder: for a lead of 0, and for a memo
// dated today or earlier whatever the lead.
TEST(MemoReminderTest, TheReminderDayIsTheMemosDayLessTheLeadTimeAndNoneForTodayOrNo)
{
    const CDateTime inTenDays = Now.DatePart().AddDays(10);
    EXPECT_EQ(MemoReminder::RemindDate(inTenDays, Now, 3), CDateTime(2012, 5, 17));
    EXPECT_EQ(MemoReminder::RemindDate(inTenDays, Now, 10), CDateTime(2012, 5, 10));
    EXPECT_FALSE(MemoReminder::RemindDate(inTenDays, Now, 0).IsValid()); // "否"
    EXPECT_FALSE(MemoReminder::RemindDate(Now.DatePart(), Now, 3).IsValid());
    EXPECT_FALSE(MemoReminder::RemindDate(Now.DatePart().AddDays(-4), Now, 1).IsValid());
    EXPECT_TRUE(MemoReminder::AsksForReminder(Now.DatePart().AddDays(1), Now));
    EXPECT_FALSE(MemoReminder::AsksForReminder(Now.DatePart(), Now));
}

// One criteria object is changed step by step, so each Build also shows that nothing from an
// earlier call lingers.
TEST(MemoSearchTest, EachTickedConditionAddsItsPartAndItsDescription)
{
    MemoSearchCriteria c;
    c.byCaption = true; // ticked but empty: nothing
    EXPECT_EQ(MemoSearch::Build(c).description, QString());
    // Without a usable condition the search is the plain list query, word for word.
    EXPECT_EQ(MemoSearch::Build(c).statement.text(), MemoStore::Query(0, 0, QString()).text());

    c.caption = QStringLiteral("体检");
    c.byClass = true;
    c.classId = 2;
    c.className = QStringLiteral("理财");
    c.byImportance = true;
    c.important = 2;
    c.byContent = true;
    c.content = QStringLiteral("5%");
    const MemoSearch search = MemoSearch::Build(c);
    EXPECT_EQ(search.description,
              QStringLiteral("标题中包含“体检”，类别为理财，重要性为非常重要，内容中包含“5%”"));
    // Only the two typed texts are bound, caption before content; category and importance stand in
    // the SQL as numbers. In the second value the outer % signs are the wildcards and the inner
    // one is escaped, so 5% matches a literal percent sign.
    EXPECT_EQ(search.statement.bindings(), (QList<QVariant>{QStringLiteral("%体检%"), QStringLiteral("%5\\%%")}));
    EXPECT_TRUE(search.statement.text().contains(QStringLiteral("A.ClassID=2")));
    EXPECT_TRUE(search.statement.text().contains(QStringLiteral("Important=2")));

    // The texts and the category number stay filled in, so a value whose box is unticked must be
    // ignored.
    c.byCaption = false;
    c.byClass = false;
    c.byContent = false;
    EXPECT_EQ(MemoSearch::Build(c).description, QStringLiteral("重要性为非常重要"));
}

class MemoStoreTest : public DatabaseTest
{
protected:
    // Builds an unsaved memo owned by the given person. Its key and reminder are left untouched,
    // so a test that needs a reminder sets it itself.
    MemoRecord memo(const char* caption, int person, int classId = 1)
    {
        MemoRecord m;
        m.caption = QString::fromUtf8(caption);
        m.content = QStringLiteral("内容");
        m.date = CDateTime(2012, 6, 1);
        m.important = 1;
        m.classId = classId;
        m.personNo = person;
        return m;
    }
    QStringList captions(const SqlStatement& query)
    {
        QStringList out;
        CDBPack rs;
        rs.Open(query);
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.GetString("Caption");
        return out;
    }
};

// Load takes the share filter as an SQL condition beside the key, so knowing a memo's number is
// not enough to read it. The cells do not include the reminder, which is why it is compared
// separately.
TEST_F(MemoStoreTest, AMemoComesBackWithItsReminderAndLosesItWhenChanged)
{
    MemoRecord m = memo("体检", 1, 3);
    m.remindDate = CDateTime(2012, 5, 29);
    ASSERT_TRUE(MemoStore::Save(&m));
    MemoRecord back;
    ASSERT_TRUE(MemoStore::Load(m.noteBookNo, QStringLiteral("(Person_No=1)"), &back));
    EXPECT_EQ(MemoStore::Cells(back), (QStringList{QStringLiteral("体检"), QStringLiteral("工作"), QStringLiteral("2012-06-01"),
                                                   QStringLiteral("重要"), QStringLiteral("内容")}));
    EXPECT_EQ(back.remindDate, CDateTime(2012, 5, 29));
    // An invalid date must be stored as NULL, which removes the earlier reminder from the row.
    back.remindDate = CDateTime::Invalid();
    ASSERT_TRUE(MemoStore::Save(&back));
    CDBPack rs;
    // There is no WHERE, so this reads the first row and relies on the test's memo being the only
    // one.
    rs.Open(QStringLiteral("SELECT RemindDate FROM NoteBook"));
    EXPECT_TRUE(rs.IsNull("RemindDate"));
    EXPECT_FALSE(MemoStore::Load(m.noteBookNo, QStringLiteral("(Person_No=2)"), &back)); // not shared
}

// Category 2 is deleted while 甲 still uses it. The list must keep 甲 with nothing after the slash,
// and 乙 in category 3 must keep its name.
TEST_F(MemoStoreTest, MemosOfADeletedCategoryStayWithAnEmptyCategory)
{
    MemoRecord a = memo("甲", 1, 2);
    MemoRecord b = memo("乙", 1, 3);
    ASSERT_TRUE(MemoStore::Save(&a));
    ASSERT_TRUE(MemoStore::Save(&b));
    ASSERT_TRUE(MemoStore::DeleteCategory(2));
    EXPECT_EQ(CClassTable(QStringLiteral("NoteBook_Class")).GetName(2), QString());
    CDBPack rs;
    rs.Open(MemoStore::Query(0, 0, QStringLiteral("(Person_No=1)")));
    QStringList rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows << MemoStore::Read(rs).caption + QLatin1Char('/') + MemoStore::Read(rs).className;
    EXPECT_EQ(rows, (QStringList{QStringLiteral("甲/"), QStringLiteral("乙/工作")}));
}

// Three owners have one memo each, so the captions returned show exactly whose rows passed the
// filter.
TEST_F(MemoStoreTest, TheShareFilterDecidesWhoseMemosAListShows)
{
    for (int person : {1, 2, 3}) {
        MemoRecord m = memo(QStringLiteral("用户%1").arg(person).toUtf8().constData(), person);
        ASSERT_TRUE(MemoStore::Save(&m));
    }
    EXPECT_EQ(captions(MemoStore::Query(0, 0, QStringLiteral("(Person_No=1 OR Person_No=3)"))),
              (QStringList{QStringLiteral("用户1"), QStringLiteral("用户3")}));
    MemoSearchCriteria c;
    c.caption = QStringLiteral("用户");
    // The filter is added to a finished search statement and must narrow it to person 2, although
    // the captions of all three memos contain 用户.
    EXPECT_EQ(captions(MemoStore::WithShareFilter(MemoSearch::Build(c).statement, QStringLiteral("(Person_No=2)"))),
              QStringList{QStringLiteral("用户2")});
}

} // namespace
