/*
 * Checks how the rule boxes turn chosen positions into a plan's rule, and how plans are stored,
 * listed and switched on in a book database. The box tests need no database: they build entry
 * lists and pass their values on to RuleOf and KeptDayPosition. The store tests write through
 * PlanStore and read back with the plan readers or plain SQL. Saving, editing and deleting also go
 * through ExpectAllOrNothing, which is handed a snapshot of both plan tables to compare.
 */
#include "BookDatabase.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/PlanRuleBoxes.h"
#include "bookkeeping/PlanStore.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "support/AllOrNothing.h"

#include <gtest/gtest.h>

namespace {

using namespace PlanRuleBoxes;

TEST(PlanRuleBoxes, DayCounts)
{
    EXPECT_EQ(DayCount(0, 2), 29);    // February of every year
    EXPECT_EQ(DayCount(2013, 2), 28);
    EXPECT_EQ(DayCount(2012, 2), 29);
    EXPECT_EQ(DayCount(0, 4), 30);
    EXPECT_EQ(DayCount(2013, 12), 31);
    EXPECT_EQ(DayCount(2013, 0), 31); // every month
    const QList<RuleEntry> february = DayEntries(DayCount(2013, 2));
    // The list holds one entry for every day, then the days of the month, then seven weekdays. A
    // day's position therefore equals its number, and Monday follows the last day: position 29 in
    // a month of 28 days.
    ASSERT_EQ(february.size(), 1 + 28 + 7);
    EXPECT_EQ(february[28].text, QStringLiteral("28日"));
    EXPECT_EQ(february[29].text, QStringLiteral("每星期一"));
    EXPECT_EQ(february.last().text, QStringLiteral("每星期日"));
}

TEST(PlanRuleBoxes, PositionsGiveTheRule)
{
    const QList<RuleEntry> years = YearEntries(2026, 0);
    EXPECT_EQ(years.first().text, QStringLiteral("每年"));
    // Position 0 is every year and the years rise from 2004 at position 1, so position 10 is 2004
    // + 9 = 2013.
    EXPECT_EQ(years[10].value, 2013);
    EXPECT_EQ(years.last().text, QStringLiteral("2035年"));
    const QList<RuleEntry> months = MonthEntries();
    const QList<RuleEntry> days = DayEntries(31);
    EXPECT_EQ(RuleOf(years[0].value, months[0].value, days[0].value), (PlanRule{0, 0, 0, 0}));
    EXPECT_EQ(RuleOf(years[10].value, months[3].value, days[15].value), (PlanRule{2013, 3, 15, 0}));
    // With 31 days listed, Monday stands at 31 + 1 = 32. Its value goes into the week field and
    // leaves the day at 0.
    EXPECT_EQ(RuleOf(0, 0, days[32].value), (PlanRule{0, 0, 0, 1}));  // 每星期一
    EXPECT_EQ(RuleOf(0, 0, days.last().value), (PlanRule{0, 0, 0, 7}));
    // DayValueOf packs a day or a weekday into the single value a day entry carries, and
    // PositionOf finds the entry again from it.
    EXPECT_EQ(days[PositionOf(days, DayValueOf(0, 3))].text, QStringLiteral("每星期三"));
}

TEST(PlanRuleBoxes, StoredYearOutsideTheBoxIsListed)
{
    // The second argument is the plan's stored year, 0 for none. 1999 lies before the range and
    // goes in right after the every-year entry, which moves 2004 from position 1 to 2. 2040 lies
    // after it and goes last, while 2010 is listed already and adds nothing.
    const QList<RuleEntry> early = YearEntries(2026, 1999);
    EXPECT_EQ(early[1], (RuleEntry{QStringLiteral("1999年"), 1999}));
    EXPECT_EQ(early[2].value, 2004);
    const QList<RuleEntry> late = YearEntries(2026, 2040);
    EXPECT_EQ(late.last(), (RuleEntry{QStringLiteral("2040年"), 2040}));
    EXPECT_EQ(YearEntries(2026, 2010).size(), YearEntries(2026, 0).size());
}

TEST(PlanRuleBoxes, DayBoxKeepsItsChoiceWhenRefilled)
{
    const QList<RuleEntry> february = DayEntries(28);
    // The first argument is the value chosen before the refill. Day 30 falls back to the last day,
    // 28. A weekday is kept by value, since its position shifts with the month's length. With -1
    // there is no earlier choice and the third argument decides, cut to the month as well: 31
    // becomes 28.
    EXPECT_EQ(february[KeptDayPosition(30, february, 5)].text, QStringLiteral("28日"));
    EXPECT_EQ(february[KeptDayPosition(15, february, 5)].text, QStringLiteral("15日"));
    EXPECT_EQ(february[KeptDayPosition(DayValueOf(0, 2), february, 5)].text, QStringLiteral("每星期二"));
    EXPECT_EQ(february[KeptDayPosition(0, february, 5)].text, QStringLiteral("每日"));
    EXPECT_EQ(february[KeptDayPosition(-1, february, 5)].text, QStringLiteral("5日"));
    EXPECT_EQ(february[KeptDayPosition(-1, february, 31)].text, QStringLiteral("28日"));
}

class PlanStoreTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        // The base opens the book first, because the items are added to its database.
        BookDatabaseTest::SetUp();
        types = addItemOfEveryType();
    }
    EntryValues entry(int inputType, const char* item1, const char* item2, double amount1, double amount2 = 0,
                      const char* item3 = "")
    {
        EntryValues values;
        values.inputType = inputType;
        // The quote and the semicolons would break a statement put together from raw text, so
        // reading this content back unchanged shows that it was stored as plain data.
        values.content = QStringLiteral("计划'; DROP TABLE Item; --");
        const char* items[3] = {item1, item2, item3};
        for (int i = 0; i < 3; ++i) {
            values.itemNo[i] = QString::fromLatin1(items[i]);
            // A number missing from the map gets type 0, because operator[] adds a zero entry for
            // it.
            values.itemType[i] = types[values.itemNo[i]];
        }
        values.amount1 = amount1;
        values.amount2 = amount2;
        return values;
    }
    ChargeupPlan rule(int inputType, int day, int way = 0)
    {
        ChargeupPlan plan;
        plan.Input_Type = inputType;
        plan.DDay = day;
        plan.Chargeup_Type = way;
        return plan;
    }
    // Both tables as one string, so two states can be compared at once. The prefixes P and L keep
    // plan rows and line rows apart, and ORDER BY makes the result independent of storage order.
    // IFNULL is needed because joining a NULL with || would turn the whole row into NULL.
    QString snapshot()
    {
        QStringList rows;
        CDBPack rs;
        rs.Open(QStringLiteral(
            "SELECT 'P' || PlanID || '/' || YYear || MMonth || DDay || Week || Chargeup_Type || State || Input_Type || "
            "'/' || IFNULL(Last_Chargeup, '') AS R FROM Chargeup_Plan UNION ALL SELECT 'L' || PlanID || '/' || Line_No "
            "|| Item_No || '/' || Cash || IsDebit || Content FROM Detail_Plan ORDER BY 1"));
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.append(rs.GetString("R"));
        return rows.join(QLatin1Char(' '));
    }
    void expectAllOrNothing(const std::function<bool()>& operation)
    {
        ExpectAllOrNothing(operation, [this] { return snapshot(); }, [this] { messages.clear(); });
    }
    QString lastChargeup(int planId)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Last_Chargeup FROM Chargeup_Plan WHERE PlanID = %d"), {SqlArg::Int(planId)});
        return rs.GetDate("Last_Chargeup").ToIsoDate();
    }

    // Item number to item type, filled in SetUp and read by entry().
    std::map<QString, int> types;
    const QDate today{2012, 5, 3};
};

