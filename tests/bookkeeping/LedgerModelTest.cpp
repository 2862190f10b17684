/*
 * Checks the rows LedgerModel builds for the ledger views against figures worked out by hand. A
 * test books entries into the fixture's database, makes a model for one view, calls load with the
 * first and last voucher number of a month range, then looks rows up by key. An entry's key is its
 * voucher number, negated when the row is generated. A month's key is its yyyymm, a year's is the
 * year followed by 99, the opening row's is 0 and the cumulative row's is 99. Entries have to be
 * booked before load, which is what reads them.
 */
#include "BookDatabase.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/LedgerModel.h"
#include "bookkeeping/VoucherLines.h"
#include "bookkeeping/VoucherNumber.h"

#include <array>
#include <map>

namespace {

using namespace AccountCommand;

// Google Test builds a new fixture object for each test, so the counter starts at 0 and the first
// entry booked has the content c1. The fill cases rely on that in their expected texts.
class LedgerModelTest : public BookDatabaseTest
{
protected:
    // The base goes first because the items are added to the database it sets up. The entries
    // booked later name these items by number.
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        types = addItemOfEveryType();
    }

    // Returns the voucher number, from which the tests form row keys. The meaning of the amounts
    // follows the input type: a sale (10) takes cost and proceeds, such as 1000 and 1200, while a
    // withdrawal (41) takes the sum and its interest.
    int book(const CDateTime& date, int inputType, const QStringList& items, double amount1, double amount2 = 0.0,
             int depositCode = 0)
    {
        return addEntry(date, inputType, QStringLiteral("c%1").arg(++counter), items, amount1, amount2, depositCode);
    }

    // Keeps the model's order, so comparing the whole list also catches a misplaced row or one too
    // many.
    static QStringList keys(const LedgerModel& model)
    {
        QStringList out;
        for (const LedgerRow& row : model.rows())
            out.append(row.key);
        return out;
    }

    // The result points into the model's own rows, so it must not be kept across another load. It
    // is null when no row has the key.
    static const LedgerRow* row(const LedgerModel& model, const QString& key)
    {
        for (const LedgerRow& r : model.rows()) {
            if (r.key == key)
                return &r;
        }
        return nullptr;
    }

    // A missing row gives a text naming its key, so a failed comparison says which row was absent.
    // A column past the end gives an empty string, so expecting "" does not prove that the column
    // exists.
    static QString cell(const LedgerModel& model, const QString& key, int column)
    {
        const LedgerRow* r = row(model, key);
        return r ? r->cells.value(column) : QStringLiteral("<no row %1>").arg(key);
    }

    std::map<QString, int> types;
    int counter = 0;
};

// With no entries in May 2030 there is no 203005 row, yet the year of the range and the cumulative
// row still appear.
TEST_F(LedgerModelTest, EmptyBookShowsOpeningTheRangesYearAndTheCumulativeRow)
{
    LedgerModel model(IncomeExpense);
    model.load(VoucherNumber::MonthFirst(203005), VoucherNumber::MonthLast(203005));
    EXPECT_EQ(keys(model), (QStringList{"0", "203099", "99"}));
    EXPECT_EQ(cell(model, "0", 1), "  期初财产");
    EXPECT_EQ(cell(model, "0", 6), "0.00");
    EXPECT_EQ(cell(model, "203099", 1), "  2030 年 统 计");
    EXPECT_EQ(cell(model, "99", 1), "  累         计");
    EXPECT_EQ(row(model, "0")->kind, LedgerRow::Opening);
    EXPECT_EQ(row(model, "99")->kind, LedgerRow::Statistic);
}

TEST_F(LedgerModelTest, ACommandThatIsNoLedgerViewGivesNoRows)
{
    // The entry lies inside the loaded range, so the empty result comes from the command and not
    // from an empty book.
    book(CDateTime(2024, 5, 3), 2, {"10101", "301"}, 5.0);
    LedgerModel model(32920);
    model.load(VoucherNumber::MonthFirst(202405), VoucherNumber::MonthLast(202405));
    EXPECT_TRUE(model.rows().isEmpty());
}

