/*
 * Checks the entry search from the single comparison up to the rows a ledger shows. The first part
 * needs no book: it tests how amounts are compared, which amount counts in which view, and the
 * wording and SQL condition that SearchCriteria builds. The second part saves entries and runs
 * criteria through LedgerModel and through AnyVoucherMatches, the dialog's trial, and the two have
 * to agree. The last test shows that the condition leading the query does not change what is
 * found.
 */
#include "BookDatabase.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/EntrySearch.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/LedgerModel.h"
#include "bookkeeping/VoucherLines.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

using namespace AccountCommand;

// ---- The amount criterion ----

struct AmountCase
{
    const char* name;
    // The amount under test. a and b are the bounds of the criterion, and b counts for "between"
    // alone.
    double x;
    int comparison;
    double a;
    double b;
    bool matches;
};

class AmountMatchesTable : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(AmountMatchesTable, ComparesAsTheCriterionSays)
{
    const AmountCase& c = GetParam();
    EXPECT_EQ(AmountMatches(c.x, c.comparison, c.a, c.b), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, AmountMatchesTable,
    ::testing::Values(AmountCase{"EqualWithinATenMillionth", 35.5 + 0.5e-7, AmountEqual, 35.5, 0.0, true},
                      AmountCase{"EqualBelowWithinATenMillionth", 35.5 - 0.9e-7, AmountEqual, 35.5, 0.0, true},
                      AmountCase{"EqualOffByACent", 35.51, AmountEqual, 35.5, 0.0, false},
                      AmountCase{"EqualOffByTwoTenMillionths", 35.5 + 2e-7, AmountEqual, 35.5, 0.0, false},
                      AmountCase{"GreaterIsStrict", 100.0, AmountGreater, 100.0, 0.0, false},
                      AmountCase{"GreaterByACent", 100.01, AmountGreater, 100.0, 0.0, true},
                      AmountCase{"LessIsStrict", 100.0, AmountLess, 100.0, 0.0, false},
                      AmountCase{"LessByACent", 99.99, AmountLess, 100.0, 0.0, true},
                      AmountCase{"BetweenExcludesTheLowerBound", 100.0, AmountBetween, 100.0, 200.0, false},
                      AmountCase{"BetweenExcludesTheUpperBound", 200.0, AmountBetween, 100.0, 200.0, false},
                      AmountCase{"BetweenTakesACentAbove", 100.01, AmountBetween, 100.0, 200.0, true},
                      AmountCase{"BetweenTakesACentBelow", 199.99, AmountBetween, 100.0, 200.0, true},
                      AmountCase{"BetweenReversedBoundsFindsNothing", 150.0, AmountBetween, 200.0, 100.0, false},
                      AmountCase{"UnknownComparisonNever", 100.0, 4, 100.0, 100.0, false}),
    [](const ::testing::TestParamInfo<AmountCase>& info) { return std::string(info.param.name); });

// The three amounts after the type are the principal, the money moved and the interest or gain:
// 300 repaid, 305 paid, 5 interest. The view and the type together decide which of them is
// compared.
TEST(MatchesAmountFilter, TestsTheAmountTheViewShows)
{
    // A card repayment of 300 with 5 interest: the income and expense view shows the interest.
    EXPECT_TRUE(MatchesAmountFilter(IncomeExpense, EntryType::CardRepayment, 300, 305, 5, AmountEqual, 5, 0));
    // This view does not show the principal, so a search for it here must not find the repayment.
    EXPECT_FALSE(MatchesAmountFilter(IncomeExpense, EntryType::CardRepayment, 300, 305, 5, AmountEqual, 300, 0));
    EXPECT_TRUE(MatchesAmountFilter(CreditCard, EntryType::CardRepayment, 300, 305, 5, AmountEqual, 300, 0));
    // A withdrawal's interest and a sale's gain in the income and expense view, too.
    EXPECT_TRUE(MatchesAmountFilter(IncomeExpense, EntryType::Withdraw, 1000, 1020, 20, AmountLess, 21, 0));
    // 1200 received less 1000 of cost leaves the 200 that this view shows.
    EXPECT_TRUE(MatchesAmountFilter(IncomeExpense, EntryType::SellInvestment, 1000, 1200, 200, AmountEqual, 200, 0));
    // A sale in the investment view: the principal or the proceeds, either one.
    for (double amount : {1000.0, 1200.0})
        EXPECT_TRUE(MatchesAmountFilter(Investment, EntryType::SellInvestment, 1000, 1200, 200, AmountEqual, amount, 0))
            << amount;
    // The investment list has a column for the gain, yet the filter does not test it there.
    EXPECT_FALSE(MatchesAmountFilter(Investment, EntryType::SellInvestment, 1000, 1200, 200, AmountEqual, 200, 0));
    EXPECT_FALSE(MatchesAmountFilter(Investment, EntryType::BuyInvestment, 1000, 1000, 0, AmountEqual, 1200, 0));
    // Everything else by its first line.
    EXPECT_TRUE(MatchesAmountFilter(IncomeExpense, EntryType::Expense, 150, 150, 0, AmountBetween, 100, 200));
    // For a withdrawal this view compares the 1000 taken out, where the income and expense view
    // compares the 20 of interest.
    EXPECT_TRUE(MatchesAmountFilter(DepositWithdraw, EntryType::Withdraw, 1000, 1020, 20, AmountEqual, 1000, 0));
}

// The parts come in a fixed order: text, days, amount. One object is reused throughout, so values
// of parts switched off are still set and must not show up, nor leave a comma behind.
TEST(SearchCriteria, DescribesTheCriteriaThatAreOnJoinedByCommas)
{
    SearchCriteria c;
    c.useContent = true;
    c.content = QStringLiteral("电费");
    EXPECT_EQ(c.Describe(), QStringLiteral("记账说明中包含“电费”"));
    c.useTime = true;
    c.startDay = CDateTime(2012, 1, 1);
    c.endDay = CDateTime(2012, 3, 31);
    c.useAmount = true;
    c.comparison = AmountGreater;
    c.amount1 = 100;
    EXPECT_EQ(c.Describe(), QStringLiteral("记账说明中包含“电费”，时间从2012-01-01到2012-03-31，金额大于100.00"));
    c.useContent = false;
    c.useTime = false;
    c.comparison = AmountBetween;
    c.amount2 = 200.5;
    EXPECT_EQ(c.Describe(), QStringLiteral("金额介于100.00和200.50"));
    // amount2 is still 200.5 here, but a comparison with one bound leaves it out of the sentence.
    c.comparison = AmountLess;
    EXPECT_EQ(c.Describe(), QStringLiteral("金额小于100.00"));
    c.comparison = AmountEqual;
    c.amount1 = 35.5;
    EXPECT_EQ(c.Describe(), QStringLiteral("金额等于35.50"));
}

TEST(SearchCriteria, TheConditionBindsTheTextAndTheDays)
{
    SearchCriteria c;
    c.useContent = true;
    c.content = QStringLiteral("'; DROP TABLE Voucher; --");
    c.useTime = true;
    c.startDay = CDateTime(2012, 1, 1);
    c.endDay = CDateTime(2012, 3, 31);
    // The values travel as bindings and the SQL text holds none of them, so a quote in the search
    // text cannot end a string in the statement.
    const SqlStatement condition = c.Condition();
    ASSERT_TRUE(condition.isValid()) << condition.error().toStdString();
    EXPECT_FALSE(condition.text().contains(QStringLiteral("DROP")));
    EXPECT_FALSE(condition.text().contains(QStringLiteral("2012")));
    // The text is wrapped in % to match anywhere in a description. The end day, 31 March, is bound
    // as 1 April: the range runs up to the following midnight without including it, which takes in
    // any time on the last day.
    EXPECT_EQ(condition.bindings(), (QList<QVariant>{QStringLiteral("%'; DROP TABLE Voucher; --%"),
                                                     QStringLiteral("2012-01-01"), QStringLiteral("2012-04-01")}));
    // With no criterion switched on there is no condition text at all.
    EXPECT_TRUE(SearchCriteria().Condition().text().isEmpty());
}

// ---- On a book ----

class EntrySearchBookTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        // The entries refer to items by number, so the items have to exist before a test adds an
        // entry.
        addItemOfEveryType();
    }

    // The keys of the search result of the view.
    static QStringList found(int view, const SearchCriteria& criteria)
    {
        // The criteria have to be set before load, which fills the rows. The keys are returned in
        // row order, and the tests compare that order as well.
        LedgerModel model(view, true);
        model.setSearchCriteria(criteria);
        model.load(0, 0);
        QStringList keys;
        for (const LedgerRow& row : model.rows())
            keys.append(row.key);
        return keys;
    }

    static SearchCriteria text(const QString& content)
    {
        SearchCriteria c;
        c.useContent = true;
        c.content = content;
        return c;
    }

    // b can stay 0 for the comparisons with one bound. Text and days remain switched off, so a
    // test can add them to the returned criteria.
    static SearchCriteria amount(int comparison, double a, double b = 0.0)
    {
        SearchCriteria c;
        c.useAmount = true;
        c.comparison = comparison;
        c.amount1 = a;
        c.amount2 = b;
        return c;
    }

    // A row's key is the voucher number as text. Generated rows carry it negated, so voucher 7
    // would appear as "-7".
    static QString key(int number) { return QString::number(number); }
};