TEST_F(PlanStoreTest, SaveEditAndDeleteAreAllOrNothing)
{
    // Another plan keeps its lines through all of it.
    exec(QStringLiteral("INSERT INTO Chargeup_Plan (PlanID, Input_Type, Person_No) VALUES (40, 2, 1);"
                        "INSERT INTO Detail_Plan VALUES (40, 0, '工资', 10, '302', 1);"
                        "INSERT INTO Detail_Plan VALUES (40, 1, '工资', 10, '10101', 0);"));
    int planId = 0;
    expectAllOrNothing([&] {
        // No PlanID is set in the rule, so this makes a new plan. A number above 0 is the sign of
        // success.
        planId = PlanStore::SavePlan(rule(EntryType::CardShopping, 5, 2), entry(11, "20101", "306", 88), 3, today);
        return planId > 0;
    });
    ChargeupPlan read;
    ASSERT_TRUE(ReadChargeupPlan(planId, &read));
    // A reused number would mix the new plan's lines with those of plan 40.
    EXPECT_NE(planId, 40);
    EXPECT_EQ(read.Input_Type, EntryType::Expense); // card shopping is stored as an expense
    EXPECT_EQ(read.Person_No, 3);
    EXPECT_EQ(read.Chargeup_Type, 2);
    EXPECT_EQ(read.Last_Chargeup, CDateTime(2012, 5, 3));
    EXPECT_EQ(read.Content, QStringLiteral("计划'; DROP TABLE Item; --"));
    EXPECT_EQ(read.item[1], QStringLiteral("306"));
    // Plan 40 has type 2 and the new one is stored as an expense, so both belong to this view.
    EXPECT_EQ(PlanStore::LoadPlanRows(AccountCommand::IncomeExpense, {}).size(), 2);

    // An edit replaces the lines (two become three) and keeps the save date.
    ChargeupPlan edited = rule(EntryType::Withdraw, 20);
    // A set PlanID turns the save into an edit that must return the same number. The person 1 and
    // the later date passed with it are not taken over: the plan stays with person 3 and 3 May.
    edited.PlanID = planId;
    expectAllOrNothing([&] {
        return PlanStore::SavePlan(edited, entry(41, "302", "301", 1000, 25, "10102"), 1, today.addDays(9))
               == planId;
    });
    ASSERT_TRUE(ReadChargeupPlan(planId, &read));
    EXPECT_EQ(read.Input_Type, 41);
    EXPECT_EQ(read.DDay, 20);
    EXPECT_EQ(read.Person_No, 3);
    EXPECT_EQ(read.Last_Chargeup, CDateTime(2012, 5, 3));
    EXPECT_DOUBLE_EQ(read.amount2, 25);
    EXPECT_EQ(read.item[2], QStringLiteral("10102"));
    EXPECT_EQ(ReadPlanLines(40).size(), 2);

    expectAllOrNothing([&] { return PlanStore::DeletePlan(planId); });
    // Both the plan row and its lines must be gone, while plan 40 still has its two lines.
    EXPECT_FALSE(ReadChargeupPlan(planId, &read));
    EXPECT_TRUE(ReadPlanLines(planId).isEmpty());
    EXPECT_EQ(ReadPlanLines(40).size(), 2);
}

