/*
 * Checks credit card bill dates, the codes given to new cards, and the reading and writing of
 * cards in the book. The date and code rules run as tables of named cases that need no book, with
 * the clock fixed where today matters. The remaining tests share a small book with one card,
 * 20201, and compare text snapshots of its tables to see whether an operation changed anything.
 * Since they also write rows by plain SQL, which the cached card list does not notice, a test has
 * to invalidate or clear that list before it expects such a row to be found.
 */
#include "BookDatabase.h"

#include "bookkeeping/CardBills.h"
#include "bookkeeping/CreditCardStore.h"
#include "bookkeeping/ItemCache.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "support/AllOrNothing.h"

#include <gtest/gtest.h>

namespace {

// Item and paying account are fixed because the date rules vary just the three numbers; tests that
// store the record overwrite Item_No first. PayMode keeps the record's own default.
CreditCardRecord cardOf(int billDate, int payDate, int afterBillDays)
{
    CreditCardRecord card;
    card.Item_No = QStringLiteral("20201");
    card.PayItem_No = QStringLiteral("101");
    card.BillDate = billDate;
    card.PayDate = payDate;
    card.AfterBillDays = afterBillDays;
    return card;
}

// Each case sets either payDate, a day of the month, or afterBillDays, a count of days from the
// bill, and leaves the other 0.
struct BillDateCase
{
    const char* name;
    int billDate, payDate, afterBillDays;
    QDate today;
    QDate bill, due;         // the latest bill and its due date
    QDate settled, lastDue;  // the latest due date up to today and the bill it settles
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const BillDateCase& c, std::ostream* out) { *out << c.name; }

class CardBillDates : public testing::TestWithParam<BillDateCase>
{};

// The flag of GetBillPeriod picks the period: false gives the latest bill even if its due date
// lies ahead, true gives the bill whose due date was the last to arrive. In PaidSameMonth both are
// the same bill.
TEST_P(CardBillDates, LatestBillAndDueDate)
{
    const BillDateCase& c = GetParam();
    // The clock must stay in scope during the calls below, which take today from it. The afternoon
    // hour matters in OnTheDueDay: a due date of 25 June already counts on 25 June at 15:30.
    FixedClock clock(QDateTime(c.today, QTime(15, 30)));
    const CreditCardRecord card = cardOf(c.billDate, c.payDate, c.afterBillDays);
    EXPECT_EQ(GetLastBillDate(card), c.bill);
    EXPECT_EQ(GetBillPeriod(card, false), (CardBillPeriod{c.bill, c.due}));
    EXPECT_EQ(GetLastPaymentDueDate(card), c.lastDue);
    EXPECT_EQ(GetBillPeriod(card, true), (CardBillPeriod{c.settled, c.lastDue}));
}

// PaidNextMonth traced: on 3 May the bill day 25 has not come, so the latest bill is 25 April. Pay
// day 10 is before 25, so it falls in the next month, 10 May. That is still ahead, so the last due
// date is 10 April, for the bill of 25 March. On the bill day itself the previous bill still
// counts: on 10 June the latest is 10 May. In DueCutToFebruary pay day 30 becomes 29 February
// 2012.
INSTANTIATE_TEST_SUITE_P(
    Rules, CardBillDates,
    testing::Values(
        BillDateCase{"PaidNextMonth", 25, 10, 0, {2012, 5, 3}, {2012, 4, 25}, {2012, 5, 10}, {2012, 3, 25}, {2012, 4, 10}},
        BillDateCase{"PaidSameMonth", 5, 25, 0, {2012, 5, 26}, {2012, 5, 5}, {2012, 5, 25}, {2012, 5, 5}, {2012, 5, 25}},
        BillDateCase{"DueCutToFebruary", 31, 30, 0, {2012, 2, 15}, {2012, 1, 31}, {2012, 2, 29}, {2011, 12, 31},
                     {2012, 1, 30}},
        BillDateCase{"DaysAfterBill", 10, 0, 20, {2012, 6, 20}, {2012, 6, 10}, {2012, 6, 30}, {2012, 5, 10},
                     {2012, 5, 30}},
        BillDateCase{"OnTheBillDay", 10, 25, 0, {2012, 6, 10}, {2012, 5, 10}, {2012, 5, 25}, {2012, 5, 10},
                     {2012, 5, 25}},
        BillDateCase{"OnTheDueDay", 10, 25, 0, {2012, 6, 25}, {2012, 6, 10}, {2012, 6, 25}, {2012, 6, 10},
                     {2012, 6, 25}},
        // The previous month's bill plus its days still lies ahead: the due date before it counts.
        BillDateCase{"DaysAfterBillNotYetDue", 20, 0, 30, {2012, 6, 10}, {2012, 5, 20}, {2012, 6, 19}, {2012, 4, 20},
                     {2012, 5, 20}},
        // A bill on the 31st with 30 days: January's bill is due on 1 March, February's on 30 March.
        BillDateCase{"DaysAfterMonthEndBill", 31, 0, 30, {2012, 3, 15}, {2012, 2, 29}, {2012, 3, 30}, {2012, 1, 31},
                     {2012, 3, 1}},
        // Day 31 in a month of 30 days is its last day, due on that day.
        BillDateCase{"PayDayBeyondMonth", 15, 31, 0, {2012, 4, 30}, {2012, 4, 15}, {2012, 4, 30}, {2012, 4, 15},
                     {2012, 4, 30}}),
    [](const testing::TestParamInfo<BillDateCase>& info) { return info.param.name; });

// The book holds a card group 202 with the card 20201, a cash item 101 and a savings item 10201 to
// pay from, and an expense item 50401 to spend on.
class CreditCardDbTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        // The card list outlives a single test, so a list read from an earlier book must go before
        // this one is used.
        ClearCreditCardCache();
        addItem(QStringLiteral("101"), QStringLiteral("现金"), 3);
        addItem(QStringLiteral("10201"), QStringLiteral("活期"), 4);
        addItem(QStringLiteral("202"), QStringLiteral("信用卡"), 0);
        addItem(QStringLiteral("20201"), QStringLiteral("招行卡"), 8);
        addItem(QStringLiteral("50401"), QStringLiteral("餐饮"), 2);
        // The values after the two items are bill day 25, pay day 10, no days after the bill, and
        // pay mode 1.
        exec(QStringLiteral("INSERT INTO CreditCard VALUES ('20201', '101', 25, 10, 0, 1);"));
    }
    void TearDown() override
    {
        ClearCreditCardCache();
        BookDatabaseTest::TearDown();
    }
    // Joins the rows of four tables into one string, each row marked with a letter for its table.
    // The sort makes the result independent of the order of insertion. Plan tables and voucher
    // headers are not part of it, so a change there goes unseen.
    QString snapshot()
    {
        QStringList rows;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT 'I' || Item_No || Item_Name || ItemType AS R FROM Item UNION ALL "
                               "SELECT 'C' || Item_No || PayItem_No || BillDate || PayDate || AfterBillDays || PayMode "
                               "FROM CreditCard UNION ALL SELECT 'V' || Voucher_No || Item_No || Cash FROM "
                               "Detail_Voucher UNION ALL SELECT 'B' || Item_No FROM Budget ORDER BY 1"));
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.append(rs.GetString("R"));
        return rows.join(QLatin1Char(' '));
    }
    // The operation has to return true on success, which is why the delete test compares its
    // result with Deleted. Messages collected so far are emptied through the second lambda.
    void expectAllOrNothing(const std::function<bool()>& operation)
    {
        ExpectAllOrNothing(operation, [this] { return snapshot(); }, [this] { messages.clear(); });
    }
};

