/*
 * Checks the month-by-month projection of income and expense items, and the table built from it,
 * against figures worked out by hand. Tests build items with item() and growing(), and most pass
 * them to run(), which gives CBudgetHome a made-up income history. Forecast writes its results
 * back into the same list and sets the start date, so both must be read after the call. Index 0 of
 * a monthly list is the month of that start: today's month, or the month of the earliest item if
 * that lies further back.
 */
#include "bookkeeping/CBudgetHome.h"
#include "bookkeeping/ForecastTable.h"
#include "foundation/calendar/CalendarMath.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace {

// Invalid dates leave the item open at that end. CashType stays at its default, so tests that need
// an income share or a rate set it afterwards.
HomeBudgetItem item(int type, double cash, int frequency = HomeBudgetFrequency::Monthly,
                    CDateTime start = CDateTime::Invalid(), CDateTime end = CDateTime::Invalid())
{
    HomeBudgetItem i;
    i.Content = QStringLiteral("项目%1").arg(type);
    i.TypeID = type;
    i.Cash = cash;
    i.CashFrequency = frequency;
    i.StartDate = start;
    i.EndDate = end;
    return i;
}

// Works on a copy and returns it, so calls can be nested around item(). Type 1 raises by a rate,
// 0.1 turning 1000 into 1100; type 0 adds a fixed sum, 100 turning 12000 into 12100.
HomeBudgetItem growing(HomeBudgetItem i, int frequency, int increaseType, double increase)
{
    i.IncreaseFrequency = frequency;
    i.IncreaseType = increaseType;
    i.Increase = increase;
    return i;
}

// Today is 10 February 2030; the income history is what the test gives.
class BudgetForecastTest : public testing::Test
{
protected:
    // Returns the months of the first item only; a test that needs another item reads it from its
    // own list, which Forecast has filled through the reference.
    QList<double> run(QList<HomeBudgetItem>& items, const CDateTime& end, CDateTime* startOut = nullptr)
    {
        // Records the asked range as a side effect, so a test can check which months the forecast
        // wanted as well as what it made of them.
        CBudgetHome home([this](int fromYmd, int toYmd) {
            asked = {fromYmd, toYmd};
            return history;
        });
        CDateTime start;
        home.Forecast(start, items, end);
        if (startOut)
            *startOut = start;
        return items.isEmpty() ? QList<double>() : items.first().monthly;
    }

    FixedClock clock{QDateTime(QDate(2030, 2, 10), QTime(9, 0))};
    // Oldest month first: index 0 stands for February 2029 and index 11 for January 2030. Months
    // of zero do not count towards the average.
    QList<double> history = QList<double>(12, 0.0);
    std::pair<int, int> asked;
};

TEST_F(BudgetForecastTest, AverageIncomeWindowMovesFromHistoryIntoTheProjection)
{
    // The ten positive months add up to 6300. From index 3 on, eight positive months remain with a
    // sum of 6000, since index 3 itself is zero; three projected months make the divisor 11.
    const QList<double> past = {100, 200, -50, 0, 400, 500, 600, 700, 800, 900, 1000, 1100};
    QList<HomeBudgetItem> items = {item(HomeBudgetType::Income, 0), item(HomeBudgetType::Expense, 0)};
    items[0].monthly = QList<double>(24, 0.0);
    // A different amount in each month makes a window that is off by one show up in the sum.
    for (int j = 0; j < 24; ++j)
        items[0].monthly[j] = 2000 + j;
    items[1].monthly = QList<double>(24, 9999.0); // only income items count

    // t = 0: the positive history alone (the negative and the empty month left out).
    EXPECT_DOUBLE_EQ(CBudgetHome::GetAverageIncome(0, items, past), 6300.0 / 10);
    // t = 3: history from index 3 on and the first three projected months.
    EXPECT_DOUBLE_EQ(CBudgetHome::GetAverageIncome(3, items, past), (6000.0 + 2000 + 2001 + 2002) / 11);
    // t = 12 and later: the twelve projected months before t.
    EXPECT_DOUBLE_EQ(CBudgetHome::GetAverageIncome(12, items, past), (2000.0 + 2011) * 6 / 12);
    // Twelve consecutive values pair up into six equal sums: 2002 + 2013, 2003 + 2012 and so on.
    // The window has moved on by two months against t = 12.
    EXPECT_DOUBLE_EQ(CBudgetHome::GetAverageIncome(14, items, past), (2002.0 + 2013) * 6 / 12);
    // With no positive month there is nothing to divide by, so the average has to be 0 and not the
    // result of 0 / 0.
    EXPECT_DOUBLE_EQ(CBudgetHome::GetAverageIncome(0, {}, QList<double>(12, 0.0)), 0.0);
    EXPECT_DOUBLE_EQ(CBudgetHome::GetAverageIncome(0, {}, {}), 0.0);
}