TEST_F(PlanStoreTest, ListShowsTheViewsOwnTypes)
{
    const auto save = [&](int type, const EntryValues& values) {
        // A fatal assertion leaves just this lambda, not the test, and needs a function that
        // returns void.
        ASSERT_GT(PlanStore::SavePlan(rule(type, 1), values, 1, today), 0);
    };
    save(2, entry(2, "302", "10101", 100));
    save(3, entry(3, "20101", "301", 20));
    save(11, entry(11, "20102", "306", 30));
    save(9, entry(9, "303", "302", 500));
    save(10, entry(10, "303", "302", 500, 650, "10103"));
    // Type 42 is expected in neither of the two views checked below.
    save(42, entry(42, "301", "302", 40));
    // Hides the fixture's map of the same name from here on. It gives the type name and the amount
    // of each row, in list order.
    const auto types = [](int view) {
        QStringList shown;
        for (const PlanListRow& row : PlanStore::LoadPlanRows(view, [](int person) { return QString::number(person); }))
            shown.append(row.texts[3] + QLatin1Char('/') + row.texts[5]);
        return shown;
    };
    EXPECT_EQ(types(AccountCommand::IncomeExpense),
              (QStringList{GetEntryTypeName(2) + "/100.00", GetEntryTypeName(3) + "/20.00",
                           GetEntryTypeName(3) + "/30.00"}));
    // The sale was saved with 500 and 650, and the list shows the first amount.
    EXPECT_EQ(types(AccountCommand::Investment),
              (QStringList{GetEntryTypeName(9) + "/500.00", GetEntryTypeName(10) + "/500.00"}));
    // The list gets person names from the function passed in, so the test needs no member data.
    const PlanListRow row = PlanStore::LoadPlanRows(AccountCommand::IncomeExpense, [](int) { return QStringLiteral("管理员"); })[0];
    EXPECT_EQ(row.texts[0], QStringLiteral("每月1日"));
    EXPECT_EQ(row.texts[1], QStringLiteral("直接记账"));
    EXPECT_EQ(row.texts[2], QStringLiteral("启用"));
    EXPECT_EQ(row.texts[6], QStringLiteral("管理员"));
}

TEST_F(PlanStoreTest, SwitchingOnStartsFromToday)
{
    const int planId = PlanStore::SavePlan(rule(3, 1), entry(3, "20101", "301", 20), 1, QDate(2012, 1, 1));
    ASSERT_TRUE(PlanStore::SetPlanState(planId, PlanState::Off, today));
    EXPECT_EQ(lastChargeup(planId), QStringLiteral("2012-01-01"));
    ASSERT_TRUE(PlanStore::SetPlanState(planId, PlanState::On, today));
    // Switching on moves the date up to today, so the time before it is not booked afterwards.
    // From 1 January this rule would owe the first of five months, January to May; from 3 May its
    // first date is 1 June.
    EXPECT_EQ(lastChargeup(planId), QStringLiteral("2012-05-03"));
    // A date ahead of today stays.
    ASSERT_TRUE(PlanStore::SetPlanState(planId, PlanState::On, QDate(2012, 4, 1)));
    // Going back to 1 April would make 1 April and 1 May due again.
    EXPECT_EQ(lastChargeup(planId), QStringLiteral("2012-05-03"));
    ChargeupPlan read;
    ASSERT_TRUE(ReadChargeupPlan(planId, &read));
    EXPECT_EQ(read.State, PlanState::On);
}

} // namespace
