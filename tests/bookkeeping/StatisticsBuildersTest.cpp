/*
 * Feeds hand-made totals and amounts to the builders of the statistics tables, then feeds the
 * finished tables to the chart builders and compares both results with literal text and numbers. A
 * scope gives the range, the step and the two hide options. PeriodTables and BalanceSheet turn it
 * and the amounts into rows of formatted cells, and StatisticsCharts reads its figures back out of
 * those cells. The chart checks therefore depend on the cell format, such as two decimals or a
 * percent sign, as much as on the sums.
 */
#include "bookkeeping/BalanceSheet.h"
#include "bookkeeping/PeriodTables.h"
#include "bookkeeping/StatisticsScope.h"
#include "bookkeeping/ui/StatisticsCharts.h"

#include <gtest/gtest.h>

namespace {

// Puts the key and the cells on one line with bars between them. A summary row has an empty key,
// so its line starts with a bar, and a blank cell shows as two bars in a row: "300.00||100.00"
// means that the middle item has no figure.
std::string cells(const StatisticsRow& row)
{
    return (row.key + QLatin1Char('|') + row.cells.join(QLatin1Char('|'))).toStdString();
}

// Comparing the whole list at once also checks the order and the number of rows. Level and
// background colour are not part of the text, so tests that care about them look at the rows
// directly.
std::vector<std::string> rowsOf(const StatisticsTable& table)
{
    std::vector<std::string> rows;
    for (const StatisticsRow& row : table.rows)
        rows.push_back(cells(row));
    return rows;
}

// A hidden category has to disappear from the captions as well as from the cells, or figures would
// stand under the wrong heading. Tests that hide columns therefore compare both.
std::vector<std::string> captions(const StatisticsTable& table)
{
    std::vector<std::string> out;
    for (const StatisticsColumn& column : table.columns)
        out.push_back(column.caption.toStdString());
    return out;
}

// A bound is the month times 1000, and the end adds 999 to take in the whole month: 201305 gives
// 201305999. From May, six months back reaches December 2012; in June six months and the year so
// far both start in January.
TEST(StatisticsScopeTest, BalanceMonthsCoverSixMonthsOrTheYearSoFar)
{
    struct Case
    {
        CDateTime today;
        int start, end;
    };
    // 31 January makes the count cross into the previous year from a day that some of the months
    // between do not have. August to January is still six months.
    for (const Case& c : {Case{CDateTime(2013, 5, 20), 201212000, 201305999},
                          Case{CDateTime(2013, 6, 1), 201301000, 201306999},
                          Case{CDateTime(2013, 1, 31), 201208000, 201301999}}) {
        const BalanceMonths months = BalanceMonths::Default(c.today);
        EXPECT_EQ(months.start, c.start) << c.today.ToIsoDate().toStdString();
        EXPECT_EQ(months.end, c.end) << c.today.ToIsoDate().toStdString();
    }
    EXPECT_EQ(BalanceMonths::Default(CDateTime(2013, 5, 20)).CutOffText(), QStringLiteral("截止月份：2013年5月"));
    const StatisticsScope scope = DefaultStatisticsScope(CDateTime(2013, 5, 20));
    // The last two numbers are hideEmptyPeriods and hideEmptyCategories. The end day is the last
    // of the month, 31 May, although today is the 20th.
    EXPECT_EQ(scope, (StatisticsScope{201212000, 201305999, 20121201, 20130531, StatisticsScope::Months, 1, 0}));
    EXPECT_EQ(scope.Text(), QStringLiteral("日期范围：2012年12月 - 2013年5月"));
}

// The key of the chosen row decides the new range: 2012 becomes the months of that year, 201302
// the days of that month. The hide options 0 and 1 must come through every step unchanged.
TEST(StatisticsScopeTest, DrillDownGoesOneLevelDownAndStopsAtDays)
{
    StatisticsScope years{201001000, 201512999, 20100101, 20151201, StatisticsScope::Years, 0, 1};
    StatisticsScope next;
    ASSERT_TRUE(years.DrillDown(2012, &next));
    EXPECT_EQ(next, (StatisticsScope{201201000, 201212999, 20120101, 20121201, StatisticsScope::Months, 0, 1}));
    EXPECT_EQ(next.Text(), QStringLiteral("日期范围：2012年1月 - 2012年12月"));
    // The same object is source and target here, so DrillDown must not read a field it has already
    // overwritten. The key also lies outside the current range of 2012 and is still accepted,
    // because the new range comes from the key alone.
    ASSERT_TRUE(next.DrillDown(201302, &next));
    EXPECT_EQ(next, (StatisticsScope{201302000, 201302999, 20130201, 20130228, StatisticsScope::Days, 0, 1}));
    EXPECT_EQ(next.Text(), QStringLiteral("日期范围：2013年2月1日 - 2013年2月28日"));
    // Changing just the mode gives a second month scope to step from. February 2012 checks the
    // leap year, where the end day is the 29th instead of the 28th.
    StatisticsScope months = next;
    months.mode = StatisticsScope::Months;
    ASSERT_TRUE(months.DrillDown(201202, &next));
    EXPECT_EQ(next.endDay, 20120229);
    EXPECT_FALSE(next.DrillDown(20120229, &next)); // a day row opens its entries instead
}

// Two income items over three months, the middle month empty; item 10102 has no amount at all.
PeriodTables::SideTotals twoItemsThreeMonths()
{
    PeriodTables::SideTotals totals;
    totals.count = 3;
    // The start date matters for day rows, which count from it. Month and year rows get their
    // periods from the scope.
    totals.firstStart = CDateTime(2013, 1, 1);
    // The items are out of code order on purpose: the expected columns run 10101, 10102, 10103, so
    // the builder has to sort them. Position n in an amount list belongs to period n, and each
    // list needs count values.
    totals.items = {{QStringLiteral("10103"), {100.0, 0.0, 50.0}}, {QStringLiteral("10102"), {0.0, 0.0, 0.0}},
                    {QStringLiteral("10101"), {300.0, 0.0, 0.0}}};
    return totals;
}

// Stands in for the lookup of item names that the builder takes as a parameter. Code 10103 becomes
// 收入3, so the captions show which item ended up in which column.
QString nameOf(const QString& code)
{
    return QStringLiteral("收入") + code.right(1);
}

TEST(CategoryTableTest, RowsColumnsAndSummaries)
{
    StatisticsScope scope{201301000, 201303999, 20130101, 20130331, StatisticsScope::Months, 1, 0};
    StatisticsTable table = PeriodTables::BuildCategoryTable(true, scope, twoItemsThreeMonths(), nameOf);
    EXPECT_EQ(captions(table), (std::vector<std::string>{"月份", "总额", "收入1", "收入2", "收入3"}));
    // February is empty and hidden, so averages divide by the two rows shown: 450 / 2 = 225.
    // Shares are taken from the grand total: 300 / 450 = 66.7%. A zero is blank in a month row but
    // written as 0.00 in the summary rows.
    EXPECT_EQ(rowsOf(table), (std::vector<std::string>{"201301|2013年1月|400.00|300.00||100.00",
                                                       "201303|2013年3月|50.00|||50.00",
                                                       "|累    计|450.00|300.00|0.00|150.00",
                                                       "|平 均 值|225.00|150.00|0.00|75.00",
                                                       "|百 分 比|100.0%|66.7%|0.0%|33.3%"}));
    EXPECT_EQ(table.rows.last().back, StatisticsRow::SummaryColor);
    // The table does not say which side it holds, so the caller passes it. The same table gives
    // either title.
    EXPECT_EQ(StatisticsCharts::BuildCategoryCurve(table, true).title, QStringLiteral("收入曲线图"));
    EXPECT_EQ(StatisticsCharts::BuildCategoryCurve(table, false).title, QStringLiteral("支出曲线图"));

    // With February shown again the averages divide by three, 450 / 3 = 150, while item 10102
    // loses its column because it has no amount in the range. Row 4 is the average: three months,
    // then the total, then this row.
    scope.hideEmptyPeriods = 0;
    scope.hideEmptyCategories = 1;
    table = PeriodTables::BuildCategoryTable(true, scope, twoItemsThreeMonths(), nameOf);
    EXPECT_EQ(captions(table), (std::vector<std::string>{"月份", "总额", "收入1", "收入3"}));
    EXPECT_EQ(cells(table.rows[1]), "201302|2013年2月|0.00||");
    EXPECT_EQ(cells(table.rows[4]), "|平 均 值|150.00|100.00|50.00");
}

// Expense amounts come in negative and are shown with the sign turned, so -12.5 reads 12.50. The
// flag false tells the builder to do this.
TEST(CategoryTableTest, ExpensesShowPositiveAndYearsStepByTwelveMonths)
{
    PeriodTables::SideTotals totals;
    // No start date is set: the rows 2012 and 2013 follow from the scope's first month and a step
    // of twelve months.
    totals.count = 2;
    totals.items = {{QStringLiteral("20101"), {-12.5, -7.5}}};
    const StatisticsScope scope{201201000, 201312999, 20120101, 20131201, StatisticsScope::Years, 1, 0};
    const StatisticsTable table = PeriodTables::BuildCategoryTable(false, scope, totals, nameOf);
    EXPECT_EQ(captions(table).front(), "年份");
    EXPECT_EQ(rowsOf(table), (std::vector<std::string>{"2012|2012年|12.50|12.50", "2013|2013年|7.50|7.50",
                                                       "|累    计|20.00|20.00", "|平 均 值|10.00|10.00",
                                                       "|百 分 比|100.0%|100.0%"}));
}

TEST(CategoryTableTest, NoPeriodRowShownGivesZeroAveragesAndShares)
{
    PeriodTables::SideTotals totals = twoItemsThreeMonths();
    for (ItemPeriodTotals& item : totals.items)
        item.amounts = {0.0, 0.0, 0.0};
    const StatisticsScope scope{201301000, 201303999, 20130101, 20130331, StatisticsScope::Months, 1, 0};
    const StatisticsTable table = PeriodTables::BuildCategoryTable(true, scope, totals, nameOf);
    EXPECT_EQ(rowsOf(table), (std::vector<std::string>{"|累    计|0.00|0.00|0.00|0.00", "|平 均 值|0.00|0.00|0.00|0.00",
                                                       "|百 分 比|0.0%|0.0%|0.0%|0.0%"}));
    EXPECT_TRUE(StatisticsCharts::BuildCategoryCurve(table, true).points.isEmpty());
}

TEST(CategoryTableTest, DaysRunFromTheFirstPeriodsDay)
{
    PeriodTables::SideTotals totals;
    totals.count = 2;
    // The scope begins on 1 February, but the rows have to begin with the first period's own day,
    // the 28th. The next row being the 29th shows that days are stepped by the calendar in a leap
    // year.
    totals.firstStart = CDateTime(2012, 2, 28);
    totals.items = {{QStringLiteral("10101"), {1.0, 2.0}}};
    const StatisticsScope scope{201202001, 201203002, 20120201, 20120301, StatisticsScope::Days, 1, 0};
    const StatisticsTable table = PeriodTables::BuildCategoryTable(true, scope, totals, nameOf);
    EXPECT_EQ(cells(table.rows[0]), "20120228|2012-02-28|1.00|1.00");
    EXPECT_EQ(cells(table.rows[1]), "20120229|2012-02-29|2.00|2.00");
}

// Surplus is income less the positive expense: 1200 - 300 = 900 in January. March has no income
// but keeps its row, because a period is hidden only when both sides are empty. The averages again
// divide by the two rows shown.
TEST(IncomeExpenseTableTest, IncomeExpenseSurplusAndTwoSummaryRows)
{
    PeriodTables::SideTotals income;
    income.count = 3;
    income.items = {{QStringLiteral("10101"), {1000.0, 0.0, 0.0}}, {QStringLiteral("10102"), {200.0, 0.0, 0.0}}};
    PeriodTables::SideTotals expense;
    expense.count = 3;
    expense.items = {{QStringLiteral("20101"), {-300.0, 0.0, -1500.0}}};
    StatisticsScope scope{201301000, 201303999, 20130101, 20130331, StatisticsScope::Months, 1, 0};
    StatisticsTable table = PeriodTables::BuildIncomeExpenseTable(scope, income, expense);
    EXPECT_EQ(captions(table), (std::vector<std::string>{"月份", "收入", "支出", "盈余"}));
    EXPECT_EQ(rowsOf(table), (std::vector<std::string>{"201301|2013年1月|1200.00|300.00|900.00",
                                                       "201303|2013年3月|0.00|1500.00|-1500.00",
                                                       "|合    计|1200.00|1800.00|-600.00",
                                                       "|平 均 值|600.00|900.00|-300.00"}));
    // The bars leave out the two summary rows and take income and expense from the cells. The
    // surplus curve below takes the last column alone and keeps its minus sign.
    const CurveChartData bars = StatisticsCharts::BuildIncomeExpenseBars(table);
    ASSERT_EQ(bars.points.size(), 2);
    EXPECT_EQ(bars.points[1], (CurvePoint{QStringLiteral("2013.3"), {0.0, 1500.0}}));
    const CurveChartData surplus = StatisticsCharts::BuildSurplusCurve(table);
    EXPECT_EQ(surplus.title, QStringLiteral("盈余曲线图"));
    EXPECT_EQ(surplus.points[1].values, QList<double>{-1500.0});
    // Showing February adds one row and one point: three months and two summary rows make five
    // rows, of which three are drawn.
    scope.hideEmptyPeriods = 0;
    table = PeriodTables::BuildIncomeExpenseTable(scope, income, expense);
    EXPECT_EQ(table.rows.size(), 5);
    EXPECT_EQ(StatisticsCharts::BuildIncomeExpenseBars(table).points.size(), 3);
}

// The number of digits tells years, months and days apart: 4, 6 or 8. Leading zeros are dropped,
// so 20120503 becomes 2012.5.3.
TEST(StatisticsChartsTest, XLabelsOfYearsMonthsAndDays)
{
    for (const auto& [key, label] : {std::pair{2012, "2012"}, std::pair{201205, "2012.5"}, std::pair{201212, "2012.12"},
                                     std::pair{20120503, "2012.5.3"}, std::pair{20121231, "2012.12.31"}})
        EXPECT_EQ(StatisticsCharts::MakeXLabel(key).toStdString(), label);
}

// The first two columns hold the caption and the total and give no slices. In row 0 the blank cell
// is skipped and -10.00 goes to the second list with its sign. In the percentage row 12.5% becomes
// 0.125 with the percent flag set, and 0.0% gives no slice.
TEST(StatisticsChartsTest, CategoryPieSplitsBySignAndTakesPercentagesAsFractions)
{
    StatisticsTable table;
    table.columns = {{QStringLiteral("月份")}, {QStringLiteral("总额")}, {QStringLiteral("工资")}, {QStringLiteral("奖金")},
                     {QStringLiteral("退款")}};
    table.rows = {{QStringLiteral("201301"), {QStringLiteral("2013年1月"), QStringLiteral("90.00"), QStringLiteral("100.00"),
                                              QString(), QStringLiteral("-10.00")}},
                  {QString(), {QStringLiteral("百 分 比"), QStringLiteral("100.0%"), QStringLiteral("12.5%"),
                               QStringLiteral("87.5%"), QStringLiteral("0.0%")}}};
    StatisticsCharts::PieLists pie = StatisticsCharts::BuildCategoryPie(table, 0);
    ASSERT_EQ(pie.first.size(), 1);
    ASSERT_EQ(pie.second.size(), 1);
    EXPECT_EQ(pie.first[0].name, QStringLiteral("工资"));
    EXPECT_DOUBLE_EQ(pie.second[0].value, -10.0);
    EXPECT_FALSE(pie.first[0].percent);
    // Slices of the two lists must not share a colour here, or 工资 and 退款 could not be told apart
    // side by side.
    EXPECT_NE(pie.first[0].colour, pie.second[0].colour);
    pie = StatisticsCharts::BuildCategoryPie(table, 1);
    ASSERT_EQ(pie.first.size(), 2);
    EXPECT_DOUBLE_EQ(pie.first[0].value, 0.125);
    EXPECT_TRUE(pie.first[0].percent);
    EXPECT_TRUE(pie.second.isEmpty());
}

// Cash, a bank branch whose leaves are a deposit (4) and a stock (5), a loan and two cards.
QList<ItemEntry> balanceItems(bool withLiabilities)
{
    // Fields are code, name, type and whether the item is a leaf. The stock 10202 has type 5 under
    // a branch of type 4, which is the case that the nesting rule has to sort out.
    QList<ItemEntry> items = {{"101", "现金", 3, true},   {"102", "银行", 4, false},  {"10201", "活期", 4, true},
                              {"10202", "股票", 5, true}, {"103", "借出", 6, true}};
    if (withLiabilities)
        items += QList<ItemEntry>{{"201", "借入", 7, true}, {"202", "信用卡", 8, false}, {"20201", "招行卡", 8, true},
                                  {"20202", "中信卡", 8, true}};
    return items;
}

// Debts go in as negative amounts and are shown positive. The stock has another type than its
// branch, so it moves up to level 2 and the bank keeps just 300 of the 900 below it. Shares are
// taken within a side: 200 / 240 = 83.3%. The card with 10 in credit counts against the debts, so
// 50 - 10 = 40.
TEST(BalanceSheetTest, RowsNestUnderAncestorsOfTheirOwnType)
{
    const QList<ItemEntry> items = balanceItems(true);
    // The order list has to exist first: it holds the entries that AddToCategory then adds to, and
    // FillBalanceSheet turns into rows. An item without an amount, such as 103, still gets a row
    // of 0.00.
    QList<ItemAmount> entries = BalanceSheet::GetBalanceItemOrder(items);
    for (const auto& [code, amount] : {std::pair{"101", 100.0}, std::pair{"10201", 300.0}, std::pair{"10202", 600.0},
                                       std::pair{"201", -200.0}, std::pair{"20201", -50.0}, std::pair{"20202", 10.0}})
        BalanceSheet::AddToCategory(entries, items, QString::fromLatin1(code), amount);
    const StatisticsTable sheet = BalanceSheet::FillBalanceSheet(entries, items);
    // The level is put in front of the text because the indentation is part of what is checked,
    // and cells() leaves it out.
    std::vector<std::string> rows;
    for (const StatisticsRow& row : sheet.rows)
        rows.push_back(std::to_string(row.level) + " " + cells(row));
    EXPECT_EQ(rows, (std::vector<std::string>{"1 1|财产|1000.00|100.0%", "2 101|现金|100.00|10.0%",
                                              "2 102|银行|300.00|30.0%", "3 10201|活期|300.00|30.0%",
                                              "2 10202|股票|600.00|60.0%", "2 103|借出|0.00|0.0%",
                                              "1 2|负债|240.00|100.0%", "2 201|借入|200.00|83.3%",
                                              "2 202|信用卡|40.00|16.7%", "3 20201|招行卡|50.00|20.8%",
                                              "3 20202|中信卡|-10.00|-4.2%", "1 3|净资产（财产-负债）|760.00|"}));
    EXPECT_EQ(sheet.rows[2].back, StatisticsRow::SummaryColor);
    EXPECT_EQ(sheet.rows[0].back, StatisticsRow::HeadingColor);

    // The sheet keeps codes but no item types, so the pie builder asks for them through this
    // lookup. An unknown code gives 0.
    const auto typeOf = [&items](const QString& code) {
        for (const ItemEntry& item : items)
            if (item.Item_No == code)
                return item.ItemType;
        return 0;
    };
    const StatisticsCharts::PieLists pies = StatisticsCharts::BuildBalancePies(sheet, typeOf);
    QStringList first;
    QStringList second;
    for (const PieItem& slice : pies.first)
        first << slice.name + QString::number(slice.value);
    for (const PieItem& slice : pies.second)
        second << slice.name + QString::number(slice.value);
    // Slices come from level 2 alone: the bank is one slice of 300, and its deposit at level 3 is
    // not counted again. A row of zero goes to the second list, as 借出 does although it is an
    // asset.
    EXPECT_EQ(first.join(QLatin1Char(' ')), QStringLiteral("现金100 银行300 股票600"));
    EXPECT_EQ(second.join(QLatin1Char(' ')), QStringLiteral("借出0 借入200 信用卡40"));
}

// The entries go in without amounts. The heading with key 2 depends on liability items being
// there, while the net worth row with key 3 is always expected. A total of zero must give shares
// of 0.0%, not a division by zero, and the asset heading then shows 0.0% too.
TEST(BalanceSheetTest, NoLiabilityHeadingWithoutDebtsAndZeroSharesWithoutAssets)
{
    const QList<ItemEntry> items = balanceItems(false);
    const StatisticsTable sheet = BalanceSheet::FillBalanceSheet(BalanceSheet::GetBalanceItemOrder(items), items);
    for (const StatisticsRow& row : sheet.rows) {
        EXPECT_NE(row.key, QStringLiteral("2"));
        if (row.level == 2) {
            EXPECT_EQ(row.cells[2], QStringLiteral("0.0%")) << row.key.toStdString();
        }
    }
    EXPECT_EQ(cells(sheet.rows.first()), "1|财产|0.00|0.0%");
    EXPECT_EQ(cells(sheet.rows.last()), "3|净资产（财产-负债）|0.00|");
}

// A positive amount on a card is the reverse of a debt, so the pie has to turn the sheet's sign
// back and count 30 as something owned. The cash of zero lands in the other list.
TEST(BalanceSheetTest, OverpaidCardGoesToTheAssetPie)
{
    const QList<ItemEntry> items = {{"101", "现金", 3, true}, {"20201", "招行卡", 8, true}};
    QList<ItemAmount> entries = BalanceSheet::GetBalanceItemOrder(items);
    BalanceSheet::AddToCategory(entries, items, QStringLiteral("20201"), 30.0); // the card owes the household
    const StatisticsTable sheet = BalanceSheet::FillBalanceSheet(entries, items);
    const StatisticsCharts::PieLists pies =
        StatisticsCharts::BuildBalancePies(sheet, [](const QString& code) { return code == QLatin1String("101") ? 3 : 8; });
    ASSERT_EQ(pies.first.size(), 1);
    EXPECT_EQ(pies.first[0].name, QStringLiteral("招行卡"));
    EXPECT_DOUBLE_EQ(pies.first[0].value, 30.0);
    ASSERT_EQ(pies.second.size(), 1); // cash of 0
    EXPECT_DOUBLE_EQ(pies.second[0].value, 0.0);
}

} // namespace