// Characters with a meaning in SQL or in a LIKE pattern have to stand for themselves in a search
// text. The entries share one day, and the expected keys are listed in the order in which they
// were added.
TEST_F(EntrySearchBookTest, HostileTextsFindExactlyTheEntriesThatHoldThem)
{
    const CDateTime day(2024, 3, 5);
    const auto expense = [&](const char* content) {
        return key(addEntry(day, EntryType::Expense, QString::fromUtf8(content), {"20101", "301"}, 10.0));
    };
    const QString quote = expense("含'号");
    const QString percent = expense("打折100%");
    const QString hundred = expense("打折100元");
    const QString underscore = expense("a_b");
    const QString axb = expense("axb");
    const QString drop = expense("'; DROP TABLE Voucher; --");
    const QString backslash = expense("c:\\d");
    const QStringList before = book();

    // As a wildcard, "%" or "_" would find all seven entries; taken literally, each finds one.
    // "a%b" finds nothing, although "a_b" and "axb" would both fit it as a pattern.
    const struct
    {
        const char* text;
        QStringList keys;
    } cases[] = {
        {"'", {quote, drop}},
        {"%", {percent}},
        {"_", {underscore}},
        {"'; DROP TABLE", {drop}},
        {"\\", {backslash}},
        {"100", {percent, hundred}},
        {"a%b", {}},
        {"A_B", {underscore}}, // letters match either case
    };
    for (const auto& c : cases) {
        EXPECT_EQ(found(IncomeExpense, text(QString::fromUtf8(c.text))), c.keys) << c.text;
        // The dialog asks this trial before it closes, so it has to agree with the list. Otherwise
        // the dialog could refuse a search that has results, or accept one that has none.
        EXPECT_EQ(AnyVoucherMatches(IncomeExpense, text(QString::fromUtf8(c.text))), !c.keys.isEmpty()) << c.text;
    }
    EXPECT_FALSE(found(IncomeExpense, text(QStringLiteral("x"))).contains(underscore)); // "_" is no wildcard
    EXPECT_TRUE(found(IncomeExpense, text(QStringLiteral("x"))).contains(axb));
    // The searches leave the book as it was, even with a text that spells out a DROP TABLE.
    EXPECT_EQ(book(), before);
}

