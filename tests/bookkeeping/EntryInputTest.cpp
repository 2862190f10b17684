/*
 * Checks how an entry's type, the view it belongs to and its input fields turn into a stored
 * voucher and back. Table tests pin the view and radio button derived from a type, the choice
 * remembered per user in the settings, and the order in which ValidateInput refuses faulty input.
 * The chart and entry helpers supply the item list and the field values. The last test needs a
 * book: it builds voucher lines, saves them, loads them, decomposes them and expects the entered
 * values again.
 */
#include "BookDatabase.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/DepositTypes.h"
#include "bookkeeping/EntryInput.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/EntryViews.h"
#include "bookkeeping/ItemCache.h"
#include "foundation/settings/RegistrySettings.h"

#include <map>

namespace {

using namespace AccountCommand;

// ---- Views and remembered types ----

struct SyncCase
{
    const char* name;
    int inputType;
    // The view shown before the change. It matters for type 3, which stays an expense in the
    // income view but becomes 11 in the card view, and for an unknown type, which keeps it.
    int viewBefore;
    ViewOfType expected;
};

class SyncViewToTypeTest : public ::testing::TestWithParam<SyncCase>
{
};

TEST_P(SyncViewToTypeTest, GivesTheViewAndRadio)
{
    const SyncCase& c = GetParam();
    const ViewOfType got = SyncViewToType(c.inputType, c.viewBefore);
    EXPECT_EQ(got.view, c.expected.view);
    EXPECT_EQ(got.inputType, c.expected.inputType);
    EXPECT_EQ(got.radio, c.expected.radio);
    // The radio picks the type back from the view's base type.
    if (GetBaseInputType(got.view) > 0 && IsEntryType(c.inputType)) {
        // Card repayment shows the rule: type 13 comes with radio 2, so the card view counts from
        // base type 11.
        EXPECT_EQ(GetBaseInputType(got.view) + got.radio, got.inputType);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, SyncViewToTypeTest,
    ::testing::Values(SyncCase{"Opening", 1, IncomeExpense, {OpeningEntry, 1, 0}},
                      SyncCase{"Income", 2, CreditCard, {IncomeExpense, 2, 0}},
                      SyncCase{"ExpenseInIncomeView", 3, IncomeExpense, {IncomeExpense, 3, 1}},
                      SyncCase{"ExpenseInCardViewIsShopping", 3, CreditCard, {CreditCard, 11, 0}},
                      SyncCase{"CollectLoan", 6, IncomeExpense, {MoneyLent, 6, 1}},
                      SyncCase{"RepayDebt", 8, IncomeExpense, {MoneyBorrowed, 8, 1}},
                      SyncCase{"Sell", 10, IncomeExpense, {Investment, 10, 1}},
                      SyncCase{"CardRepayment", 13, IncomeExpense, {CreditCard, 13, 2}},
                      SyncCase{"Withdraw", 41, IncomeExpense, {DepositWithdraw, 41, 1}},
                      SyncCase{"MoveCash", 42, IncomeExpense, {CashMoves, 42, 0}},
                      SyncCase{"BankTransfer", 43, IncomeExpense, {BankTransfer, 43, 0}},
                      SyncCase{"UnknownKeepsView", 4, MoneyLent, {MoneyLent, 4, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class RememberedTypeTest : public ProgramTest
{
};

// A remembered type is stored as an offset within its view, not as a type number. The income view
// has two types, so 1 is kept and 2 falls back to 0, while the card view still takes 2 and rejects
// 3.
TEST_F(RememberedTypeTest, OutOfRangeValuesGiveTheFirstType)
{
    const struct
    {
        int view;
        // Unsigned, as stored: 0xffffffff has to be rejected as too large and must not slip
        // through as -1.
        quint32 stored;
        int expected;
    } cases[] = {{IncomeExpense, 1, 1},   {IncomeExpense, 2, 0}, {CreditCard, 2, 2},   {CreditCard, 3, 0},
                 {CashMoves, 1, 0},       {BankTransfer, 1, 0},  {OpeningEntry, 1, 0}, {Investment, 0xffffffff, 0},
                 {DepositWithdraw, 1, 1}, {MoneyLent, 1, 1},     {MoneyBorrowed, 1, 1}};
    for (const auto& c : cases) {
        AppRegKey key = OpenAppRegKey(QStringLiteral("User3"));
        // The value name is the prefix followed by the view's type group. Writing it directly
        // tests the loader without help from SaveRememberedType.
        RegSetDWord(key, QStringLiteral("AccountInput%1").arg(GetTypeGroup(c.view)), c.stored);
        EXPECT_EQ(LoadRememberedType(QStringLiteral("AccountInput"), 3, c.view), c.expected) << c.view << " " << c.stored;
    }
    // Missing, per user and per prefix.
    EXPECT_EQ(LoadRememberedType(QStringLiteral("AccountInput"), 4, IncomeExpense), 0);
    SaveRememberedType(QStringLiteral("AccountInputPlan"), 4, CreditCard, 2);
    EXPECT_EQ(LoadRememberedType(QStringLiteral("AccountInputPlan"), 4, CreditCard), 2);
    EXPECT_EQ(LoadRememberedType(QStringLiteral("AccountInput"), 4, CreditCard), 0);
    // Pins the stored name itself: group 10 of the card view is appended to the prefix, under the
    // key of user 4. With another name, choices already stored would no longer be found.
    EXPECT_EQ(RegGetDWord(OpenAppRegKey(QStringLiteral("User4")), QStringLiteral("AccountInputPlan10")), 2u);
}

// ---- Validation ----

QList<ItemEntry> chart()
{
    return {{"301", "现金", 3, true},     {"302", "银行", 4, true}, {"303", "股票", 5, true},
            {"10101", "利息", 1, true},   {"20101", "饮食", 2, true}, {"306", "信用卡", 8, true}};
}

EntryValues entry(int type, double a1, double a2, QStringList items)
{
    EntryValues e;
    e.inputType = type;
    e.amount1 = a1;
    e.amount2 = a2;
    // Slots beyond the given items keep their default, which is how the cases leave an item out.
    // Pass at most three items, one for each slot.
    for (int i = 0; i < items.size(); ++i)
        e.itemNo[i] = items[i];
    return e;
}

struct ValidationCase
{
    const char* name;
    EntryValues input;
    // Position in the list of deposit types. -1 stands for no choice, which the type 40 deposit
    // refuses and the other types here accept.
    int depositPosition;
    InputRefusal expected;
};

class ValidateInputTest : public ::testing::TestWithParam<ValidationCase>
{
};

TEST_P(ValidateInputTest, RefusesInOrder)
{
    const ValidationCase& c = GetParam();
    CheckedEntry checked;
    // A marker set beforehand: it reveals a write to the output when the input is refused.
    checked.depositCode = 77;
    const InputRefusal got = ValidateInput(c.input, c.depositPosition, chart(), &checked);
    EXPECT_EQ(got.message, c.expected.message);
    EXPECT_EQ(got.field, c.expected.field);
    if (!got.accepted()) {
        EXPECT_EQ(checked.depositCode, 77); // nothing handed out on a refusal
    }
}

const QStringList kIncome = {"10101", "301"};
// Items in the order of the voucher lines: the stock sold, the account that takes the money, and
// the item for the gain.
const QStringList kSale = {"303", "301", "10101"};

// Both amounts must be positive before either is held against the limit: a sale of 2e12 with a
// total of 0 gets 597 for the second field, not 752 for the first. The limit itself is allowed.
// Doubles near 1e12 lie about 0.0001 apart, so the cent added to it is not lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateInputTest,
    ::testing::Values(
        ValidationCase{"ZeroAmount", entry(2, 0, 0, kIncome), -1, {597, EntryField::Amount1}},
        ValidationCase{"NegativeAmountBeforeMissingItems", entry(2, -1, 0, {}), -1, {597, EntryField::Amount1}},
        ValidationCase{"SaleWithoutTotal", entry(10, 5, 0, kSale), -1, {597, EntryField::Amount2}},
        ValidationCase{"SaleTotalBeforeTooLarge", entry(10, 2e12, 0, kSale), -1, {597, EntryField::Amount2}},
        ValidationCase{"OneTrillionAccepted", entry(10, 1e12, 1e12, kSale), -1, {}},
        ValidationCase{"AboveOneTrillion", entry(2, 1e12 + 0.01, 0, kIncome), -1, {752, EntryField::Amount1}},
        ValidationCase{"SecondAmountAboveOneTrillion", entry(41, 5, 1e12 + 0.01, {"302", "301", "10101"}), -1,
                       {752, EntryField::Amount2}},
        ValidationCase{"TwoLineTypeIgnoresTheHiddenAmount", entry(2, 5, 5e12, kIncome), -1, {}},
        ValidationCase{"NoFirstItem", entry(2, 5, 0, {"", "301"}), -1, {121, EntryField::Item1}},
        ValidationCase{"UnknownSecondItem", entry(2, 5, 0, {"10101", "999"}), -1, {121, EntryField::Item2}},
        ValidationCase{"NoThirdItem", entry(10, 5, 6, {"303", "301"}), -1, {121, EntryField::Item3}},
        ValidationCase{"SameItemTwice", entry(42, 5, 0, {"301", "301"}), -1, {122, EntryField::Item2}},
        ValidationCase{"DepositWithoutType", entry(40, 5, 0, {"301", "302"}), -1,
                       {NoDepositTypeMessage, EntryField::DepositType}},
        ValidationCase{"DepositWithType", entry(40, 5, 0, {"301", "302"}), 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValidateInput, HandsOutTheItemsAndDepositCode)
{
    CheckedEntry checked;
    ASSERT_TRUE(ValidateInput(entry(40, 5, 9, {"301", "302", "303"}), 2, chart(), &checked).accepted());
    EXPECT_EQ(checked.depositCode, GetDepositCodeAt(2));
    EXPECT_EQ(checked.items[1].Item_Name, "银行");
    // The item types come from the chart, since entry() does not set them.
    EXPECT_EQ(checked.values.itemType[0], 3);
    EXPECT_EQ(checked.values.itemType[1], 4);
    // A two-line type keeps neither a second amount nor a third item.
    EXPECT_EQ(checked.values.amount2, 0.0);
    EXPECT_TRUE(checked.values.itemNo[2].isEmpty());
    // The same result object is used again, so the 0 below shows that a type without a deposit
    // clears the code left by the first call.
    ASSERT_TRUE(ValidateInput(entry(2, 5, 9, kIncome), -1, chart(), &checked).accepted());
    EXPECT_EQ(checked.depositCode, 0);
}

// ---- Stored and read back ----

class EntryRoundTripTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        // The items go into the book, so the base class has to set that up first.
        types = addItemOfEveryType();
    }
    std::map<QString, int> types;
};

TEST_F(EntryRoundTripTest, EveryEntryTypeReadsBackAsEntered)
{
    // Seven characters times nine make 63, cut to 60, and the tail adds 21. The quote in it would
    // break a statement that had the text pasted in.
    const QString longText = QStringLiteral("六十个字的说明").repeated(9).left(60) + QStringLiteral("'; DROP TABLE Voucher");
    // Type 10 comes three times, with a1 as the cost and a2 as the proceeds: 80 for 80 gives no
    // gain, 80 for 95.5 a gain of 15.5, and 80 for 60.25 a loss of 19.75. Type 42 can use one item
    // twice because this path does not call ValidateInput.
    const struct
    {
        int type;
        QStringList items;
        double a1, a2;
    } cases[] = {
        {1, {"301", "10103"}, 1000.0, 0.0},     {2, {"10101", "301"}, 12.5, 0.0},   {3, {"20101", "302"}, 1e12, 0.0},
        {5, {"304", "301"}, 3.0, 0.0},          {6, {"301", "304"}, 3.0, 0.0},      {7, {"301", "305"}, 4.0, 0.0},
        {8, {"305", "302"}, 4.0, 0.0},          {9, {"303", "302"}, 100.0, 0.0},   {10, {"303", "301", "10102"}, 80.0, 80.0},
        {10, {"303", "301", "10102"}, 80.0, 95.5}, {10, {"303", "301", "10102"}, 80.0, 60.25},
        {11, {"20101", "306"}, 7.0, 0.0},       {12, {"306", "301"}, 8.0, 0.0},     {13, {"306", "302", "20102"}, 50.0, 0.1},
        {40, {"301", "302"}, 9.0, 0.0},         {41, {"302", "301", "10101"}, 200.0, 0.3},
        {42, {"301", "301"}, 1.0, 0.0},         {43, {"302", "302"}, 2.0, 0.0},
    };
    for (const auto& c : cases) {
        EntryValues in = entry(c.type, c.a1, c.a2, c.items);
        in.content = longText;
        // The map's operator[] gives 0 for a number it does not hold, so the items in the table
        // must be ones the fixture created.
        for (int i = 0; i < c.items.size(); ++i)
            in.itemType[i] = types[c.items[i]];
        VoucherHeader header;
        header.Input_Time = CDateTime(2024, 6, 1);
        header.Input_Type = StoredEntryType(c.type);
        header.Person_No = 1;
        const int number = SaveVoucher(header, BuildVoucherLines(in), 0, nullptr);
        ASSERT_NE(number, 0) << c.type;
        VoucherHeader readHeader;
        QList<VoucherLine> lines;
        ASSERT_TRUE(LoadVoucher(number, &readHeader, &lines));
        const EntryValues out = DecomposeVoucher(readHeader, lines);
        // The stored type need not be the entered one, so it is read through the view the entry
        // came from. In the card view, for example, type 3 is shown as 11.
        const int shown = SyncViewToType(out.inputType, GetEntryLedgerCommand(c.type)).inputType;
        EXPECT_EQ(shown, c.type);
        EXPECT_EQ(out.content, longText) << c.type;
        // Compared exactly, without a tolerance: 0.1, 0.3 and 1e12 have to come back as the same
        // doubles.
        EXPECT_EQ(out.amount1, c.a1) << c.type;
        EXPECT_EQ(out.amount2, c.a2) << c.type;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(out.itemNo[i], in.itemNo[i]) << c.type << " line " << i;
        // The third line has a text of its own: the first 44 characters of the description and a
        // suffix of four, 48 in all.
        if (lines.size() == 3) {
            const QString suffix = c.type == 10 ? QStringLiteral("(收益)") : QStringLiteral("(利息)");
            EXPECT_EQ(lines[2].content, longText.left(44) + suffix);
            // A sale at cost still writes its gain line, with 0 on the debit side, so the voucher
            // keeps three lines.
            if (c.type == 10 && c.a1 == c.a2) {
                EXPECT_EQ(lines[2].cash, 0.0);
                EXPECT_TRUE(lines[2].isDebit);
            }
        }
    }
}

} // namespace
