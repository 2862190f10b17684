// The event search: its statement, description and the conditions tested on each row.
#include "pim/EventSearch.h"
#include "pim/EventStore.h"

#include "foundation/db/DBPack.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// These tests run searches over four stored events and compare the texts that come back. A search
// works in two stages: the built statement narrows the rows by owner, type and lead time, then
// Matches tests text and state on each fetched row. Both the inserts and the state test use the
// fixed Now, so which events count as expired does not depend on the day of the run.
const CDateTime Now(2026, 12, 17, 10, 0, 0);

class EventSearchTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        add(1, QStringLiteral("孩子家长会"), 2026, 12, 20, 86400);   // valid, with a lead
        add(1, QStringLiteral("旧的家长会"), 2025, 3, 1, 0);        // expired, no lead
        // Year and month 0 mean the 5th of every month; from Now the next is 5 January 2027, so
        // this event does not expire.
        add(1, QStringLiteral("说\"好\"的聚会"), 0, 0, 5, 86400);    // valid
        add(2, QStringLiteral("别人的家长会"), 2026, 12, 21, 86400); // another user's
        // Content holds the stored, reversed form, so comparing with the plain text would update
        // no row and the type search would find 3 events instead of 2.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Event SET Type = 1 WHERE Content = %s"),
                               {SqlArg::Text(EventStore::StoredContent(QStringLiteral("旧的家长会")))}));
    }
    void add(int user, const QString& text, int y, int m, int d, int ahead)
    {
        EventRecord e;
        e.YYear = y;
        e.MMonth = m;
        e.DDay = d;
        e.AheadOf = ahead;
        e.Content = text;
        ASSERT_TRUE(EventStore::Insert(e, user, Now, nullptr));
    }
    QStringList found(const EventSearchInput& input) const
    {
        const EventSearch search = EventSearch::Build(input, QStringLiteral("(Person_No=1)"));
        QStringList texts;
        CDBPack rs;
        EXPECT_TRUE(rs.Open(search.statement));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const EventRecord e = EventStore::FromRow(rs);
            // Matches takes the raw column for the text test and the decoded record for the state.
            if (search.Matches(rs.GetString("Content"), e, Now))
                texts << e.Content;
        }
        // Sorting makes the result independent of row order, so expected lists must be in sorted
        // order too.
        texts.sort();
        return texts;
    }
};

TEST_F(EventSearchTest, EachConditionNarrowsTheVisibleEvents)
{
    EventSearchInput text;
    text.text = QStringLiteral("家长");
    EXPECT_EQ(found(text), (QStringList{QStringLiteral("孩子家长会"), QStringLiteral("旧的家长会")}));

    EventSearchInput quote;
    // The stored text is 会聚的"好"说, which contains the reversed input 的"好.
    quote.text = QStringLiteral("好\"的");
    EXPECT_EQ(found(quote), QStringList{QStringLiteral("说\"好\"的聚会")}); // reversed like the stored text

    EventSearchInput expired;
    // The text condition is on by default and must be switched off to test another one alone.
    expired.byText = false;
    expired.byState = true;
    expired.stateIndex = 1;
    EXPECT_EQ(found(expired), QStringList{QStringLiteral("旧的家长会")});

    EventSearchInput noLead;
    noLead.byText = false;
    noLead.byLead = true;
    noLead.leadIndex = 1;
    EXPECT_EQ(found(noLead), QStringList{QStringLiteral("旧的家长会")});

    EventSearchInput byType;
    byType.byText = false;
    byType.byType = true;
    byType.typeIndex = 0;
    // The two events of user 1 whose Type was not set to 1.
    EXPECT_EQ(found(byType).size(), 2);
}

TEST(EventSearch, DescribesItsConditionsInWords)
{
    EventSearchInput input;
    input.text = QStringLiteral("会");
    input.byType = true;
    input.typeIndex = 1;
    input.byLead = true;
    input.byState = true;
    input.stateIndex = 0;
    const EventSearch search = EventSearch::Build(input, QString());
    EXPECT_EQ(search.description, QStringLiteral("提示文字包含“会”，提醒方式为开机后提醒，提前提醒，状态为有效"));
    EXPECT_EQ(search.stateFilter, 1);
    // A single character reads the same reversed, so this does not test the reversal.
    EXPECT_EQ(search.storedText, QStringLiteral("会"));
    EXPECT_TRUE(search.statement.isValid());
    EXPECT_TRUE(search.statement.text().endsWith(QStringLiteral(" WHERE 1=1 AND Type=1 AND AheadOf>0")));
    // The typed text never enters the statement.
    EXPECT_FALSE(EventSearch::IsComplete(EventSearchInput{}));
}
} // namespace