TEST_F(BudgetForecastTest, HistoryIsTheTwelveMonthsBeforeThisMonth)
{
    QList<HomeBudgetItem> items = {item(HomeBudgetType::Income, 1)};
    CDateTime start;
    run(items, CDateTime(2030, 12, 31), &start);
    // Both ends name the first day of a month, and the last one is January: the current month
    // belongs to the projection and must not be counted from history too.
    EXPECT_EQ(asked, std::make_pair(20290201, 20300101));
    EXPECT_EQ(start.DatePart(), CDateTime(2030, 2, 10));
    // February to December 2030, this month and the month of the end date both included.
    EXPECT_EQ(items[0].monthly.size(), 11);
}

TEST_F(BudgetForecastTest, QuarterlyFromFebruaryPaysInFebruaryMayAugustNovember)
{
    // The quarter is counted from the start month and not from January, so payments fall on
    // indexes 0, 3, 6 and 9. Expenses are projected as negative amounts.
    QList<HomeBudgetItem> items = {item(HomeBudgetType::Expense, 300, HomeBudgetFrequency::Quarterly, CDateTime(2030, 2, 1))};
    const QList<double> months = run(items, CDateTime(2030, 12, 31));
    EXPECT_EQ(months, QList<double>({-300, 0, 0, -300, 0, 0, -300, 0, 0, -300, 0}));
}

TEST_F(BudgetForecastTest, YearlyGrowthAppliesFromTheStartMonth)
{
    // The raise falls in the start month of each year, the first one included: 1000 * 1.1 = 1100
    // in March 2030, then 1100 * 1.1 = 1210 at index 13, March 2031.
    QList<HomeBudgetItem> items = {
        growing(item(HomeBudgetType::Income, 1000, HomeBudgetFrequency::Monthly, CDateTime(2030, 3, 1)),
                HomeBudgetFrequency::Yearly, 1, 0.1)};
    const QList<double> months = run(items, CDateTime(2031, 3, 31));
    // February 2030 (before the start), March 2030 ... March 2031.
    ASSERT_EQ(months.size(), 14);
    EXPECT_DOUBLE_EQ(months[0], 0);
    EXPECT_DOUBLE_EQ(months[1], 1100);
    EXPECT_DOUBLE_EQ(months[12], 1100); // February 2031
    EXPECT_DOUBLE_EQ(months[13], 1210);

    // Without a start date the yearly growth falls in January.
    QList<HomeBudgetItem> open = {growing(item(HomeBudgetType::Income, 1000), HomeBudgetFrequency::Yearly, 1, 0.1)};
    const QList<double> openMonths = run(open, CDateTime(2031, 2, 28));
    EXPECT_DOUBLE_EQ(openMonths[0], 1000);  // February 2030
    EXPECT_DOUBLE_EQ(openMonths[10], 1000); // December 2030
    EXPECT_DOUBLE_EQ(openMonths[11], 1100); // January 2031
}

