/*
 * Tests sums of income, expense and property over voucher-number ranges and calendar periods. The
 * fixture books random but repeatable entries through SaveVoucher and keeps the same lines in a
 * vector; the larger tests add up that vector in plain loops and compare the sums with what the
 * period functions return. Smaller tests use a few fixed vouchers to pin down where weeks, days,
 * quarters and number bounds begin and end, and how item usage and the item cache behave. SetUp
 * has to load the item types before anything is booked.
 */
#include "BookDatabase.h"

#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/PeriodTotals.h"
#include "bookkeeping/VoucherNumber.h"

#include <QRandomGenerator>
#include <functional>
#include <map>

namespace {

// One voucher line as the test remembers it. inputType is the stored entry type, which
// StoredEntryType derives from the one given to book.
struct Line
{
    CDateTime date;
    int inputType;
    QString item;
    double cash;
    bool debit;
};

// Two years of entries, and the same entries kept in the test to total them independently.
class PeriodTotalsTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        types = addItemOfEveryType();
    }

    // Lets BuildVoucherLines turn the entry into lines, saves them and copies the same lines into
    // model. The expected sums thus rest on the builder's lines, and only the adding up is
    // independent.
    void book(const CDateTime& date, int inputType, const QStringList& items, double amount1, double amount2 = 0.0)
    {
        EntryValues entry;
        entry.inputType = inputType;
        entry.content = QStringLiteral("e");
        entry.amount1 = amount1;
        entry.amount2 = amount2;
        for (int i = 0; i < items.size(); ++i) {
            entry.itemNo[i] = items[i];
            // An item missing from types would get type 0 here, so callers use only items that
            // SetUp has added.
            entry.itemType[i] = types[items[i]];
        }
        VoucherHeader header;
        header.Input_Time = date;
        header.Input_Type = inputType;
        QString refusal;
        const QList<VoucherLine> lines = BuildVoucherLines(entry);
        // A refused save leaves the method before anything reaches model, so model holds saved
        // entries only.
        ASSERT_NE(SaveVoucher(header, lines, 0, &refusal), 0);
        for (const VoucherLine& line : lines)
            model.push_back({date, StoredEntryType(inputType), line.itemNo, line.cash, line.isDebit});
    }

    // Books two opening entries and then 400 random ones. The seed is fixed, so the book is the
    // same in every run.
    void fillTwoYears()
    {
        book(CDateTime(2023, 1, 1), 1, {"301", "10103"}, 1000.0);
        book(CDateTime(2023, 1, 1), 1, {"305", "10103"}, 300.0);
        QRandomGenerator random(4103);
        const CDateTime first(2023, 1, 1);
        for (int i = 0; i < 400; ++i) {
            // 2023 has 365 days and 2024 has 366, so the 731 offsets from 0 to 730 end on 31
            // December 2024.
            const CDateTime date = first.AddDays(random.bounded(731));
            const double a = 1 + random.bounded(50000) / 100.0;
            const double b = random.bounded(5000) / 100.0;
            const QString money = random.bounded(2) ? QStringLiteral("301") : QStringLiteral("302");
            const QString income = random.bounded(2) ? QStringLiteral("10101") : QStringLiteral("10102");
            const QString expense = random.bounded(2) ? QStringLiteral("20101") : QStringLiteral("20102");
            // The draw is 0 to 6. Types 2 and 3 have two cases each and so come up about twice as
            // often as 41, 13 and 10.
            switch (random.bounded(7)) {
            case 0:
            case 1:
                book(date, 2, {income, money}, a);
                break;
            case 2:
            case 3:
                // About one expense in three is booked against 306 instead of 301 or 302.
                book(date, 3, {expense, random.bounded(3) ? money : QStringLiteral("306")}, a);
                break;
            case 4:
                book(date, 41, {"302", "301", income}, a, b);
                break;
            case 5:
                book(date, 13, {"306", money, expense}, a, b);
                break;
            default:
                // b is 0.00 to 49.99, so the second amount lies between 25.00 below the first and
                // 24.99 above it.
                book(date, 10, {"303", money, income}, a, a + b - 25.0);
                break;
            }
        }
    }

    // The signed total of lines of one item type, by a period function over the line's date.
    std::map<std::pair<QString, int>, double> expectedTotals(int itemType, const CDateTime& from, const CDateTime& to,
                                                             const std::function<int(const CDateTime&)>& period)
    {
        std::map<std::pair<QString, int>, double> totals;
        for (const Line& line : model) {
            // Opening entries, stored type 1, belong to no period. Both end dates are included.
            if (types[line.item] != itemType || line.inputType == 1 || line.date < from || line.date > to)
                continue;
            // IsPositiveSide tells which side raises an item of this type; a line on the other
            // side lowers the total.
            totals[{line.item, period(line.date)}] += IsPositiveSide(itemType, line.debit) ? line.cash : -line.cash;
        }
        return totals;
    }

    // The range is passed on as whole months, from the first number of from's month to the last of
    // to's. The model is filtered by date, so from and to have to be the first and last day of a
    // month for both to cover the same entries.
    void checkTotals(bool income, PeriodKind kind, const CDateTime& from, const CDateTime& to,
                     const std::function<int(const CDateTime&)>& period, int expectedCount)
    {
        const int itemType = income ? 1 : 2;
        // -1 is no possible count, so a call that leaves it unset is noticed.
        int count = -1;
        CDateTime start;
        const QList<ItemPeriodTotals> totals =
            GetPeriodTotals(income, kind, VoucherNumber::MonthFirstOf(from), VoucherNumber::MonthLastOf(to), &count, &start);
        ASSERT_EQ(count, expectedCount) << "kind " << int(kind);
        const auto expected = expectedTotals(itemType, from, to, period);
        QStringList codes;
        for (const ItemPeriodTotals& node : totals) {
            codes.append(node.Item_No);
            ASSERT_EQ(node.amounts.size(), count);
            for (int p = 0; p < count; ++p) {
                // An item without a line in a period has no key in expected, and the function has
                // to report 0.0 there. The tolerance allows for rounding when the amounts are
                // added in another order.
                const auto found = expected.find({node.Item_No, p});
                EXPECT_NEAR(node.amounts[p], found == expected.end() ? 0.0 : found->second, 1e-6)
                    << "kind " << int(kind) << " item " << node.Item_No.toStdString() << " period " << p;
            }
        }
        // Items without an amount are listed too: 10103 occurs only in the opening entries, which
        // no period counts.
        EXPECT_EQ(codes, income ? (QStringList{"10101", "10102", "10103"}) : (QStringList{"20101", "20102"}));
    }

    // Item type by item number; 1 is income and 2 is expense.
    std::map<QString, int> types;
    std::vector<Line> model;
};