// November to February: opening, months and years, the zero-gain sale without a row, and totals
// taken by hand from the entries below.
TEST_F(LedgerModelTest, NovemberToFebruaryGivesMonthAndYearRowsWithWholeYearTotals)
{
    // Type 1 is an opening entry: it counts in the opening balance but not in the income of 2023.
    book(CDateTime(2023, 1, 1), 1, {"301", "10103"}, 1000.0);
    book(CDateTime(2023, 10, 5), 2, {"10101", "301"}, 50.0);
    const int nov = book(CDateTime(2023, 11, 3), 2, {"10101", "301"}, 100.0);
    const int dec = book(CDateTime(2023, 12, 9), 3, {"20101", "301"}, 30.0);
    // Cost and proceeds are both 400, so the gain is 0. The sale gets no row, and January, holding
    // nothing else, gets no 202401 row either.
    book(CDateTime(2024, 1, 15), 10, {"303", "301", "10102"}, 400.0, 400.0);
    const int feb = book(CDateTime(2024, 2, 20), 41, {"302", "301", "10102"}, 200.0, 5.0);
    // This entry and the next lie after the range. March still counts in the 2024 row, while June
    // 2025 reaches only the cumulative row.
    book(CDateTime(2024, 3, 2), 2, {"10101", "301"}, 7.0);
    book(CDateTime(2025, 6, 2), 2, {"10101", "301"}, 11.0);

    LedgerModel model(IncomeExpense);
    model.setUserNames([](int user) { return QStringLiteral("用户%1").arg(user); });
    model.load(VoucherNumber::MonthFirst(202311), VoucherNumber::MonthLast(202402));
    // The withdrawal shows up in this view only through its interest, as a generated row, hence
    // the negated number.
    const QString n = QString::number(nov), d = QString::number(dec), f = QString::number(-feb);
    EXPECT_EQ(keys(model), (QStringList{"0", n, "202311", d, "202312", "202399", f, "202402", "202499", "99"}));

    // 1000 of opening property plus the 50 earned in October, before the range.
    EXPECT_EQ(cell(model, "0", 6), "1050.00");
    EXPECT_EQ(cell(model, n, 4), "100.00");
    EXPECT_EQ(cell(model, n, 6), "1150.00");
    EXPECT_EQ(cell(model, n, 7), "用户1");
    EXPECT_EQ(cell(model, n, 8), "");
    EXPECT_EQ(cell(model, "202311", 1), "  11 月 统 计");
    EXPECT_EQ(cell(model, "202312", 5), "30.00");
    // The year row covers all of 2023, not just the months shown: 50 from October plus 100 from
    // November. The opening 1000 is left out.
    EXPECT_EQ(cell(model, "202399", 4), "150.00");
    EXPECT_EQ(cell(model, "202399", 5), "30.00");
    EXPECT_EQ(row(model, f)->kind, LedgerRow::Generated);
    EXPECT_TRUE(cell(model, f, 1).startsWith("【存款利息】"));
    EXPECT_EQ(cell(model, f, 4), "5.00");
    EXPECT_EQ(cell(model, "202402", 1), "   2 月 统 计");
    // 5 of interest in February plus 7 from March.
    EXPECT_EQ(cell(model, "202499", 4), "12.00");
    // Income of all dates: 50 + 100 + 5 + 7 + 11 = 173.
    EXPECT_EQ(cell(model, "99", 4), "173.00");
    EXPECT_EQ(cell(model, "99", 5), "30.00");
}

TEST_F(LedgerModelTest, YearsOfTheRangeAfterTheLastVoucherEndWithTheirOwnRows)
{
    book(CDateTime(2023, 11, 3), 2, {"10101", "301"}, 100.0);
    LedgerModel model(IncomeExpense);
    model.load(VoucherNumber::MonthFirst(202311), VoucherNumber::MonthLast(202402));
    const QStringList k = keys(model);
    // The first two rows, the opening and the entry itself, are skipped. December to February have
    // no entries and so no month rows, but 2024 belongs to the range and ends with a year row of
    // zeros.
    EXPECT_EQ(k.mid(2), (QStringList{"202311", "202399", "202499", "99"}));
    EXPECT_EQ(cell(model, "202499", 4), "0.00");
}

// One entry and what a view should make of it. Only the columns named in cells are compared. A, B
// and C are the values expected in the members of LedgerTotals with the same names after this
// single entry. When listed is false the remaining expectations are not looked at.
struct FillCase
{
    const char* name;
    int view;
    int inputType;
    QStringList items;
    double amount1;
    double amount2;
    bool listed;
    std::map<int, QString> cells;
    double A, B, C;
};

class FillEntryRowTest : public LedgerModelTest, public ::testing::WithParamInterface<FillCase>
{
};

