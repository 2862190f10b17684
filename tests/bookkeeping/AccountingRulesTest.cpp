/*
 * Pins the fixed rules of the bookkeeping: item types, debit sides, entry lines, ledger filters,
 * command numbers, deposit codes and voucher numbers. The tests call free functions and compare
 * their results, with no database or window. The debit rule and the ledger filter each run one
 * test body over a table of named cases; the others are plain tests. Many expectations are literal
 * numbers, so changing a constant fails here instead of passing unnoticed along with the code.
 */
#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/DepositTypes.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/VoucherNumber.h"

#include <gtest/gtest.h>

// Types 1 to 8 must survive the trip to a name and back. 0 is the answer for an unknown name, and
// names are matched exactly: the trailing space in one of them is enough to make it unknown.
TEST(ItemTypes, NamesParseBackAndUnknownsAreEmpty)
{
    for (int type = 1; type <= 8; ++type) {
        ASSERT_FALSE(GetItemTypeName(type).isEmpty()) << type;
        EXPECT_EQ(ParseItemTypeName(GetItemTypeName(type)), type);
    }
    EXPECT_EQ(GetItemTypeName(4), QStringLiteral("银行存款"));
    EXPECT_TRUE(GetItemTypeName(0).isEmpty());
    EXPECT_TRUE(GetItemTypeName(9).isEmpty());
    EXPECT_EQ(ParseItemTypeName(QStringLiteral("收入 ")), 0);
    EXPECT_EQ(ParseItemTypeName(QString()), 0);
}

// Types 3 to 6 grow by debits, the others, 0 included, by credits. The two checks are opposites,
// so an amount counts positive on exactly one side of an item.
TEST(ItemTypes, PropertyTypesCountDebitsPositiveAndOthersCredits)
{
    for (int type = 0; type <= 8; ++type) {
        const bool property = type >= 3 && type <= 6;
        EXPECT_EQ(IsPositiveSide(type, true), property) << type;
        EXPECT_EQ(IsPositiveSide(type, false), !property) << type;
    }
}

// One row of the debit table: entry type, item type and zero-based line in, expected side out. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct DebitCase
{
    const char* name;
    int inputType;
    int itemType;
    int line;
    bool debit;
};
// GoogleTest finds this through the argument's type and prints the case name instead of raw bytes;
// it must stay in the namespace of DebitCase.
void PrintTo(const DebitCase& c, std::ostream* os) { *os << c.name; }

class IsDebitEntryTable : public ::testing::TestWithParam<DebitCase>
{
};

