/*
 * Checks how forecast items are stored, listed and placed among the rows of a sorted list. The
 * store tests write items to a test database and read them back, once past the store with a query
 * of their own to see the raw columns. The list tests need no database: they turn items into cell
 * texts, and those texts into the row keys that FindHomeBudgetRow searches. The store's list and
 * the search follow the same order: type, then start, then end, with an open date ahead of any set
 * one.
 */
#include "BookDatabase.h"

#include "bookkeeping/CBudgetHome.h"
#include "bookkeeping/HomeBudgetList.h"
#include "bookkeeping/HomeBudgetStore.h"
#include "foundation/db/DBPack.h"

namespace {

// An item with an amount of 100 and everything else at its default; a date left out is invalid,
// which means open.
HomeBudgetItem item(const QString& content, int type, CDateTime start = CDateTime::Invalid(),
                    CDateTime end = CDateTime::Invalid())
{
    HomeBudgetItem i;
    i.Content = content;
    i.TypeID = type;
    i.Cash = 100;
    i.StartDate = start;
    i.EndDate = end;
    return i;
}

using HomeBudgetStoreTest = BookDatabaseTest;

TEST_F(HomeBudgetStoreTest, ItemsKeepTheirFieldsOpenDatesAndOwnKeys)
{
    // The text holds a quote and SQL of its own. It must come back letter for letter and leave the
    // table standing, which the later calls on Home_Budget depend on.
    HomeBudgetItem salary = item(QStringLiteral("工资'); DROP TABLE Home_Budget; --"), HomeBudgetType::Income);
    salary.CashFrequency = HomeBudgetFrequency::Quarterly;
    salary.CashType = HomeBudgetCash::IncomeShare;
    salary.Cash = 0.035;
    salary.IncreaseFrequency = HomeBudgetFrequency::Yearly;
    salary.IncreaseType = 1;
    salary.Increase = 0.0825;
    const long first = HomeBudgetStore::Insert(salary);
    const long second = HomeBudgetStore::Insert(item(QStringLiteral("房租"), HomeBudgetType::Expense, CDateTime(2030, 3, 1),
                                                     CDateTime(2030, 12, 31)));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);

    CDBPack rs;
    rs.Open(QStringLiteral("SELECT StartDate, EndDate FROM Home_Budget WHERE BudgetID = %d"), {SqlArg::Int(first)});
    EXPECT_TRUE(rs.IsNull("StartDate"));
    EXPECT_TRUE(rs.IsNull("EndDate"));

    HomeBudgetItem back;
    ASSERT_TRUE(HomeBudgetStore::Load(first, &back));
    EXPECT_EQ(back.Content, salary.Content);
    EXPECT_FALSE(back.HasStart());
    EXPECT_EQ(back.CashFrequency, HomeBudgetFrequency::Quarterly);
    EXPECT_DOUBLE_EQ(back.Cash, 0.035);
    EXPECT_DOUBLE_EQ(back.Increase, 0.0825);

    // The salary's fields are written under the rent's key. Update() goes by BudgetID and replaces
    // the other fields as well, so the second item turns from an expense into an income.
    back.BudgetID = second;
    back.StartDate = CDateTime(2031, 1, 1);
    ASSERT_TRUE(HomeBudgetStore::Update(back));
    HomeBudgetItem changed;
    ASSERT_TRUE(HomeBudgetStore::Load(second, &changed));
    EXPECT_EQ(changed.StartDate, CDateTime(2031, 1, 1));
    EXPECT_EQ(changed.TypeID, HomeBudgetType::Income);

    ASSERT_TRUE(HomeBudgetStore::Delete(first));
    // Load() reports a missing item by returning false.
    EXPECT_FALSE(HomeBudgetStore::Load(first, &back));
}

TEST_F(HomeBudgetStoreTest, TheListLeavesOutLargeExpensesAndSortsByTypeAndDates)
{
    // Inserted out of order on purpose. Listed are the income, the expense with an open start, the
    // one from March and the inflation; the large expense 买车 is stored but left out.
    HomeBudgetStore::Insert(item(QStringLiteral("通胀"), HomeBudgetType::Inflation));
    HomeBudgetStore::Insert(item(QStringLiteral("房租"), HomeBudgetType::Expense, CDateTime(2030, 3, 1)));
    HomeBudgetStore::Insert(item(QStringLiteral("买车"), HomeBudgetType::LargeExpense));
    HomeBudgetStore::Insert(item(QStringLiteral("水电"), HomeBudgetType::Expense));
    HomeBudgetStore::Insert(item(QStringLiteral("工资"), HomeBudgetType::Income, CDateTime(2030, 1, 1)));
    QStringList names;
    for (const HomeBudgetItem& i : HomeBudgetStore::LoadAll())
        names.append(i.Content);
    EXPECT_EQ(names, QStringList({"工资", "水电", "房租", "通胀"}));
}