TEST_F(PeriodTotalsTest, PeriodTotalsMatchAnIndependentSum)
{
    fillTwoYears();
    // The range begins in February and ends in November, so its first and last years and quarters
    // are only partly covered.
    const CDateTime from(2023, 2, 1);
    const CDateTime to(2024, 11, 30);
    for (bool income : {true, false}) {
        checkTotals(income, PeriodKind::Whole, from, to, [](const CDateTime&) { return 0; }, 1);
        checkTotals(income, PeriodKind::Years, from, to, [](const CDateTime& d) { return d.GetYear() - 2023; }, 2);
        // Quarters count from January 2023. November 2024 gives 4 + 10 / 3 = 7 in integer
        // division, the last of 8.
        checkTotals(income, PeriodKind::Quarters, from, to,
                    [](const CDateTime& d) { return (d.GetYear() - 2023) * 4 + (d.GetMonth() - 1) / 3; }, 8);
        // February 2023 is period 0 and November 2024 is 12 + 11 - 2 = 21, which makes 22 months.
        checkTotals(income, PeriodKind::Months, from, to,
                    [](const CDateTime& d) { return (d.GetYear() - 2023) * 12 + d.GetMonth() - 2; }, 22);
    }
}

TEST_F(PeriodTotalsTest, WeeksAndDaysStartAtTheFirstVoucher)
{
    addVoucher(CDateTime(2024, 3, 3), 2, QStringLiteral("sunday"), QStringLiteral("301"), QStringLiteral("10101"), 5.0);
    addVoucher(CDateTime(2024, 3, 4), 2, QStringLiteral("monday"), QStringLiteral("301"), QStringLiteral("10101"), 7.0);
    addVoucher(CDateTime(2024, 3, 11), 2, QStringLiteral("next"), QStringLiteral("301"), QStringLiteral("10102"), 9.0);
    int count = 0;
    CDateTime start;
    QList<ItemPeriodTotals> totals = GetPeriodTotals(true, PeriodKind::Weeks, 202403000, 202403999, &count, &start);
    EXPECT_EQ(start, CDateTime(2024, 2, 26)); // the Monday six days before the Sunday
    // The weeks begin on 26 February, 4 March and 11 March. None follows the week of the last
    // voucher, although the range runs to the end of March.
    EXPECT_EQ(count, 3);
    ASSERT_EQ(totals.size(), 3); // in code order: 10101, 10102, 10103
    EXPECT_EQ(totals[0].Item_No, QStringLiteral("10101"));
    EXPECT_EQ(totals[2].Item_No, QStringLiteral("10103"));
    EXPECT_EQ(totals[0].amounts, (QList<double>{5.0, 7.0, 0.0}));
    EXPECT_EQ(totals[1].amounts, (QList<double>{0.0, 0.0, 9.0}));
    EXPECT_EQ(totals[2].amounts, (QList<double>{0.0, 0.0, 0.0}));

    // The lower bound leaves out the Sunday voucher, 202403001, so Monday's is now the first.
    totals = GetPeriodTotals(true, PeriodKind::Weeks, 202403002, 202403999, &count, &start);
    EXPECT_EQ(start, CDateTime(2024, 3, 4)); // a Monday starts its own week
    EXPECT_EQ(count, 2);

    totals = GetPeriodTotals(true, PeriodKind::Days, 202403000, 202403999, &count, &start);
    EXPECT_EQ(start, CDateTime(2024, 3, 3));
    // 3 to 11 March are 9 days with both ends counted, so the 4th has index 1 and the 11th index
    // 8.
    EXPECT_EQ(count, 9);
    EXPECT_EQ(totals[0].amounts[1], 7.0);
    EXPECT_EQ(totals[1].amounts[8], 9.0);

    // A range without a voucher has no days and no weeks, not one dated today.
    for (PeriodKind kind : {PeriodKind::Days, PeriodKind::Weeks}) {
        totals = GetPeriodTotals(true, kind, 202406000, 202406999, &count, &start);
        EXPECT_EQ(count, 0);
        for (const ItemPeriodTotals& item : totals)
            EXPECT_TRUE(item.amounts.isEmpty());
    }
}