// The text is compared with the description of the entry, not with that of each voucher line, and
// a hit brings in the whole voucher.
TEST_F(EntrySearchBookTest, TheTextIsTheEntrysOwnDescriptionAndTheVoucherKeepsItsLines)
{
    // A sale's third line reads "卖出股票(收益)": "收益" is not in the entry's description.
    const int sale = addEntry(CDateTime(2024, 3, 5), EntryType::SellInvestment, QStringLiteral("卖出股票"),
                          {"303", "301", "10102"}, 1000.0, 1200.0);
    EXPECT_TRUE(found(Investment, text(QStringLiteral("收益"))).isEmpty());
    LedgerModel model(Investment, true);
    // The text selects the entry, but the row also needs the amounts of its other lines. Filtering
    // line by line could drop some of them and leave the amounts incomplete.
    model.setSearchCriteria(text(QStringLiteral("股票")));
    model.load(0, 0);
    // The sale has three lines but gives one row.
    ASSERT_EQ(model.rows().size(), 1);
    EXPECT_EQ(model.rows()[0].key, key(sale));
    EXPECT_EQ(model.rows()[0].cells[5], QStringLiteral("1000.00")); // principal
    EXPECT_EQ(model.rows()[0].cells[6], QStringLiteral("1200.00")); // proceeds
    EXPECT_EQ(model.rows()[0].cells[7], QStringLiteral("200.00"));  // gain
}