TEST_F(BudgetForecastTest, AGrowthMonthRaisesTheAmountButBooksOnlyPaymentMonths)
{
    // A yearly income from March with a fixed monthly raise of 100 stays yearly.
    QList<HomeBudgetItem> items = {
        growing(item(HomeBudgetType::Income, 12000, HomeBudgetFrequency::Yearly, CDateTime(2030, 3, 1)),
                HomeBudgetFrequency::Monthly, 0, 100)};
    const QList<double> months = run(items, CDateTime(2031, 3, 31));
    EXPECT_DOUBLE_EQ(months[1], 12100); // March 2030, raised in its own month
    for (int t = 2; t < 13; ++t)
        EXPECT_DOUBLE_EQ(months[t], 0) << t;
    // The raises go on through the unpaid months, so twelve more have gathered by the next
    // payment: 12100 + 1200 = 13300.
    EXPECT_DOUBLE_EQ(months[13], 12100 + 12 * 100); // March 2031
}

TEST_F(BudgetForecastTest, AnItemThatStartedBeforeTodayShowsItsOwnMonths)
{
    // Started in November 2029 with a yearly raise in November: today's row shows the value
    // of February 2030, and the projection runs from the start.
    QList<HomeBudgetItem> items = {
        growing(item(HomeBudgetType::Income, 1000, HomeBudgetFrequency::Monthly, CDateTime(2029, 11, 1)),
                HomeBudgetFrequency::Yearly, 0, 50),
        item(HomeBudgetType::Expense, 200, HomeBudgetFrequency::Monthly, CDateTime(2028, 1, 1), CDateTime(2029, 12, 31))};
    CDateTime start;
    const QList<double> months = run(items, CDateTime(2030, 12, 31), &start);
    // The earliest start wins, here that of the expense, although it ended before today. That puts
    // January 2028 at index 0 and gives 36 months up to December 2030.
    EXPECT_EQ(start, CDateTime(2028, 1, 1));
    ASSERT_EQ(months.size(), 36);
    EXPECT_DOUBLE_EQ(months[21], 0);     // October 2029
    EXPECT_DOUBLE_EQ(months[22], 1050);  // November 2029
    EXPECT_DOUBLE_EQ(months[25], 1050);  // February 2030
    EXPECT_DOUBLE_EQ(months[34], 1100);  // November 2030
    EXPECT_DOUBLE_EQ(items[1].monthly[23], -200); // December 2029, its last month
    EXPECT_DOUBLE_EQ(items[1].monthly[24], 0);

    const ForecastTable table = ForecastTable::Build(items, start, CDateTime(2030, 12, 31), 5000, false);
    // The table leaves out the months before today: an opening row, then February to December
    // 2030. The balance starts from the 5000 passed in, so February ends at 5000 + 1050 = 6050 and
    // the income of 2029 is not added again.
    ASSERT_EQ(table.rows.size(), 1 + 11);
    EXPECT_EQ(table.rows[1], QStringList({"2030-02-28", "1050.00", "", "1050.00", "6050.00", "6050.00"}));
    EXPECT_EQ(table.rows[10][1], QStringLiteral("1100.00")); // November 2030
}

TEST_F(BudgetForecastTest, AnIncomeShareExpenseWithoutIncomeProjectsZero)
{
    HomeBudgetItem share = item(HomeBudgetType::Expense, 0.3);
    share.CashType = HomeBudgetCash::IncomeShare;
    QList<HomeBudgetItem> items = {share};
    // No positive month in history or projection makes the average 0, and with it the share. The
    // four values are February to May.
    EXPECT_EQ(run(items, CDateTime(2030, 5, 31)), QList<double>({0, 0, 0, 0}));

    // With income it follows the average, this month's projected income included.
    history = QList<double>(12, 0.0);
    // Only January 2030 has income, so February averages 3000 and 5000 to 4000, and 30 % of that
    // is 1200. In March the window holds 3000 and two salaries: 13000 / 3 * 0.3 = 1300.
    history[11] = 3000;
    HomeBudgetItem salary = item(HomeBudgetType::Income, 5000);
    QList<HomeBudgetItem> both = {salary, share};
    run(both, CDateTime(2030, 3, 31));
    EXPECT_DOUBLE_EQ(both[1].monthly[0], -0.3 * (3000 + 5000) / 2);
    EXPECT_DOUBLE_EQ(both[1].monthly[1], -0.3 * (3000 + 5000 + 5000) / 3);
}