// An item without a card row gives a record with empty codes, bill day 1 and pay day 20, so a
// caller can tell from the empty Item_No that nothing was stored.
TEST_F(CreditCardDbTest, ReadCardOrDefaults)
{
    EXPECT_EQ(ReadCreditCard(QStringLiteral("20201")), (CreditCardRecord{"20201", "101", 25, 10, 0, 1}));
    EXPECT_EQ(ReadCreditCard(QStringLiteral("50401")), (CreditCardRecord{"", "", 1, 20, 0, 1}));
}

// Changes the table behind the list's back and checks that the old list stays until either call
// drops it. Both ways are tried, one with an added row and one with a deleted row.
TEST_F(CreditCardDbTest, ListIsReadAgainWhenStaleOrCleared)
{
    ASSERT_EQ(GetCreditCards().size(), 1);
    exec(QStringLiteral("INSERT INTO CreditCard VALUES ('20202', '101', 5, 0, 20, 0);"));
    EXPECT_EQ(GetCreditCards().size(), 1); // kept until told
    InvalidateCreditCardCache();
    EXPECT_TRUE(FindCreditCard(QStringLiteral("20202")));
    exec(QStringLiteral("DELETE FROM CreditCard WHERE Item_No = '20202';"));
    ClearCreditCardCache();
    EXPECT_FALSE(FindCreditCard(QStringLiteral("20202")));
    // An empty code must find no card, even while the list has cards in it.
    EXPECT_FALSE(FindCreditCard(QString()));
    // The item cache's invalidation reaches the card list too.
    exec(QStringLiteral("INSERT INTO CreditCard VALUES ('20202', '101', 5, 0, 20, 0);"));
    InvalidateItemCache();
    EXPECT_TRUE(FindCreditCard(QStringLiteral("20202")));
}