TEST_P(FillEntryRowTest, WritesTheViewsCellsAndTotals)
{
    const FillCase& c = GetParam();
    // Deposit code 12 is passed for every case, but only DepositIn32901 checks a text for it, 一年定期
    // in column 4.
    const int number = book(CDateTime(2024, 5, 6), c.inputType, c.items, c.amount1, c.amount2, 12);
    LedgerModel model(c.view);
    model.load(VoucherNumber::MonthFirst(202405), VoucherNumber::MonthLast(202405));
    // The row may be stored under either sign, depending on whether the view shows the entry
    // itself or a generated row. Finding one of the two counts as listed.
    const LedgerRow* entry = row(model, QString::number(number));
    const LedgerRow* generated = row(model, QString::number(-number));
    ASSERT_EQ(entry != nullptr || generated != nullptr, c.listed);
    // Both pointers are null here, so going on would dereference null.
    if (!c.listed)
        return;
    const LedgerRow& r = entry ? *entry : *generated;
    for (const auto& [column, text] : c.cells)
        EXPECT_EQ(r.cells.value(column), text) << "column " << column;
    EXPECT_EQ(r.cells.value(0), "2024-05-06");
    // The loaded rows hold only texts, so the totals are checked by a direct call to FillEntryRow
    // with fresh totals. The entry is rebuilt by hand without date, number or content, which is
    // why the cells of scratch are not compared.
    LedgerTotals totals;
    LedgerEntry e;
    e.inputType = StoredEntryType(c.inputType);
    e.amount1 = c.amount1;
    e.amount2 = c.amount2;
    for (int i = 0; i < c.items.size(); ++i)
        e.itemNo[i] = c.items[i];
    LedgerRow scratch;
    model.FillEntryRow(scratch, e, totals);
    EXPECT_DOUBLE_EQ(totals.A, c.A);
    EXPECT_DOUBLE_EQ(totals.B, c.B);
    EXPECT_DOUBLE_EQ(totals.C, c.C);
}