// The average's window is counted from this month, whenever the items start: an item that
// started months ago, or one that ended long ago, changes nothing about which months of history
// and which projected months it holds.
TEST_F(BudgetForecastTest, TheIncomeWindowCountsFromThisMonthWhateverTheItemsStart)
{
    history = QList<double>(12, 1000.0);
    HomeBudgetItem share = item(HomeBudgetType::Expense, 0.1);
    share.CashType = HomeBudgetCash::IncomeShare;
    const HomeBudgetItem salary = item(HomeBudgetType::Income, 5000, HomeBudgetFrequency::Monthly, CDateTime(2029, 11, 1));
    const HomeBudgetItem ended = item(HomeBudgetType::Expense, 50, HomeBudgetFrequency::Monthly, CDateTime(2020, 1, 1),
                                      CDateTime(2020, 12, 31));
    // February: eleven months of history and February's 5000; March: ten and two; and so on
    // until January 2031 holds only projected months.
    const auto expected = [](int monthsAhead) {
        // The window stays at twelve months while projected ones push history out: this month
        // gives (11 * 1000 + 5000) / 12, and from eleven months ahead on it is 5000 throughout.
        const int projected = qMin(monthsAhead + 1, 12);
        return -0.1 * (1000.0 * (12 - projected) + 5000.0 * projected) / 12;
    };
    // The first list starts in November 2029, which puts this month at index 3; the ended item
    // moves the start to January 2020 and this month to index 121. The expected shares are the
    // same for both.
    for (const QList<HomeBudgetItem>& start : {QList<HomeBudgetItem>{salary, share},
                                               QList<HomeBudgetItem>{salary, share, ended}}) {
        QList<HomeBudgetItem> items = start;
        CDateTime first;
        run(items, CDateTime(2031, 3, 31), &first);
        const int thisMonth = GetMonthsBetweenDates(first, CDateTime(2030, 2, 10), false);
        ASSERT_EQ(items[1].monthly.size(), thisMonth + 14) << items.size();
        // 0 and 1 are the first steps of the window, 11 is the first month without history, and 12
        // and 13 show that nothing changes after it.
        for (int ahead : {0, 1, 5, 11, 12, 13})
            EXPECT_NEAR(items[1].monthly[thisMonth + ahead], expected(ahead), 1e-9) << items.size() << " +" << ahead;
    }
}

TEST_F(BudgetForecastTest, AnIncomeShareWithGrowthAddsItsStepsToTheAverage)
{
    history = QList<double>(12, 1000.0);
    HomeBudgetItem share = growing(item(HomeBudgetType::Expense, 0.5), HomeBudgetFrequency::Monthly, 0, 10);
    share.CashType = HomeBudgetCash::IncomeShare;
    QList<HomeBudgetItem> items = {share};
    // The share is 0.5 * 1000 = 500, and the fixed raise of 10 a month comes on top from the first
    // month on. The projected expense itself does not enter the income average.
    EXPECT_EQ(run(items, CDateTime(2030, 4, 30)), QList<double>({-510, -520, -530}));
}