// In addVoucher the first item is debited and the second credited: spending credits the card, a
// repayment debits it. Both ends of the period are inclusive.
TEST_F(CreditCardDbTest, BillAmountsCountOnlyTheirPeriod)
{
    const CreditCardRecord card = ReadCreditCard(QStringLiteral("20201"));
    const QDate bill(2012, 4, 25), due(2012, 5, 10);
    EXPECT_DOUBLE_EQ(GetCardBillAmounts(card, bill, due).balance, 0.0);
    addVoucher(CDateTime(2012, 4, 2), 3, QStringLiteral("购物"), QStringLiteral("50401"), QStringLiteral("20201"), 500);
    addVoucher(CDateTime(2012, 4, 25), 3, QStringLiteral("购物"), QStringLiteral("50401"), QStringLiteral("20201"), 300);
    addVoucher(CDateTime(2012, 4, 26), 3, QStringLiteral("下期"), QStringLiteral("50401"), QStringLiteral("20201"), 70);
    addVoucher(CDateTime(2012, 5, 3), 13, QStringLiteral("还款"), QStringLiteral("20201"), QStringLiteral("10201"), 200);
    addVoucher(CDateTime(2012, 5, 10), 13, QStringLiteral("还款"), QStringLiteral("20201"), QStringLiteral("10201"), 100);
    addVoucher(CDateTime(2012, 5, 11), 13, QStringLiteral("迟还"), QStringLiteral("20201"), QStringLiteral("10201"), 40);
    // The balance is 500 + 300 = 800, as the purchase on the bill day counts and the one on 26
    // April does not. Repaid is 200 + 100 = 300, as the payment on the due day counts and the 40
    // of 11 May comes too late.
    const CardBillAmounts amounts = GetCardBillAmounts(card, bill, due);
    EXPECT_DOUBLE_EQ(amounts.balance, 800.0);
    EXPECT_DOUBLE_EQ(amounts.repaid, 300.0);
    // Next month's bill carries what was left, less the repayments.
    EXPECT_DOUBLE_EQ(GetCardBillAmounts(card, {2012, 5, 25}, {2012, 6, 10}).balance, 800.0 + 70 - 340);
}

struct CodeCase
{
    const char* name;
    QList<ItemEntry> items;
    const char* code; // empty: refused
};
void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }

class CardCodes : public testing::TestWithParam<CodeCase>
{};