// The loan cases show that column 2 takes the view's own item whichever side it was booked on:
// lending books 304 then 301, collecting 301 then 304, and both show 304 first. For a sale with
// cost 1000 and proceeds 1200, the income view records only the gain of 200. The investment view
// shows cost, proceeds, gain and 200 / 1000 = 20.0%, and its balance falls by the cost, to -1000.
const FillCase kFillCases[] = {
    {"IncomeIn32900", IncomeExpense, 2, {"10101", "301"}, 80, 0, true, {{2, "科目10101"}, {3, "科目301"}, {4, "80.00"}, {6, "80.00"}}, 80, 0, 0},
    {"ExpenseIn32900", IncomeExpense, 3, {"20101", "301"}, 30, 0, true, {{2, "科目20101"}, {5, "30.00"}, {6, "-30.00"}}, 0, 30, 0},
    {"SaleGainIn32900", IncomeExpense, 10, {"303", "301", "10102"}, 1000, 1200, true, {{1, "【投资收益】c1"}, {2, "科目10102"}, {3, "科目301"}, {4, "200.00"}}, 200, 0, 0},
    {"SaleLossIn32900", IncomeExpense, 10, {"303", "301", "10102"}, 1000, 900, true, {{5, "100.00"}}, 0, 100, 0},
    {"ZeroGainSaleIn32900", IncomeExpense, 10, {"303", "301", "10102"}, 1000, 1000, false, {}, 0, 0, 0},
    {"CardInterestIn32900", IncomeExpense, 13, {"306", "301", "20102"}, 500, 3, true, {{1, "【信用卡利息】c1"}, {2, "科目20102"}, {5, "3.00"}}, 0, 3, 0},
    {"LendIn32904", MoneyLent, 5, {"304", "301"}, 60, 0, true, {{2, "科目304"}, {3, "科目301"}, {4, "60.00"}}, 60, 0, 0},
    {"CollectIn32904", MoneyLent, 6, {"301", "304"}, 20, 0, true, {{2, "科目304"}, {3, "科目301"}, {5, "20.00"}}, 0, 20, 0},
    {"BorrowIn32905", MoneyBorrowed, 7, {"301", "305"}, 70, 0, true, {{2, "科目305"}, {4, "70.00"}}, 70, 0, 0},
    {"SaleIn32906", Investment, 10, {"303", "301", "10102"}, 1000, 1200, true, {{5, "1000.00"}, {6, "1200.00"}, {7, "200.00"}, {8, "20.0%"}, {9, "-1000.00"}}, 0, 1000, 1200},
    {"BuyIn32906", Investment, 9, {"303", "301"}, 500, 0, true, {{4, "500.00"}, {5, ""}, {9, "500.00"}}, 500, 0, 0},
    {"CardShoppingIn32908", CreditCard, 3, {"20101", "306"}, 45, 0, true, {{2, "科目306"}, {3, "科目20101"}, {4, "45.00"}, {7, "45.00"}}, 45, 0, 0},
    {"CashExpenseNotIn32908", CreditCard, 3, {"20101", "301"}, 45, 0, false, {}, 0, 0, 0},
    {"RepaymentIn32908", CreditCard, 13, {"306", "301", "20102"}, 500, 3, true, {{5, "500.00"}, {6, "3.00"}}, 0, 500, 3},
    {"DepositIn32901", DepositWithdraw, 40, {"302", "301"}, 900, 0, true, {{4, "一年定期"}, {5, "900.00"}, {8, "1"}}, 900, 0, 0},
    {"WithdrawIn32901", DepositWithdraw, 41, {"302", "301", "10102"}, 200, 5, true, {{2, "科目301"}, {3, "科目302"}, {6, "200.00"}, {7, "5.00"}}, 0, 200, 5},
    {"MoveIn32902", CashMoves, 42, {"301", "302"}, 12, 0, true, {{4, "12.00"}, {5, "1"}, {6, ""}}, 0, 0, 0},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Views, FillEntryRowTest, ::testing::ValuesIn(kFillCases),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// Opening rows of each view: the opening entries and what lies before the range, totalled by hand.
TEST_F(LedgerModelTest, OpeningRowsAccumulateEachViewsItems)
{
    book(CDateTime(2023, 1, 1), 1, {"301", "10103"}, 1000.0);
    book(CDateTime(2023, 1, 1), 1, {"304", "10103"}, 300.0);
    book(CDateTime(2023, 1, 1), 1, {"305", "10103"}, 250.0);
    book(CDateTime(2023, 1, 1), 1, {"303", "10103"}, 800.0);
    book(CDateTime(2023, 1, 1), 1, {"306", "10103"}, 40.0);
    book(CDateTime(2023, 3, 1), 5, {"304", "301"}, 50.0);
    book(CDateTime(2023, 3, 2), 8, {"305", "301"}, 100.0);
    book(CDateTime(2023, 3, 3), 10, {"303", "301", "10102"}, 300.0, 360.0);
    book(CDateTime(2023, 3, 4), 3, {"20101", "306"}, 25.0);
    book(CDateTime(2023, 3, 5), 13, {"306", "301", "20102"}, 30.0, 2.0);
    // The other sums are 300 + 50 lent, 250 - 100 borrowed, 800 - 300 invested at cost, and 40 +
    // 25 - 30 on the card. The repayment's interest of 2 lowers the property but leaves the card
    // balance alone.
    const std::pair<int, const char*> expected[] = {
        {IncomeExpense, "1843.00"}, // 2100 opening property - 290 opening debts + 60 gain - 25 - 2
        {MoneyLent, "350.00"},      {MoneyBorrowed, "150.00"},
        {Investment, "500.00"},     {CreditCard, "35.00"},
    };
    for (const auto& [view, balance] : expected) {
        LedgerModel model(view);
        model.load(VoucherNumber::MonthFirst(202401), VoucherNumber::MonthLast(202401));
        // Field 3 is the balance. Its column differs from view to view, for instance 9 for
        // investments and 7 for cards, so it is looked up rather than written out.
        EXPECT_EQ(cell(model, "0", LedgerModel::GetFieldColumn(view, 3)), balance) << view;
    }
}

// Year and cumulative rows of the loan views: the year's entries before and after the range
// count, opening entries of that year (on the loan items and their income item) do not.
TEST_F(LedgerModelTest, LoanYearRowsCountTheWholeYearWithoutOpeningEntries)
{
    book(CDateTime(2024, 1, 2), 1, {"304", "10103"}, 900.0);
    book(CDateTime(2024, 1, 2), 1, {"305", "10103"}, 700.0);
    book(CDateTime(2023, 6, 1), 5, {"304", "301"}, 11.0);
    book(CDateTime(2023, 6, 1), 7, {"301", "305"}, 13.0);
    // January lies before the loaded March, May after it. The months add up to 9, so the 2024
    // lending is 100 * 9 = 900 and the collecting 10 * 9 = 90.
    for (int month : {1, 3, 5}) {
        book(CDateTime(2024, month, 10), 5, {"304", "301"}, 100.0 * month);
        book(CDateTime(2024, month, 11), 6, {"301", "304"}, 10.0 * month);
        book(CDateTime(2024, month, 12), 7, {"301", "305"}, 20.0 * month);
        book(CDateTime(2024, month, 13), 8, {"305", "301"}, 2.0 * month);
    }
    book(CDateTime(2025, 2, 1), 6, {"301", "304"}, 5.0);
    book(CDateTime(2025, 2, 1), 8, {"305", "301"}, 3.0);
    // view, balance before March (opening entries and January), 2024 raise and lowering,
    // cumulative raise and lowering
    const std::pair<int, std::array<const char*, 5>> expected[] = {
        {MoneyLent, {"1001.00", "900.00", "90.00", "911.00", "95.00"}},
        {MoneyBorrowed, {"731.00", "180.00", "18.00", "193.00", "21.00"}},
        {IncomeExpense, {"200.00", "0.00", "0.00", "0.00", "0.00"}},
    };
    // For money lent, the balance before March is 900 + 11 + 100 - 10 = 1001. The cumulative
    // figures are 900 + 11 = 911 raised and 90 + 5 = 95 lowered, without the opening 900. The
    // income view takes only the opening entries, 900 - 700 = 200, because loans are neither
    // income nor expense.
    for (const auto& [view, figures] : expected) {
        LedgerModel model(view);
        model.load(VoucherNumber::MonthFirst(202403), VoucherNumber::MonthLast(202403));
        EXPECT_EQ(cell(model, "0", LedgerModel::GetFieldColumn(view, 3)), figures[0]) << view;
        EXPECT_EQ(cell(model, "202499", LedgerModel::GetFieldColumn(view, 0)), figures[1]) << view;
        EXPECT_EQ(cell(model, "202499", LedgerModel::GetFieldColumn(view, 1)), figures[2]) << view;
        EXPECT_EQ(cell(model, "99", LedgerModel::GetFieldColumn(view, 0)), figures[3]) << view;
        EXPECT_EQ(cell(model, "99", LedgerModel::GetFieldColumn(view, 1)), figures[4]) << view;
    }
}

// Deposit and card interest rows hold the period's own interest; the cumulative row all of it.
TEST_F(LedgerModelTest, InterestRowsHoldThePeriodsInterest)
{
    book(CDateTime(2023, 4, 1), 41, {"302", "301", "10102"}, 100.0, 4.0);
    book(CDateTime(2024, 2, 1), 41, {"302", "301", "10102"}, 100.0, 6.0);
    book(CDateTime(2024, 3, 1), 41, {"302", "301", "10102"}, 100.0, 1.5);
    book(CDateTime(2025, 1, 1), 41, {"302", "301", "10102"}, 100.0, 2.0);
    book(CDateTime(2023, 4, 1), 13, {"306", "301", "20102"}, 50.0, 3.0);
    book(CDateTime(2024, 2, 1), 13, {"306", "301", "20102"}, 50.0, 7.0);
    book(CDateTime(2024, 3, 1), 13, {"306", "301", "20102"}, 50.0, 0.5);
    for (const auto& [view, expected] :
         {std::pair{DepositWithdraw, std::array<const char*, 4>{"6.00", "1.50", "7.50", "13.50"}},
          std::pair{CreditCard, std::array<const char*, 4>{"7.00", "0.50", "7.50", "10.50"}}}) {
        // March must show 1.50 and not 7.50, which is what a total carried over from February
        // would give. The cumulative deposit interest is 4 + 6 + 1.5 + 2 = 13.50, including the
        // years outside the range.
        LedgerModel model(view);
        model.load(VoucherNumber::MonthFirst(202402), VoucherNumber::MonthLast(202403));
        const int column = LedgerModel::GetFieldColumn(view, 2);
        EXPECT_EQ(cell(model, "202402", column), expected[0]) << view;
        EXPECT_EQ(cell(model, "202403", column), expected[1]) << view;
        EXPECT_EQ(cell(model, "202499", column), expected[2]) << view;
        EXPECT_EQ(cell(model, "99", column), expected[3]) << view;
    }
}

TEST_F(LedgerModelTest, SearchViewListsAllDatesWithoutOpeningStatisticsOrBalance)
{
    const int a = book(CDateTime(2019, 1, 3), 2, {"10101", "301"}, 5.0);
    const int b = book(CDateTime(2024, 5, 3), 3, {"20101", "301"}, 6.0);
    LedgerModel model(IncomeExpense, true);
    model.setUserNames([](int) { return QStringLiteral("甲"); });
    // The range is May 2024, yet the entry of 2019 must be listed too, since the search view does
    // not limit its entries by the range.
    model.load(VoucherNumber::MonthFirst(202405), VoucherNumber::MonthLast(202405));
    EXPECT_EQ(keys(model), (QStringList{QString::number(a), QString::number(b)}));
    // With the balance column gone, the user's name moves from column 7 to column 6.
    EXPECT_EQ(model.rows()[0].cells.size(), 8);
    EXPECT_EQ(cell(model, QString::number(a), 6), "甲");
    EXPECT_EQ(cell(model, QString::number(b), 7), "");
}

} // namespace
