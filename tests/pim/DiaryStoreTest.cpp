// The diary's rules without a window: the page order of the navigation, the weathers'
// most-recently-used places, the search, moving and merging pages, and the print title.
#include "pim/DiaryNavigator.h"
#include "pim/DiaryPrintText.h"
#include "pim/DiaryPropertyChange.h"
#include "pim/DiarySearch.h"
#include "pim/DiaryStore.h"
#include "pim/DiaryWeathers.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "support/FaultyVfs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
using Action = DiaryPropertyChange::Action;

// Goes to the navigation and the search as the visibility condition. It admits both users who own
// pages here, so all eight pages inserted in SetUp are visible, while OwnPages narrows the same
// argument to one user.
const QString Shared = QStringLiteral("(Person_No=1 OR Person_No=2)");

// The tests start from eight pages, with key 8 left out. Pages 1 and 9 share day and category but
// belong to different users, so navigation has a tie to step over and FindOwn has two owners to
// tell apart.
class DiaryStoreTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the insert below needs the database it opens.
        DatabaseTest::SetUp();
        // Categories 1 生活, 2 工作, 3 心情. Texts stored reversed: "cba" reads "abc".
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Diary (Log_No, Log_Date, ClassID, WeatherID, Person_No, Log_Text) VALUES "
            "(1, '2024-03-01', 1, 1, 1, '一页'), (2, '2024-03-01', 2, 2, 1, '二页'), "
            "(3, '2024-03-02', 1, 1, 1, 'ybax'), (4, '2024-03-02', 3, 3, 1, 'BA'), "
            "(5, '2024-03-03', 2, 1, 1, '五页'), (6, '2024-03-01', 3, 1, 2, '六页'), "
            "(7, '2024-03-02', 2, 4, 2, 'AB'), (9, '2024-03-01', 1, 1, 2, '九页')")));
    }
    // Gives the key of the neighbouring page, -1 when there is none in that direction, and -100
    // when the starting page itself is missing, so that a bad start cannot pass for an end. The
    // second query gets the day and category of the start but not its key, so pages sharing both
    // form one position.
    static int step(int how, const QString& visibility, int logNo)
    {
        const std::optional<DiaryPage> from = DiaryStore::ReadFirst(
            DiaryNavigator::Build(DiaryNavigator::ByKey, QString(), CDateTime(), 0, logNo));
        if (!from)
            return -100;
        const std::optional<DiaryPage> to =
            DiaryStore::ReadFirst(DiaryNavigator::Build(how, visibility, from->date, from->classId));
        return to ? to->logNo : -1;
    }
    static QString storedText(int logNo)
    {
        const std::optional<DiaryPage> page =
            DiaryStore::ReadFirst(DiaryNavigator::Build(DiaryNavigator::ByKey, QString(), CDateTime(), 0, logNo));
        return page ? page->text : QStringLiteral("<none>");
    }
    static int count()
    {
        // COUNT yields one row even for an empty table, so the value is read without an end check.
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Diary"));
        return int(rs.GetLong("N"));
    }
};

TEST_F(DiaryStoreTest, PagesAreOrderedByDayThenCategoryAndTheEndsGoNoFurther)
{
    // The optional is dereferenced unchecked, so the condition passed in must admit at least one
    // page. An empty date and category 0 fill the arguments that an end of the order does not
    // depend on.
    auto first = [](const QString& v) {
        return DiaryStore::ReadFirst(DiaryNavigator::Build(DiaryNavigator::First, v, CDateTime(), 0))->logNo;
    };
    auto last = [](const QString& v) {
        return DiaryStore::ReadFirst(DiaryNavigator::Build(DiaryNavigator::Last, v, CDateTime(), 0))->logNo;
    };
    EXPECT_EQ(first(Shared), 1);
    // Page 5 is last although key 9 is larger, because the day decides first and 2024-03-03 is the
    // latest one.
    EXPECT_EQ(last(Shared), 5);

    // Forward over the visible pages; 9 shares day and category with 1 and is stepped over.
    QList<int> forward{1};
    // Both failure values of step are negative, so the loop ends at the last page and also if a
    // page cannot be read back.
    for (int next = step(DiaryNavigator::Next, Shared, 1); next > 0; next = step(DiaryNavigator::Next, Shared, next))
        forward.append(next);
    // On 2024-03-01 the categories 1, 2, 3 give pages 1, 2, 6, on 2024-03-02 they give 3, 7, 4,
    // and 2024-03-03 holds just 5.
    EXPECT_EQ(forward, (QList<int>{1, 2, 6, 3, 7, 4, 5}));
    // Backwards the nearest of an earlier category of the day is the one with the larger key.
    EXPECT_EQ(step(DiaryNavigator::Previous, Shared, 2), 9);
    EXPECT_EQ(step(DiaryNavigator::Previous, Shared, 1), -1);
    EXPECT_EQ(step(DiaryNavigator::Next, Shared, 5), -1);

    // The own pages only.
    const QString own = DiaryNavigator::OwnPages(1);
    // Page 6 follows page 2 in the shared order but belongs to user 2, so user 1 goes straight on
    // to 3.
    EXPECT_EQ(step(DiaryNavigator::Next, own, 2), 3);
    EXPECT_EQ(step(DiaryNavigator::Previous, own, 3), 2);
    EXPECT_EQ(last(DiaryNavigator::OwnPages(2)), 7);
}