// The last value marks the item as a leaf; group() differs in setting it to false.
ItemEntry leaf(const char* code, int type)
{
    return {QString::fromLatin1(code), QStringLiteral("x"), type, true};
}
ItemEntry group(const char* code, int type)
{
    return {QString::fromLatin1(code), QStringLiteral("g"), type, false};
}

// Builds a chart in code order, with a foreign item on each side of the card group, so that the
// search has to keep to the codes under 202.
QList<ItemEntry> groupWithCards(std::initializer_list<int> numbers)
{
    QList<ItemEntry> items = {leaf("101", 3), group("202", 8)};
    // Numbers are padded to two digits, so 3 becomes 20203 and the codes sort as text in the order
    // of their numbers.
    for (int number : numbers)
        items.append({QStringLiteral("202%1").arg(number, 2, 10, QLatin1Char('0')), QStringLiteral("c"), 8, true});
    items.append(leaf("501", 1));
    return items;
}

// Exactly one of the two results is filled: a code without a refusal text, or a refusal text with
// an empty code.
TEST_P(CardCodes, NextCode)
{
    const CodeCase& c = GetParam();
    QString refusal;
    const QString code = NextCardItemCode(c.items, &refusal);
    EXPECT_EQ(code, QString::fromLatin1(c.code));
    EXPECT_EQ(refusal.isEmpty(), !code.isEmpty());
}

// Codes 20201 to 20299 use up the two digits, so neither a next code nor a gap is left.
QList<ItemEntry> allNinetyNine()
{
    QList<ItemEntry> items = {group("202", 8)};
    for (int number = 1; number <= 99; ++number)
        items.append({QStringLiteral("202%1").arg(number, 2, 10, QLatin1Char('0')), QStringLiteral("c"), 8, true});
    return items;
}