TEST_F(PeriodTotalsTest, QuartersOfOneYear)
{
    int count = 0;
    CDateTime start;
    GetPeriodTotals(true, PeriodKind::Quarters, 202401000, 202403999, &count, &start);
    EXPECT_EQ(count, 1);
    GetPeriodTotals(true, PeriodKind::Quarters, 202401000, 202412999, &count, &start);
    EXPECT_EQ(count, 4);
    GetPeriodTotals(true, PeriodKind::Quarters, 202405000, 202412999, &count, &start);
    // A range from May begins with the quarter that holds May, which starts in April; quarters 2,
    // 3 and 4 remain.
    EXPECT_EQ(start, CDateTime(2024, 4, 1));
    EXPECT_EQ(count, 3);
}

TEST_F(PeriodTotalsTest, IncomeExpenseSeriesMatchesAnIndependentSum)
{
    fillTwoYears();
    // slot gives a date's place in the series. Periods count from 1, because slot 0 is kept for
    // what came before the range.
    struct Case
    {
        PeriodUnit kind;
        int fromYmd;
        int toYmd;
        std::function<int(const CDateTime&)> slot;
    };
    const Case cases[] = {
        {PeriodUnit::Year, 20230615, 20241231, [](const CDateTime& d) { return d.GetYear() - 2023 + 1; }},
        {PeriodUnit::Month, 20230301, 20240531, [](const CDateTime& d) { return (d.GetYear() - 2023) * 12 + d.GetMonth() - 3 + 1; }},
        {PeriodUnit::Day, 20230310, 20230420,
         [](const CDateTime& d) { return int(d.DaysTo(CDateTime(2023, 3, 10))) + 1; }},
    };
    for (const Case& c : cases) {
        for (bool withOpening : {false, true}) {
            QList<IncomeExpense> series;
            const int n = GetIncomeExpenseSeries(c.kind, c.fromYmd, c.toYmd, series, withOpening);
            // The extra one is slot 0. March 2023 to May 2024 are 15 months, so the series has 16
            // slots.
            ASSERT_EQ(n, CountPeriods(c.kind, c.fromYmd, c.toYmd) + 1);
            ASSERT_EQ(series.size(), n);
            std::vector<IncomeExpense> expected(n, IncomeExpense{0.0, 0.0});
            // The first period begins with the whole unit that holds fromYmd: for years 20230615 /
            // 10000 * 10000 + 101 = 20230101, while a day stands for itself.
            const int firstSlotDay = c.kind == PeriodUnit::Year ? c.fromYmd / 10000 * 10000 + 101
                                     : c.kind == PeriodUnit::Month ? c.fromYmd / 100 * 100 + 1
                                                   : c.fromYmd;
            const CDateTime rangeStart(firstSlotDay / 10000, firstSlotDay / 100 % 100, firstSlotDay % 100);
            for (const Line& line : model) {
                const int type = types[line.item];
                if (type != 1 && type != 2)
                    continue;
                // Element 0 of a slot is income and element 1 expense. Expense is carried as a
                // negative number, so 20.00 spent is expected as -20.00.
                const double value = (type == 1 ? 1.0 : -1.0) * (IsPositiveSide(type, line.debit) ? line.cash : -line.cash);
                // Opening entries are settled before any date is looked at: their income lines go
                // to slot 0 if the opening is wanted, and otherwise they are dropped.
                if (line.inputType == 1) {
                    if (withOpening && type == 1)
                        expected[0][0] += value;
                    continue;
                }
                int slot = c.slot(line.date);
                // The computed slot is of no use for earlier lines: January 2023 in the month case
                // gives 1 - 3 + 1 = -1. They are skipped or moved to slot 0 before the index is
                // used.
                if (line.date < rangeStart) {
                    if (!withOpening)
                        continue;
                    slot = 0;
                }
                // Lines after the range end here: June 2024 in the month case gives 12 + 6 - 3 + 1
                // = 16, which equals n.
                if (slot >= n)
                    continue;
                expected[slot][type - 1] += value;
            }
            for (int k = 0; k < n; ++k) {
                EXPECT_NEAR(series[k][0], expected[k][0], 1e-6) << "unit " << int(c.kind) << " slot " << k;
                EXPECT_NEAR(series[k][1], expected[k][1], 1e-6) << "unit " << int(c.kind) << " slot " << k;
            }
        }
    }
    // A reversed range gives 0 and leaves the caller's list alone, which is why the list starts
    // with an element.
    QList<IncomeExpense> untouched{{1.0, 2.0}};
    EXPECT_EQ(GetIncomeExpenseSeries(PeriodUnit::Month, 20231231, 20230101, untouched, false), 0);
    EXPECT_EQ(untouched.size(), 1);
}