// The neighbours on both sides guard the bounds: 31 December and 1 April stay out, while 18:30 on
// 31 March is still in, because the upper bound is the midnight after the end day.
TEST_F(EntrySearchBookTest, TheDayRangeTakesBothEndDaysWhole)
{
    addEntry(CDateTime(2011, 12, 31), EntryType::Expense, QStringLiteral("前"), {"20101", "301"}, 1.0);
    const int first = addEntry(CDateTime(2012, 1, 1), EntryType::Expense, QStringLiteral("首"), {"20101", "301"}, 1.0);
    const int last = addEntry(CDateTime(2012, 3, 31, 18, 30, 0), EntryType::Expense, QStringLiteral("末"),
                          {"20101", "301"}, 1.0);
    addEntry(CDateTime(2012, 4, 1), EntryType::Expense, QStringLiteral("后"), {"20101", "301"}, 1.0);
    SearchCriteria c;
    c.useTime = true;
    c.startDay = CDateTime(2012, 1, 1);
    c.endDay = CDateTime(2012, 3, 31);
    EXPECT_EQ(found(IncomeExpense, c), (QStringList{key(first), key(last)}));
    // Without a voucher in the range the result is empty (the dialog lets a date search close).
    c.startDay = CDateTime(2013, 1, 1);
    c.endDay = CDateTime(2013, 1, 31);
    EXPECT_TRUE(found(IncomeExpense, c).isEmpty());
    EXPECT_FALSE(AnyVoucherMatches(IncomeExpense, c));
}

TEST_F(EntrySearchBookTest, TheListTestsTheAmountItsViewShows)
{
    const CDateTime day(2024, 3, 5);
    // 300 is repaid with 5 of interest, and the sale below brings 1200 for a cost of 1000. In the
    // income and expense view the four entries therefore count as 5, 200, 150 and 200.
    const int repayment = addEntry(day, EntryType::CardRepayment, QStringLiteral("还信用卡"), {"306", "301", "20101"}, 300.0, 5.0);
    const int sale = addEntry(day, EntryType::SellInvestment, QStringLiteral("卖出"), {"303", "301", "10102"}, 1000.0, 1200.0);
    const int meal = addEntry(day, EntryType::Expense, QStringLiteral("聚餐"), {"20101", "301"}, 150.0);
    const int edge = addEntry(day, EntryType::Expense, QStringLiteral("整百"), {"20101", "301"}, 200.0);

    // The income and expense view: the card interest and the sale's gain; rows generated from
    // them carry the negated number.
    EXPECT_EQ(found(IncomeExpense, amount(AmountEqual, 5)), (QStringList{key(-repayment)}));
    EXPECT_TRUE(found(IncomeExpense, amount(AmountEqual, 300)).isEmpty());
    // The sale's gain, 1200 less 1000, stands beside the plain expense of the same amount.
    EXPECT_EQ(found(IncomeExpense, amount(AmountEqual, 200)), (QStringList{key(-sale), key(edge)}));
    // Both amounts of 200 sit on the upper bound, which is excluded, so the meal of 150 remains.
    EXPECT_EQ(found(IncomeExpense, amount(AmountBetween, 100, 200)), (QStringList{key(meal)}));
    // The investment view: the sale by principal or proceeds.
    EXPECT_EQ(found(Investment, amount(AmountEqual, 1200)), (QStringList{key(sale)}));
    EXPECT_EQ(found(Investment, amount(AmountEqual, 1000)), (QStringList{key(sale)}));
    EXPECT_TRUE(found(Investment, amount(AmountEqual, 200)).isEmpty());
    // The card view: the repayment by what was repaid.
    EXPECT_EQ(found(CreditCard, amount(AmountEqual, 300)), (QStringList{key(repayment)}));

    const int change = addEntry(day, EntryType::Expense, QStringLiteral("零钱"), {"20101", "301"}, 35.5);
    // The tolerance checked on AmountMatches has to hold for a search of the book too.
    EXPECT_EQ(found(IncomeExpense, amount(AmountEqual, 35.5 + 0.5e-7)), (QStringList{key(change)}));
    EXPECT_EQ(found(IncomeExpense, amount(AmountEqual, 35.5 - 0.9e-7)), (QStringList{key(change)}));
    EXPECT_TRUE(found(IncomeExpense, amount(AmountEqual, 35.51)).isEmpty());

    // The dialog's trial agrees.
    EXPECT_TRUE(AnyVoucherMatches(IncomeExpense, amount(AmountEqual, 5)));
    // 300 is the principal, which this view does not compare. A trial that tested it would let the
    // dialog close on an empty result.
    EXPECT_FALSE(AnyVoucherMatches(IncomeExpense, amount(AmountEqual, 300)));
    EXPECT_TRUE(AnyVoucherMatches(Investment, amount(AmountEqual, 1000)));
    // Text and amount together.
    SearchCriteria both = amount(AmountGreater, 100);
    both.useContent = true;
    both.content = QStringLiteral("聚");
    EXPECT_EQ(found(IncomeExpense, both), (QStringList{key(meal)}));
}