TEST(HomeBudgetListTest, CellsOfEachAmountAndGrowthKind)
{
    // The cells need just the type names from this object, so its callback may return an empty
    // list.
    const CBudgetHome types([](int, int) { return QList<double>(); });
    HomeBudgetItem salary = item(QStringLiteral("工资"), HomeBudgetType::Income, CDateTime(2030, 3, 1), CDateTime(2031, 2, 28));
    salary.Cash = 5000;
    salary.IncreaseFrequency = HomeBudgetFrequency::Yearly;
    // Growth type 1 makes the value a fraction: 0.05 is shown as 5.0%. The next item keeps the
    // default type, and its 12.5 is shown as the amount 12.50.
    salary.IncreaseType = 1;
    salary.Increase = 0.05;
    EXPECT_EQ(HomeBudgetCells(salary, types),
              QStringList({"工资", "日常收入", "每月", "2030-03-01", "2031-02-28", "5000.00", "每年", "5.0%"}));

    HomeBudgetItem food = item(QStringLiteral("伙食"), HomeBudgetType::Expense);
    food.CashFrequency = HomeBudgetFrequency::Quarterly;
    food.CashType = HomeBudgetCash::IncomeShare;
    food.Cash = 0.3;
    food.IncreaseFrequency = HomeBudgetFrequency::Monthly;
    food.Increase = 12.5;
    EXPECT_EQ(HomeBudgetCells(food, types),
              QStringList({"伙食", "日常支出", "每季度", "", "", "平均日常月收入的30.0%", "每月", "12.50"}));

    HomeBudgetItem cpi = item(QStringLiteral("物价"), HomeBudgetType::Inflation);
    cpi.CashFrequency = HomeBudgetFrequency::Yearly;
    cpi.CashType = HomeBudgetCash::Rate;
    cpi.Cash = 0.035;
    cpi.IncreaseFrequency = HomeBudgetFrequency::Monthly; // no growth: no frequency shown
    EXPECT_EQ(HomeBudgetCells(cpi, types),
              QStringList({"物价", "通货膨胀率（CPI）", "每年", "", "", "3.5%", "", ""}));
}

TEST(HomeBudgetListTest, AChangedStartMovesTheRowAmongItsType)
{
    const CBudgetHome types([](int, int) { return QList<double>(); });
    QList<HomeBudgetRowKey> rows;
    // The keys are made from the cell texts, as they stand in a list, and not from the items. Rows
    // 0 to 5 are a to f; c and d share their start and differ in the end.
    for (const HomeBudgetItem& i : {item("a", 1, CDateTime(2030, 1, 1)), item("b", 2), item("c", 2, CDateTime(2030, 3, 1)),
                                    item("d", 2, CDateTime(2030, 3, 1), CDateTime(2030, 6, 30)),
                                    item("e", 2, CDateTime(2030, 9, 1)), item("f", 100)})
        rows.append(HomeBudgetRowKeyOf(HomeBudgetCells(i, types), types));
    // May comes after the two March starts and before September: row 4, in front of e.
    EXPECT_EQ(FindHomeBudgetRow(rows, 2, CDateTime(2030, 5, 1), CDateTime::Invalid()), 4);
    // Equal to b in every part of the key, so the place is behind it.
    EXPECT_EQ(FindHomeBudgetRow(rows, 2, CDateTime::Invalid(), CDateTime::Invalid()), 2);
    // With the start equal, the end decides: April comes after c's open end and before d's June.
    EXPECT_EQ(FindHomeBudgetRow(rows, 2, CDateTime(2030, 3, 1), CDateTime(2030, 4, 30)), 3);
    // Later than every expense, yet still in front of f, whose type is higher.
    EXPECT_EQ(FindHomeBudgetRow(rows, 2, CDateTime(2031, 1, 1), CDateTime::Invalid()), 5);
    EXPECT_EQ(FindHomeBudgetRow(rows, 1, CDateTime(2029, 1, 1), CDateTime::Invalid()), 0);
    // Behind the last row, so the result equals the number of rows.
    EXPECT_EQ(FindHomeBudgetRow(rows, 100, CDateTime::Invalid(), CDateTime::Invalid()), 6);
}

} // namespace