TEST_F(PeriodTotalsTest, SeriesKeepsTwoMarchesApart)
{
    addVoucher(CDateTime(2023, 3, 9), 2, QStringLiteral("a"), QStringLiteral("301"), QStringLiteral("10101"), 5.0);
    addVoucher(CDateTime(2024, 3, 9), 2, QStringLiteral("b"), QStringLiteral("301"), QStringLiteral("10101"), 7.0);
    QList<IncomeExpense> series;
    // 24 months and slot 0 make 25. March 2023 is slot 3 and March 2024 is 12 + 3 = 15.
    ASSERT_EQ(GetIncomeExpenseSeries(PeriodUnit::Month, 20230101, 20241231, series, false), 25);
    EXPECT_EQ(series[3][0], 5.0);
    EXPECT_EQ(series[15][0], 7.0);
    double total = 0;
    for (const IncomeExpense& slot : series)
        total += slot[0];
    // The sum over all slots shows that neither amount turns up a second time elsewhere.
    EXPECT_EQ(total, 12.0);
}

TEST_F(PeriodTotalsTest, NetPropertyBeforeAMonth)
{
    fillTwoYears();
    // Nothing lies before the first date, not even the openings of that same day, so 0 is expected
    // there; the last date comes after every entry.
    for (const CDateTime& monthStart : {CDateTime(2023, 1, 1), CDateTime(2023, 2, 1), CDateTime(2024, 7, 1),
                                        CDateTime(2025, 1, 1)}) {
        double expected = 0.0;
        for (const Line& line : model) {
            // Opening entries count here, as only the date decides. Debit adds and credit
            // subtracts for all balance-sheet types alike.
            if (line.date < monthStart && IsBalanceSheetType(types[line.item]))
                expected += line.debit ? line.cash : -line.cash;
        }
        EXPECT_NEAR(GetNetPropertyBefore(VoucherNumber::MonthFirstOf(monthStart)), expected, 1e-6)
            << monthStart.ToIsoDate().toStdString();
    }
}