// Normally the code after the last card is taken, and gaps are left alone. Only when the last is
// 99 does the search go back to the first gap, so 1, 3, 99 gives 20202. NoGroup has a card 20201
// but no item 202, and is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, CardCodes,
    testing::Values(CodeCase{"AfterTheLastCard", groupWithCards({1, 2}), "20203"},
                    CodeCase{"GroupOnly", {leaf("101", 3), group("202", 8), leaf("501", 1)}, "20201"},
                    CodeCase{"LastIs99TakesFirstFree", groupWithCards({1, 3, 99}), "20202"},
                    // A sub-group holds 20203: the next code skips it.
                    CodeCase{"NextTakenBySubgroup",
                             {group("202", 8), leaf("20201", 8), leaf("20202", 8), group("20203", 8),
                              leaf("2020301", 8)},
                             "20204"},
                    CodeCase{"NoGroup", {leaf("101", 3), leaf("20201", 8)}, ""},
                    CodeCase{"AllTaken", allNinetyNine(), ""}),
    [](const testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

// Takes one card through its whole life, each step starting from what the previous one left in the
// book.
TEST_F(CreditCardDbTest, AddChangeAndDeleteAreAllOrNothing)
{
    CreditCardRecord card = cardOf(5, 0, 20);
    card.Item_No = QStringLiteral("20202");
    card.PayItem_No = QStringLiteral("10201");
    // The book already has 20201, so 20202 is next. It is asserted because the steps below write
    // that code themselves.
    ASSERT_EQ(NextCardItemCode(nullptr), QStringLiteral("20202"));
    expectAllOrNothing([&] { return CreditCardStore::AddCard(card, QStringLiteral("中信卡"), false); });
    EXPECT_EQ(ReadCreditCard(QStringLiteral("20202")), card);
    EXPECT_EQ(GetItemName(QStringLiteral("20202")), QStringLiteral("中信卡"));
    EXPECT_EQ(GetItemType(QStringLiteral("20202")), 8);
    EXPECT_TRUE(FindCreditCard(QStringLiteral("20202")));

    // Moves the card from days after the bill to a fixed pay day, so both fields have to reach the
    // table for the comparison below to hold.
    card.PayDate = 28;
    card.AfterBillDays = 0;
    expectAllOrNothing([&] { return CreditCardStore::ChangeCard(card, QStringLiteral("中信白金卡")); });
    EXPECT_EQ(ReadCreditCard(QStringLiteral("20202")), card);
    EXPECT_EQ(GetItemName(QStringLiteral("20202")), QStringLiteral("中信白金卡"));

    // A budget on the card does not block the delete, unlike entries and plans. Budget rows are in
    // the snapshot, so a half-done delete that touched them would show.
    exec(QStringLiteral("INSERT INTO Budget (Budget_Type, Budget_No, Item_No, Cash) VALUES (2, 201201, '20202', 5);"));
    expectAllOrNothing(
        [] { return CreditCardStore::DeleteCard(QStringLiteral("20202")) == CardDeleteResult::Deleted; });
    EXPECT_FALSE(FindCreditCard(QStringLiteral("20202")));
    EXPECT_EQ(GetItemName(QStringLiteral("20202")), QString());
}

// The item has the card type 8 but no CreditCard row, so an update alone would change nothing;
// ChangeCard has to insert the row.
TEST_F(CreditCardDbTest, ChangingATypedItemWithoutCardRowAddsIt)
{
    addItem(QStringLiteral("20202"), QStringLiteral("旧卡"), 8);
    CreditCardRecord card = cardOf(3, 23, 0);
    card.Item_No = QStringLiteral("20202");
    ASSERT_TRUE(CreditCardStore::ChangeCard(card, QStringLiteral("旧卡")));
    EXPECT_EQ(ReadCreditCard(QStringLiteral("20202")), card);
}

// Item 203 is a leaf with an entry of its own. The last argument of AddCard moves that entry to
// the new child, so 203 can become a group without keeping entries itself.
TEST_F(CreditCardDbTest, AddingTheFirstCardCanTakeTheParentsEntries)
{
    addItem(QStringLiteral("203"), QStringLiteral("卡"), 8);
    addVoucher(CDateTime(2012, 4, 2), 3, QStringLiteral("购物"), QStringLiteral("50401"), QStringLiteral("203"), 50);
    CreditCardRecord card = cardOf(1, 20, 0);
    card.Item_No = QStringLiteral("20301");
    ASSERT_TRUE(CreditCardStore::AddCard(card, QStringLiteral("新卡"), true));
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Detail_Voucher WHERE Item_No = '20301'"));
    EXPECT_EQ(rs.GetLong("N"), 1);
    EXPECT_EQ(GetItemType(QStringLiteral("20301")), 8);
    EXPECT_FALSE(IsLeafItem(QStringLiteral("203")));
}

// The two obstacles are set up one after the other, so that each result is seen for its own
// reason.
TEST_F(CreditCardDbTest, DeleteIsRefusedWhileEntriesOrPlansUseTheCard)
{
    const QString before = snapshot();
    addVoucher(CDateTime(2012, 4, 2), 3, QStringLiteral("购物"), QStringLiteral("50401"), QStringLiteral("20201"), 50);
    EXPECT_EQ(CreditCardStore::DeleteCard(QStringLiteral("20201")), CardDeleteResult::VouchersRemain);
    // Without this the voucher would go on blocking the delete and the plan would not be reached.
    // It also brings the book back to the state in the first snapshot, which the comparison at the
    // end relies on.
    exec(QStringLiteral("DELETE FROM Detail_Voucher; DELETE FROM Voucher;"));
    exec(QStringLiteral("INSERT INTO Chargeup_Plan (PlanID, Input_Type, Person_No) VALUES (1, 3, 1);"
                        "INSERT INTO Detail_Plan VALUES (1, 1, '月费', 10, '20201', 0);"));
    EXPECT_EQ(CreditCardStore::DeleteCard(QStringLiteral("20201")), CardDeleteResult::PlansRemain);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(FindCreditCard(QStringLiteral("20201")));
}

} // namespace