TEST_F(DiaryStoreTest, DayAndCategoryFindsTheOldestOwnPage)
{
    EXPECT_EQ(DiaryStore::FindOwn(1, CDateTime(2024, 3, 1), 1)->logNo, 1);
    EXPECT_EQ(DiaryStore::FindOwn(2, CDateTime(2024, 3, 1), 1)->logNo, 9);
    // Page 6 has this day and category but belongs to user 2, so user 1 gets an empty optional.
    EXPECT_FALSE(DiaryStore::FindOwn(1, CDateTime(2024, 3, 1), 3));
    EXPECT_EQ(storedText(3), QStringLiteral("xaby"));
}

TEST_F(DiaryStoreTest, ChosenWeatherBecomesFirstAndThoseBeforeItMoveBack)
{
    // 晴 1, 多云 2, 阴 3, 小雨 4, 大雨 5, 雷阵雨 6, 雪 7, 雾 8.
    auto places = [] {
        QStringList out;
        // Name and place are joined, as in "晴1", so that one list comparison checks both the order
        // Load returns and the LastUsed numbers.
        for (const WeatherEntry& e : DiaryWeathers::Load())
            out.append(QStringLiteral("%1%2").arg(e.Weather).arg(e.LastUsed));
        return out;
    };
    const QStringList before = places();
    ASSERT_EQ(before.size(), 8);
    ASSERT_TRUE(DiaryWeathers::MarkUsed(DiaryWeathers::Load().first()));
    EXPECT_EQ(places(), before); // place 1 stays where it is

    // Index 4 is 大雨 at place 5. It takes place 1, the former places 1 to 4 become 2 to 5, and
    // places 6 to 8 are left alone.
    ASSERT_TRUE(DiaryWeathers::MarkUsed(DiaryWeathers::Load().at(4)));
    EXPECT_EQ(places(), (QStringList{"大雨1", "晴2", "多云3", "阴4", "小雨5", "雷阵雨6", "雪7", "雾8"}));

    // Adding counts as using: the new weather takes place 1 and the other eight move back by one,
    // so 雾 goes from 8 to 9.
    const WeatherEntry added = DiaryWeathers::Add(QStringLiteral("霾"));
    ASSERT_GT(added.WeatherID, 8);
    EXPECT_EQ(places().first(), QStringLiteral("霾1"));
    EXPECT_EQ(places().last(), QStringLiteral("雾9"));
}

TEST_F(DiaryStoreTest, SearchTextMatchesExactlyInTheStoredForm)
{
    // Rows from the query still have to pass Matches, which is given the raw stored text. Without
    // byText it gets an empty search text, which lets every row through.
    auto found = [](const DiarySearchConditions& c, const QString& visibility = Shared) {
        QList<int> keys;
        CDBPack rs;
        rs.Open(DiarySearch::Build(c, visibility, {{2, QStringLiteral("工作")}, {3, QStringLiteral("心情")}}));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (DiarySearch::Matches(rs.GetString("Log_Text"), c.byText ? c.text : QString()))
                keys.append(int(rs.GetLong("Log_No")));
        }
        return keys;
    };
    DiarySearchConditions c;
    c.text = QStringLiteral("ab"); // "xaby" has it; "AB" and "ab" only reversed or in capitals
    EXPECT_EQ(found(c), QList<int>{3});
    // As an SQL wildcard the percent sign would match every page. It has to count as a plain
    // character, which none of the texts contains.
    c.text = QStringLiteral("%");
    EXPECT_TRUE(found(c).isEmpty());

    DiarySearchConditions none;
    none.byText = false;
    EXPECT_EQ(found(none).size(), 8);
    EXPECT_EQ(found(none, DiaryNavigator::OwnPages(2)).size(), 3);

    DiarySearchConditions more;
    more.byText = false;
    more.byDate = true;
    more.date = CDateTime(2024, 3, 2);
    more.byCategory = true;
    more.categoryName = QStringLiteral("工作");
    // The date leaves pages 3, 4 and 7, and the category leaves 7. That page belongs to user 2, so
    // adding user 1 as the author below empties the result.
    EXPECT_EQ(found(more), QList<int>{7});
    more.byAuthor = true;
    more.authorNo = 1;
    more.authorName = QStringLiteral("张明");
    EXPECT_TRUE(found(more).isEmpty());
    EXPECT_EQ(DiarySearch::Describe(more),
              QStringLiteral("日期等于“2024-03-02”，类别为“工作”，作者是“张明”"));
    c.text = QStringLiteral("ab");
    EXPECT_EQ(DiarySearch::Describe(c), QStringLiteral("日记中包含“ab”"));
}