// The query can start from the text or from the amount. That choice must not alter the result, so
// each case runs with both leads and is then compared with the ledger's own search.
TEST_F(EntrySearchBookTest, EitherConditionLeadingFindsTheSameVouchers)
{
    // Many meals of every amount and a few bills: a rare text with a broad amount, and a
    // common text with a narrow one.
    QList<int> bills;
    QList<int> meals;
    // Meal i costs 10 + i, so the meals run from 10 to 69. A bill is added at i = 0, 20 and 40,
    // which gives three bills of 100, 120 and 140.
    for (int i = 0; i < 60; ++i) {
        const CDateTime day(2024, 1 + i % 12, 1 + i / 12); // later days for later entries: no renumbering
        meals.append(addEntry(day, EntryType::Expense, QStringLiteral("午饭%1").arg(i), {"20101", "301"}, 10.0 + i));
        if (i % 20 == 0)
            bills.append(addEntry(day, EntryType::Expense, QStringLiteral("电费"), {"20102", "301"}, 100.0 + i));
    }
    // Runs the query with the given lead forced, past the estimate, and returns the voucher
    // numbers in the order the query gives them.
    const auto vouchers = [](const SearchCriteria& c, SearchLead lead) {
        const SqlStatement statement(LoadSqlText(629),
                                     {SqlArg::Int(0), SqlArg::Int(999912999),
                                      SqlArg::Raw(GetInputTypeFilter(IncomeExpense, false, false)),
                                      SqlArg::Fragment(c.Condition(lead))});
        QList<int> numbers;
        CDBPack rs;
        EXPECT_TRUE(rs.Open(statement)) << statement.text().toStdString();
        for (; !rs.IsEOF(); rs.MoveNext())
            if (rs.GetShort("Line_No") == 0)
                numbers.append(int(rs.GetLong("Voucher_No")));
        return numbers;
    };
    // Not const, unlike the tables above, because the loop sorts expected in place. Between 30.5
    // and 32.5 lie the amounts 31 and 32, which are meals 21 and 22.
    struct
    {
        const char* name;
        const char* text;
        int comparison;
        double a;
        double b;
        QList<int> expected;
        // The condition that should match fewer vouchers. In the first case the text fits 3 bills
        // while all 63 amounts are above 0. In the last, 40 meals cost less than 50 and no bill
        // does, so the text still leads though nothing fits both.
        SearchLead estimated;
    } cases[] = {
        {"RareTextBroadAmount", "电费", AmountGreater, 0.0, 0.0, bills, SearchLead::Text},
        {"CommonTextNarrowAmount", "午饭", AmountBetween, 30.5, 32.5, {meals[21], meals[22]}, SearchLead::Amount},
        {"NothingMatchesBoth", "电费", AmountLess, 50.0, 0.0, {}, SearchLead::Text},
    };
    for (auto& c : cases) {
        // The results are compared as ordered lists, so the expected numbers have to be in
        // ascending order like those of the query.
        std::sort(c.expected.begin(), c.expected.end());
        SearchCriteria criteria = amount(c.comparison, c.a, c.b);
        criteria.useContent = true;
        criteria.content = QString::fromUtf8(c.text);
        EXPECT_EQ(vouchers(criteria, SearchLead::Text), c.expected) << c.name;
        EXPECT_EQ(vouchers(criteria, SearchLead::Amount), c.expected) << c.name;
        EXPECT_EQ(criteria.EstimatedLead(), c.estimated) << c.name;
        QStringList keys;
        for (int number : c.expected)
            keys.append(key(number));
        // These are plain expenses, so their keys are the voucher numbers without a minus sign.
        EXPECT_EQ(found(IncomeExpense, criteria), keys) << c.name;
    }
}

} // namespace