TEST_F(PeriodTotalsTest, BoundsOfTheBookAndOfDays)
{
    // Both start at -1 to show that an empty book sets them to 0 although the call returns false.
    int first = -1;
    int last = -1;
    EXPECT_FALSE(GetVoucherNoBounds(&first, &last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);

    addVoucher(CDateTime(2024, 3, 5), 2, QStringLiteral("a"), QStringLiteral("301"), QStringLiteral("10101"), 1.0);
    addVoucher(CDateTime(2024, 3, 5), 2, QStringLiteral("b"), QStringLiteral("301"), QStringLiteral("10101"), 1.0);
    addVoucher(CDateTime(2024, 3, 9), 2, QStringLiteral("c"), QStringLiteral("301"), QStringLiteral("10101"), 1.0);
    addVoucher(CDateTime(2024, 5, 2), 2, QStringLiteral("d"), QStringLiteral("301"), QStringLiteral("10101"), 1.0);
    EXPECT_TRUE(GetVoucherNoBounds(&first, &last));
    // The running number starts again in each month: March has 001 to 003, and the voucher in May
    // is 001 again.
    EXPECT_EQ(first, 202403001);
    EXPECT_EQ(last, 202405001);

    // true asks for the first voucher on or after the day, false for the last one on or before it.
    // The 5th has two vouchers, so the answers differ.
    EXPECT_EQ(GetVoucherOfDate(CDateTime(2024, 3, 5), true), 202403001);
    EXPECT_EQ(GetVoucherOfDate(CDateTime(2024, 3, 5), false), 202403002);
    // A day without entries: the nearest voucher on the side asked for, so the range is empty.
    EXPECT_EQ(GetVoucherOfDate(CDateTime(2024, 3, 7), true), 202403003);
    EXPECT_EQ(GetVoucherOfDate(CDateTime(2024, 3, 7), false), 202403002);
    EXPECT_EQ(GetVoucherOfDate(CDateTime(2024, 4, 20), true), 202405001);
    EXPECT_EQ(GetVoucherOfDate(CDateTime(2024, 4, 20), false), 202403003);
    // Nothing on that side at all: a bound past (or before) every voucher, never the whole book.
    EXPECT_GT(GetVoucherOfDate(CDateTime(2024, 6, 1), true), 202405001);
    EXPECT_LT(GetVoucherOfDate(CDateTime(2024, 1, 1), false), 202403001);

    // Year and month bounds are built from the number alone, with 000 and 999 enclosing the
    // month's vouchers. A day is not part of the number, so its bound is that of a real voucher.
    EXPECT_EQ(GetVoucherNoBound(PeriodUnit::Year, 2024, true), 202401000);
    EXPECT_EQ(GetVoucherNoBound(PeriodUnit::Year, 2024, false), 202412999);
    EXPECT_EQ(GetVoucherNoBound(PeriodUnit::Month, 202403, false), 202403999);
    EXPECT_EQ(GetVoucherNoBound(PeriodUnit::Day, 20240309, true), 202403003);
}

TEST(CountPeriods, BothEndsCount)
{
    // 2024 has a 29 February between the two dates and 2023 has not, hence 3 days and 2.
    EXPECT_EQ(CountPeriods(PeriodUnit::Day, 20240228, 20240301), 3);
    EXPECT_EQ(CountPeriods(PeriodUnit::Day, 20230228, 20230301), 2);
    // Calendar units are counted, not elapsed time: these two dates are one day apart but touch
    // two years.
    EXPECT_EQ(CountPeriods(PeriodUnit::Year, 20231231, 20240101), 2);
    EXPECT_EQ(CountPeriods(PeriodUnit::Month, 20231215, 20240105), 2);
    EXPECT_EQ(CountPeriods(PeriodUnit::Month, 20240105, 20231215), 2); // months are counted in order
}

TEST_F(PeriodTotalsTest, ItemUsageByVouchersAndPlans)
{
    addVoucher(CDateTime(2024, 3, 5), 2, QStringLiteral("a"), QStringLiteral("301"), QStringLiteral("10101"), 1.0);
    exec(QStringLiteral("INSERT INTO Detail_Plan (PlanID, Line_No, Item_No) VALUES (1, 0, '20101'), (1, 1, '301')"));
    // 0x01 marks use in vouchers and 0x10 use in plans; 301 occurs in both and gives 0x11.
    EXPECT_EQ(GetItemUsage(QStringLiteral("10101")), 0x01);
    EXPECT_EQ(GetItemUsage(QStringLiteral("20101")), 0x10);
    EXPECT_EQ(GetItemUsage(QStringLiteral("301")), 0x11);
    EXPECT_EQ(GetItemUsage(QStringLiteral("20102")), 0);
    EXPECT_EQ(GetItemUsage(QStringLiteral("' OR 1=1 --")), 0);
}

TEST_F(PeriodTotalsTest, ItemCacheReadsTheChartAndRereadsWhenStale)
{
    EXPECT_EQ(GetItemType(QStringLiteral("101")), 1); // a branch shows its first leaf child's type
    EXPECT_TRUE(IsLeafItem(QStringLiteral("10101")));
    EXPECT_FALSE(IsLeafItem(QStringLiteral("101")));
    EXPECT_EQ(GetItemName(QStringLiteral("303")), QStringLiteral("科目303"));
    // The path holds the parent's name and a backslash, without the item's own name.
    EXPECT_EQ(GetItemFullPath(QStringLiteral("10102")), QStringLiteral("科目101\\"));
    // The leaves 10101 to 10103 are counted; their branch 101 is not, although it reports type 1
    // as well.
    EXPECT_EQ(CountItemsOfType(1, true), 3);

    // The table changes without the cache being told, so the old name stays until
    // InvalidateItemCache. Code that writes to Item has to call it.
    exec(QStringLiteral("UPDATE Item SET Item_Name = '新名' WHERE Item_No = '303'"));
    EXPECT_EQ(GetItemName(QStringLiteral("303")), QStringLiteral("科目303"));
    InvalidateItemCache();
    EXPECT_EQ(GetItemName(QStringLiteral("303")), QStringLiteral("新名"));
}

} // namespace