// One row of the decision table. A logNo of -1 means a page not yet written, a target of -1 means
// that the chosen day and category are free, and operation is 0 to append, 1 to replace and -1
// when there was nothing to choose.
struct DecisionCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int logNo;
    int target;
    int operation;
    Action action;
};

class DiaryDecisionTest : public ::testing::TestWithParam<DecisionCase>
{
};

TEST_P(DiaryDecisionTest, TargetDecidesTheAction)
{
    const DecisionCase& c = GetParam();
    EXPECT_EQ(DiaryPropertyChange::Decide(c.logNo, c.target, c.operation), c.action);
}

// The target is compared before the operation counts: with page 5, target 5 changes the weather
// alone, while target 7 leaves the choice to the operation. Moving and first writing share one
// action, as the row with -1 for both keys shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiaryDecisionTest,
    ::testing::Values(DecisionCase{"FreeTargetMoves", 5, -1, -1, Action::Move},
                      DecisionCase{"ItselfChangesOnlyTheWeather", 5, 5, -1, Action::WeatherOnly},
                      DecisionCase{"OtherPageAppend", 5, 7, 0, Action::Append},
                      DecisionCase{"OtherPageReplace", 5, 7, 1, Action::Replace},
                      DecisionCase{"NewPageOnFreeDayIsWritten", -1, -1, -1, Action::Move},
                      DecisionCase{"NewPageOnTakenDayReplaces", -1, 7, 1, Action::Replace}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

TEST_F(DiaryStoreTest, MergeSeparatorIsTheFixedLine)
{
    // The kept text comes first, then a blank line, 56 hyphens, the note in brackets, another
    // blank line and the added text. Operation 1 drops all of it but the second text.
    const QString expected = QStringLiteral("上") + QStringLiteral("\r\n\r\n") + QString(56, QLatin1Char('-'))
                             + QStringLiteral("\r\n（以下的日记是由其他类别，通过更改属性功能转移到这里的）\r\n\r\n下");
    EXPECT_EQ(DiaryPropertyChange::MergedText(QStringLiteral("上"), QStringLiteral("下"), 0), expected);
    EXPECT_EQ(DiaryPropertyChange::MergedText(QStringLiteral("上"), QStringLiteral("下"), 1), QStringLiteral("下"));
}

TEST_F(DiaryStoreTest, MoveKeepsTheKeyAndMergeKeepsTheTarget)
{
    // A free day and category: page 5 moves with its key.
    DiaryPropertyChange::Result r =
        DiaryPropertyChange::Apply(1, 5, QStringLiteral("五页"), CDateTime(2024, 3, 9), 3, 6, -1);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.action, Action::Move);
    std::optional<DiaryPage> moved = DiaryStore::FindOwn(1, CDateTime(2024, 3, 9), 3);
    ASSERT_TRUE(moved);
    // Day, category and weather have changed, but the key has not, so whatever refers to page 5 by
    // key still finds it.
    EXPECT_EQ(moved->logNo, 5);
    EXPECT_EQ(moved->weatherId, 6);

    // Only the weather: the page stays where it is.
    r = DiaryPropertyChange::Apply(1, 5, QStringLiteral("五页"), CDateTime(2024, 3, 9), 3, 2, -1);
    EXPECT_EQ(r.action, Action::WeatherOnly);
    EXPECT_EQ(DiaryStore::FindOwn(1, CDateTime(2024, 3, 9), 3)->weatherId, 2);

    // Append 5 to 1: 1 keeps its key, day, category and weather; 5 is gone.
    r = DiaryPropertyChange::Apply(1, 5, QStringLiteral("五页"), CDateTime(2024, 3, 1), 1, 4, 0);
    ASSERT_TRUE(r.ok);
    // The result names the surviving page, not the one passed in, so a caller can go on with a key
    // that exists.
    EXPECT_EQ(r.logNo, 1);
    const DiaryPage target = *DiaryStore::FindOwn(1, CDateTime(2024, 3, 1), 1);
    EXPECT_EQ(target.logNo, 1);
    EXPECT_EQ(target.weatherId, 1);
    // Page 1 was inserted as '一页', so its reading form 页一 is the upper half of the merged text.
    EXPECT_EQ(target.text, DiaryPropertyChange::MergedText(QStringLiteral("页一"), QStringLiteral("五页"), 0));
    EXPECT_EQ(storedText(5), QStringLiteral("<none>"));

    // Replace 2 into 1: no trace of the old text, the weather chosen.
    r = DiaryPropertyChange::Apply(1, 2, QStringLiteral("新"), CDateTime(2024, 3, 1), 1, 7, 1);
    ASSERT_TRUE(r.ok);
    const DiaryPage replaced = *DiaryStore::FindOwn(1, CDateTime(2024, 3, 1), 1);
    EXPECT_EQ(replaced.text, QStringLiteral("新"));
    EXPECT_EQ(replaced.weatherId, 7);
    // Eight pages less the merged 5 and 2 leave six. Neither the move nor the weather change
    // altered the number.
    EXPECT_EQ(count(), 6);

    // A new page on a free day is written for the user.
    r = DiaryPropertyChange::Apply(1, -1, QStringLiteral("今天"), CDateTime(2024, 4, 1), 2, 1, -1);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(DiaryStore::FindOwn(1, CDateTime(2024, 4, 1), 2)->logNo, r.logNo);
}