TEST_F(BudgetForecastTest, TheLaterPositiveRateWinsAndNoRateDividesByZero)
{
    // Gives the last column of the table, the purchasing power. The list is taken by value, so
    // setting CashType leaves the caller's items alone.
    const auto purchasingPower = [](QList<HomeBudgetItem> items) {
        for (HomeBudgetItem& i : items)
            i.CashType = i.TypeID == HomeBudgetType::Inflation ? HomeBudgetCash::Rate : HomeBudgetCash::Fixed;
        CDateTime start;
        CBudgetHome([](int, int) { return QList<double>(); }).Forecast(start, items, CDateTime(2030, 4, 30));
        QStringList column;
        for (const QStringList& row : ForecastTable::Build(items, start, CDateTime(2030, 4, 30), 0, false).rows)
            column.append(row.last());
        return column;
    };
    // A yearly rate is spread over the months as a twelfth root, so twelve months multiply back to
    // 1.12.
    const double a = std::pow(1.12, 1.0 / 12);
    const double b = std::pow(1.21, 1.0 / 12);
    // February has only the 12 % rate. In March 21 % runs beside it and takes over instead of
    // adding to it. In April that one has ended and the negative rate does not count, so 12 %
    // applies again, and the divisors multiply up to a * b * a.
    EXPECT_EQ(purchasingPower({item(HomeBudgetType::Income, 1000),
                               item(HomeBudgetType::Inflation, 0.12, HomeBudgetFrequency::Yearly, CDateTime(2030, 1, 1)),
                               item(HomeBudgetType::Inflation, 0.21, HomeBudgetFrequency::Yearly, CDateTime(2030, 3, 1),
                                    CDateTime(2030, 3, 31)),
                               item(HomeBudgetType::Inflation, -0.05, HomeBudgetFrequency::Yearly, CDateTime(2030, 4, 1))}),
              QStringList({"0.00", QString::asprintf("%.2f", 1000 / a), QString::asprintf("%.2f", 2000 / (a * b)),
                           QString::asprintf("%.2f", 3000 / (a * b * a))}));
    // A rate of -100 % (refused by the dialog, but it may stand in an old file) is left out.
    EXPECT_EQ(purchasingPower({item(HomeBudgetType::Income, 1000), item(HomeBudgetType::Inflation, -1.0)}),
              QStringList({"0.00", "1000.00", "2000.00", "3000.00"}));
}

TEST_F(BudgetForecastTest, TableColumnsAndACutOffInThisMonth)
{
    QList<HomeBudgetItem> items = {item(HomeBudgetType::Income, 1000), item(HomeBudgetType::Expense, 400),
                                   item(HomeBudgetType::Expense, 50, HomeBudgetFrequency::Monthly,
                                        CDateTime(2020, 1, 1), CDateTime(2021, 1, 31)),
                                   item(HomeBudgetType::Inflation, 0.0)};
    items[1].Content = QStringLiteral("房租");
    CDateTime start;
    // The cut-off lies before today's date but in the same month, and February is still projected
    // and shown as a whole month.
    CBudgetHome([](int, int) { return QList<double>(); }).Forecast(start, items, CDateTime(2030, 2, 1));
    const ForecastTable plain = ForecastTable::Build(items, start, CDateTime(2030, 2, 1), 100, false);
    ASSERT_EQ(plain.rows.size(), 2);
    EXPECT_EQ(plain.rows[0], QStringList({"期初财产余额", "", "", "", "100.00", "100.00"}));
    // 1000 - 400 leaves 600, and the opening 100 makes it 700. With a rate of 0 the purchasing
    // power equals the balance.
    EXPECT_EQ(plain.rows[1], QStringList({"2030-02-28", "1000.00", "400.00", "600.00", "700.00", "700.00"}));
    QStringList captions;
    for (const ForecastColumn& c : plain.columns)
        captions.append(c.caption);
    EXPECT_EQ(captions, QStringList({"日期", "收入", "支出", "盈余", "盈余累计", "实际购买力"}));

    const ForecastTable details = ForecastTable::Build(items, start, CDateTime(2030, 2, 1), 100, true);
    // Three item columns, for the income and the two expenses, beside the date, surplus, running
    // total and purchasing power. The inflation item gets none, while the expense that ended in
    // 2021 keeps its column with an empty cell.
    ASSERT_EQ(details.columns.size(), 3 + 4);
    EXPECT_EQ(details.columns[2].caption, QStringLiteral("房租"));
    EXPECT_EQ(details.rows[1], QStringList({"2030-02-28", "1000.00", "400.00", "", "600.00", "700.00", "700.00"}));

    // A cut-off before this month gives the opening row alone.
    EXPECT_EQ(ForecastTable::Build(items, start, CDateTime(2030, 1, 31), 100, false).rows.size(), 1);
}

} // namespace