TEST_P(IsDebitEntryTable, GivesTheSide)
{
    const DebitCase& c = GetParam();
    EXPECT_EQ(IsDebitEntry(c.inputType, c.itemType, c.line), c.debit);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IsDebitEntryTable,
    ::testing::Values(DebitCase{"OpeningCash", 1, 3, 0, true}, DebitCase{"OpeningLent", 1, 6, 0, true},
                      DebitCase{"OpeningBorrowed", 1, 7, 0, false}, DebitCase{"OpeningCard", 1, 8, 0, false},
                      DebitCase{"IncomeIntoBank", 2, 4, 1, true}, DebitCase{"IncomeItem", 2, 1, 0, false},
                      DebitCase{"ExpenseItem", 3, 2, 0, true}, DebitCase{"ExpenseFromCard", 3, 8, 1, false},
                      DebitCase{"LendLentItem", 5, 6, 0, true}, DebitCase{"CollectIntoCash", 6, 3, 0, true},
                      DebitCase{"BorrowIntoBank", 7, 4, 0, true}, DebitCase{"RepayDebtItem", 8, 7, 0, true},
                      DebitCase{"BuyInvestment", 9, 5, 0, true}, DebitCase{"SellInvestmentItem", 10, 5, 0, false},
                      DebitCase{"SellIntoBank", 10, 4, 1, true}, DebitCase{"ShoppingNeverDebit", 11, 2, 0, false},
                      DebitCase{"AdvanceOnExpense", 12, 2, 0, false}, DebitCase{"AdvanceOnInvestment", 12, 5, 0, true},
                      DebitCase{"AdvanceOnCard", 12, 8, 0, false}, DebitCase{"RepayCard", 13, 8, 0, true},
                      DebitCase{"RepayInterest", 13, 2, 2, true}, DebitCase{"RepayFromBank", 13, 4, 1, false},
                      DebitCase{"DepositBank", 40, 4, 1, true}, DebitCase{"WithdrawCash", 41, 3, 1, true},
                      DebitCase{"WithdrawInterest", 41, 1, 2, false}, DebitCase{"MoveCashFirstLine", 42, 3, 0, true},
                      DebitCase{"MoveCashSecondLine", 42, 3, 1, false}, DebitCase{"TransferFirstLine", 43, 4, 0, true},
                      DebitCase{"UnknownType", 4, 3, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Shopping is an entry type of its own on input but is stored as an expense, while a withdrawal is
// stored as itself. Item type 0 is tried too, so the rule holds without a valid item.
TEST(EntryTypes, ShoppingIsNeverDebitForAnyItemType)
{
    for (int itemType = 0; itemType <= 8; ++itemType)
        EXPECT_FALSE(IsDebitEntry(EntryType::CardShopping, itemType, 0)) << itemType;
    EXPECT_EQ(StoredEntryType(EntryType::CardShopping), EntryType::Expense);
    EXPECT_EQ(StoredEntryType(EntryType::Withdraw), EntryType::Withdraw);
}

TEST(EntryTypes, LineCountsNamesAndLedgerViews)
{
    // Only 10, 13 and 41 have a third line. The line count and the item types offered at index 2
    // must agree on this, or a line would be shown with nothing to choose, or a choice would have
    // no line.
    for (int type : AllEntryTypes()) {
        const bool three = type == 10 || type == 13 || type == 41;
        EXPECT_EQ(GetEntryLineCount(type), three ? 3 : 2) << type;
        EXPECT_FALSE(GetEntryTypeName(type).isEmpty()) << type;
        EXPECT_EQ(GetAccountCommandKind(GetEntryLedgerCommand(type)), AccountCommandKind::Ledger) << type;
        EXPECT_EQ(GetLineItemTypes(type, 2).isEmpty(), !three) << type;
    }
    // Unknown types do not fail: 99 falls back to two lines, and 4, a gap in the numbering, has
    // ledger command 0.
    EXPECT_EQ(GetEntryLineCount(99), 2);
    EXPECT_EQ(AllEntryTypes().size(), 16);
    EXPECT_EQ(GetEntryTypeName(1), QStringLiteral("初始财产、负债"));
    EXPECT_EQ(GetEntryLedgerCommand(11), 32908);
    EXPECT_EQ(GetEntryLedgerCommand(4), 0);
}

// QList compares element by element, so the order is checked as well as the content: an opening
// entry offers card (8) right after bank (4), ahead of 5, 6 and 7.
TEST(EntryTypes, LinesOfferTheListedItemTypesInOrder)
{
    EXPECT_EQ(GetLineItemTypes(1, 0), (QList<int>{3, 4, 8, 5, 6, 7}));
    EXPECT_EQ(GetLineItemTypes(3, 1), (QList<int>{3, 4, 8}));
    EXPECT_EQ(GetLineItemTypes(11, 1), (QList<int>{8}));
    EXPECT_EQ(GetLineItemTypes(12, 1), (QList<int>{3}));
    EXPECT_EQ(GetLineItemTypes(13, 2), (QList<int>{2}));
    EXPECT_EQ(GetLineItemTypes(41, 2), (QList<int>{1}));
    EXPECT_EQ(GetLineItemTypes(43, 1), (QList<int>{4}));
    // The preferred name picks one item among those of the offered type, such as interest for the
    // third line of a withdrawal; a line without a preference gives an empty name.
    EXPECT_EQ(GetLinePreferredItemName(10, 2), QStringLiteral("投资"));
    EXPECT_EQ(GetLinePreferredItemName(41, 2), QStringLiteral("利息"));
    EXPECT_TRUE(GetLinePreferredItemName(2, 0).isEmpty());
}

// A field without a caption still gives the full-width colon. Type 99 shows the fallback: field 3
// has a general caption, field 0 has none. The spaces inside the words belong to the expected
// text.
TEST(EntryTypes, FieldCaptionsEndInAColonAndFallBack)
{
    EXPECT_EQ(GetEntryFieldCaption(2, 2), QStringLiteral("："));
    EXPECT_EQ(GetEntryFieldCaption(2, 6), QStringLiteral("说    明："));
    EXPECT_EQ(GetEntryFieldCaption(2, 3), QStringLiteral("金    额："));
    EXPECT_EQ(GetEntryFieldCaption(10, 4), QStringLiteral("售出总额："));
    EXPECT_EQ(GetEntryFieldCaption(12, 0), QStringLiteral("信 用 卡："));
    EXPECT_EQ(GetEntryFieldCaption(13, 2), QStringLiteral("利    息："));
    EXPECT_EQ(GetEntryFieldCaption(40, 5), QStringLiteral("存款类型："));
    EXPECT_EQ(GetEntryFieldCaption(41, 5), QStringLiteral("："));
    EXPECT_EQ(GetEntryFieldCaption(11, 0), QStringLiteral("支出类型："));
    EXPECT_EQ(GetEntryFieldCaption(99, 3), QStringLiteral("金    额："));
    EXPECT_EQ(GetEntryFieldCaption(99, 0), QStringLiteral("："));
}

// One ledger view and its two switches: withOpening adds the opening entries, ownTypesOnly leaves
// out types that the view shares with others.
struct FilterCase
{
    const char* name;
    int command;
    bool withOpening;
    bool ownTypesOnly;
    const char* condition;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class InputTypeFilterTable : public ::testing::TestWithParam<FilterCase>
{
};

// The condition is compared as text, so a changed order of terms or a missing bracket fails even
// if the SQL would mean the same.
TEST_P(InputTypeFilterTable, FormatsTheCondition)
{
    const FilterCase& c = GetParam();
    EXPECT_EQ(GetInputTypeFilter(c.command, c.withOpening, c.ownTypesOnly), QString::fromUtf8(c.condition));
}

// Brackets appear only behind the opening term, and then even around a single type, as for 32902.
// With ownTypesOnly, 32908 loses type 3 and 32900 loses 10, 41 and 13. A view without a condition
// stays empty even when the opening entries are asked for.
INSTANTIATE_TEST_SUITE_P(
    Views, InputTypeFilterTable,
    ::testing::Values(
        FilterCase{"Opening", 32907, false, false, "Input_Type=1"},
        FilterCase{"IncomeExpenseWithThirdLines", 32900, false, false,
                   "Input_Type=2 OR Input_Type=3 OR Input_Type=10 OR Input_Type=41 OR Input_Type=13"},
        FilterCase{"IncomeExpenseOwn", 32900, false, true, "Input_Type=2 OR Input_Type=3"},
        FilterCase{"CardWithOpening", 32908, true, false,
                   "Input_Type=1 OR (Input_Type=12 OR Input_Type=13 OR Input_Type=3)"},
        FilterCase{"CardOwn", 32908, false, true, "Input_Type=12 OR Input_Type=13"},
        FilterCase{"Lent", 32904, false, false, "Input_Type=5 OR Input_Type=6"},
        FilterCase{"Borrowed", 32905, false, false, "Input_Type=7 OR Input_Type=8"},
        FilterCase{"Investment", 32906, false, false, "Input_Type=9 OR Input_Type=10"},
        FilterCase{"Deposits", 32901, false, false, "Input_Type=40 OR Input_Type=41"},
        FilterCase{"CashWithOpening", 32902, true, true, "Input_Type=1 OR (Input_Type=42)"},
        FilterCase{"Transfers", 32903, false, false, "Input_Type=43"},
        FilterCase{"OtherViewHasNoCondition", 32930, true, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Kind and title are separate answers: 32999 has kind 2 but no title. A number that is no account
// command, such as 32909, has kind 0.
TEST(AccountCommands, KindsAndTitles)
{
    EXPECT_EQ(GetAccountCommandKind(32900), 1);
    EXPECT_EQ(GetAccountCommandTitle(32907), QStringLiteral("初始财产、负债录入"));
    EXPECT_EQ(GetAccountCommandKind(32999), 2);
    EXPECT_TRUE(GetAccountCommandTitle(32999).isEmpty());
    EXPECT_EQ(GetAccountCommandKind(32937), 3);
    EXPECT_EQ(GetAccountCommandKind(32947), 4);
    EXPECT_EQ(GetAccountCommandKind(32920), 5);
    EXPECT_EQ(GetAccountCommandKind(32922), 6);
    EXPECT_EQ(GetAccountCommandTitle(32951), QStringLiteral("财产负债表"));
    EXPECT_EQ(GetAccountCommandKind(32962), 9);
    EXPECT_EQ(GetAccountCommandKind(32909), 0);
    EXPECT_TRUE(GetAccountCommandTitle(32950).isEmpty());
}

TEST(AccountCommands, ReportCommandsAndItemTypesAreInverse)
{
    // The index is the offset in both blocks of commands: offset 2 means item type 5 for 32932 and
    // 32942 alike. The bool chooses the block on the way back, true for 32930 and false for 32940.
    const int expected[] = {1, 2, 5, 7, 6, 3, 4, 8};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(GetItemTypeOfReport(32930 + x), expected[x]);
        EXPECT_EQ(GetItemTypeOfReport(32940 + x), expected[x]);
        EXPECT_EQ(GetReportCommandOfItemType(expected[x], true), 32930 + x);
        EXPECT_EQ(GetReportCommandOfItemType(expected[x], false), 32940 + x);
    }
    // 32938 lies just past the eight reports of its block; 0 is the answer for no match in both
    // directions.
    EXPECT_EQ(GetItemTypeOfReport(32938), 0);
    EXPECT_EQ(GetItemTypeOfReport(32900), 0);
    EXPECT_EQ(GetReportCommandOfItemType(0, true), 0);
    EXPECT_EQ(GetReportCommandOfItemType(9, false), 0);
}

// Names exist for 1 to 7; the values on either side give an empty string.
TEST(AccountCommands, FrequencyNames)
{
    EXPECT_EQ(GetFrequencyName(1), QStringLiteral("每日"));
    EXPECT_EQ(GetFrequencyName(3), QStringLiteral("每两周"));
    EXPECT_EQ(GetFrequencyName(7), QStringLiteral("单次"));
    EXPECT_TRUE(GetFrequencyName(0).isEmpty());
    EXPECT_TRUE(GetFrequencyName(8).isEmpty());
}

// Positions run from 0 to 10, while the codes are sparse: code 1000 stands at position 7. Both
// lookups answer -1 when nothing matches, and a name out of range is a null string, not just an
// empty one.
TEST(DepositTypes, PositionsAndCodes)
{
    EXPECT_EQ(GetDepositTypeCount(), 11);
    EXPECT_EQ(FindDepositCode(1000), 7);
    EXPECT_EQ(FindDepositCode(2), -1);
    EXPECT_TRUE(GetDepositTypeName(11).isNull());
    EXPECT_TRUE(GetDepositTypeName(-1).isNull());
    EXPECT_EQ(GetDepositTypeName(0), QStringLiteral("活期存款"));
    EXPECT_EQ(GetDepositTypeName(10), QStringLiteral("其他类型"));
    EXPECT_EQ(GetDepositCodeAt(6), 60);
    EXPECT_EQ(GetDepositCodeAt(11), -1);
    // This also proves the codes unique: two positions sharing a code could not both be found
    // again.
    for (int position = 0; position < GetDepositTypeCount(); ++position)
        EXPECT_EQ(FindDepositCode(GetDepositCodeAt(position)), position);
}

TEST(VoucherNumber, PartsAndBounds)
{
    // Year * 100000 + month * 1000 + sequence: 202400000 + 3000 + 17 = 202403017.
    const int number = VoucherNumber::Make(2024, 3, 17);
    EXPECT_EQ(number, 202403017);
    EXPECT_EQ(VoucherNumber::Year(number), 2024);
    EXPECT_EQ(VoucherNumber::Month(number), 3);
    EXPECT_EQ(VoucherNumber::Sequence(number), 17);
    EXPECT_EQ(VoucherNumber::MonthKey(number), 202403);
    // The first number of a month has sequence 0 and so lies below voucher 1; the last has 999,
    // the highest sequence three digits allow.
    EXPECT_EQ(VoucherNumber::MonthFirst(202403), 202403000);
    EXPECT_EQ(VoucherNumber::MonthLast(202403), 202403999);
    EXPECT_EQ(VoucherNumber::YearFirst(2024), 202401000);
    EXPECT_LT(VoucherNumber::YearFirst(2024), VoucherNumber::Make(2024, 1, 1));
    EXPECT_EQ(VoucherNumber::YearLast(2024), 202412999);
    EXPECT_EQ(VoucherNumber::Make(9999, 12, 999), VoucherNumber::BookLast);
    // The block end is exclusive, the next full thousand. For December that is 202413000, which is
    // only an upper limit and not a real month.
    EXPECT_EQ(VoucherNumber::BlockEnd(202403017), 202404000);
    EXPECT_EQ(VoucherNumber::BlockEnd(202412999), 202413000);
    EXPECT_EQ(VoucherNumber::MonthKeyOf(CDateTime(2024, 12, 31)), 202412);
}