TEST_F(DiaryStoreTest, FailedMergeLosesNeitherText)
{
    // The file system is picked when a database is opened, so the connection has to be closed and
    // opened again before writes can be made to fail.
    CloseDatabase();
    SetDatabaseVfsForTesting(FaultyVfs::name());
    ASSERT_TRUE(OpenDatabase(0));
    // The fault moves one write later in each round, which interrupts the merge at every point in
    // turn. The first round that finishes without reaching the fault ends the loop.
    for (int n = 1;; ++n) {
        FaultyVfs::failFrom(n);
        const DiaryPropertyChange::Result r =
            DiaryPropertyChange::Apply(1, 5, QStringLiteral("五页"), CDateTime(2024, 3, 1), 1, 4, 0);
        // Must be read before the reset, which also has to come before the database is used again.
        const bool failed = FaultyVfs::hasFailed();
        FaultyVfs::reset();
        if (!failed) {
            EXPECT_TRUE(r.ok);
            break;
        }
        EXPECT_FALSE(r.ok) << "write " << n;
        // Reopening drops whatever the connection held in memory, so the two texts are read as the
        // file has them after recovery. Both must be whole, since the next round merges them
        // again.
        CloseDatabase();
        ASSERT_TRUE(OpenDatabase(0));
        EXPECT_EQ(storedText(1), QStringLiteral("页一")) << "write " << n;
        EXPECT_EQ(storedText(5), QStringLiteral("页五")) << "write " << n;
        // Bounds the loop in case the fault is hit in every round.
        ASSERT_LT(n, 50);
    }
    // Gives the databases opened later the ordinary file system again.
    SetDatabaseVfsForTesting({});
}

TEST(DiaryPrintTextTest, TitleNamesTheWeekday)
{
    EXPECT_EQ(DiaryPrintText::Title(CDateTime(2012, 5, 20)), QStringLiteral("2012年05月20日（星期日）"));
    EXPECT_EQ(DiaryPrintText::Title(CDateTime(2012, 5, 17)), QStringLiteral("2012年05月17日（星期四）"));
    // An invalid date has no weekday and gives an empty name instead of one of the seven.
    EXPECT_EQ(DiaryPrintText::WeekdayName(CDateTime::Invalid()), QString());
    EXPECT_EQ(DiaryPrintText::SubHeader(QStringLiteral("张明"), QStringLiteral("生活")),
              QStringLiteral("作者：张明    类别：生活"));
}
} // namespace
