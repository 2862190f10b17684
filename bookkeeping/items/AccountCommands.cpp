/*
 * Answers questions about view commands from static tables: one gives kind and title by command
 * number, another ties report commands to item types by position. GetItemTypeOfReport and
 * GetReportCommandOfItemType both use the place in kReportItemTypes as the offset from the first
 * detail or balance command, which makes them inverse to each other. Unknown input yields a
 * neutral value, not an error.
 */
#include "bookkeeping/AccountCommands.h"

#include "bookkeeping/ItemTypes.h"

#include <array>

namespace {

struct CommandInfo
{
    int command;
    int kind;
    const char16_t* title;
};

using namespace AccountCommandKind;

// Rows need no sorting, but each number may stand only once, since findCommand returns the first
// match. The titles of 3293x and 3294x must follow the order of kReportItemTypes.
const CommandInfo kCommands[] = {
    {32900, Ledger, u"收入支出记账"},
    {32901, Ledger, u"存款取款记账"},
    {32902, Ledger, u"现金往来记账"},
    {32903, Ledger, u"银行转账记账"},
    {32904, Ledger, u"借出资金记账"},
    {32905, Ledger, u"借入资金记账"},
    {32906, Ledger, u"投资记账"},
    {32907, Ledger, u"初始财产、负债录入"},
    {32908, Ledger, u"信用卡记账"},
    {32999, LedgerSearch, u""},
    {32930, DetailTable, u"收入明细表"},
    {32931, DetailTable, u"支出明细表"},
    {32932, DetailTable, u"投资明细表"},
    {32933, DetailTable, u"借入资金明细表"},
    {32934, DetailTable, u"借出资金明细表"},
    {32935, DetailTable, u"现金明细表"},
    {32936, DetailTable, u"银行存款明细表"},
    {32937, DetailTable, u"信用卡明细表"},
    {32940, BalanceTable, u"收入余额表"},
    {32941, BalanceTable, u"支出余额表"},
    {32942, BalanceTable, u"投资余额表"},
    {32943, BalanceTable, u"借入资金余额表"},
    {32944, BalanceTable, u"借出资金余额表"},
    {32945, BalanceTable, u"现金余额表"},
    {32946, BalanceTable, u"银行存款余额表"},
    {32947, BalanceTable, u"信用卡余额表"},
    {32920, IncomeExpenseTable, u"收入支出表"},
    {32921, ClassTable, u"收入分类表"},
    {32922, ClassTable, u"支出分类表"},
    {32951, BalanceSheet, u"财产负债表"},
    {32960, Budget, u"收入预算"},
    {32961, Budget, u"支出预算"},
    {32962, PropertyBudget, u"家庭财产预算"},
};

const CommandInfo* findCommand(int cmdId)
{
    for (const CommandInfo& info : kCommands) {
        if (info.command == cmdId)
            return &info;
    }
    return nullptr;
}

// The item type shown by the report with the last digit x, in the order of the tables.
constexpr std::array<int, 8> kReportItemTypes = {
    ItemType::Income,        ItemType::Expense,   ItemType::Investment, ItemType::MoneyBorrowed,
    ItemType::MoneyLent,     ItemType::Cash,      ItemType::BankDeposit, ItemType::CreditCard,
};

} // namespace

int GetAccountCommandKind(int cmdId)
{
    const CommandInfo* info = findCommand(cmdId);
    return info ? info->kind : None;
}

QString GetAccountCommandTitle(int cmdId)
{
    const CommandInfo* info = findCommand(cmdId);
    // The search view is listed with an empty title, so an empty result alone does not prove a
    // command unknown; its kind does.
    return info ? QString::fromUtf16(info->title) : QString();
}

int GetItemTypeOfReport(int cmdId)
{
    // For 32945 the detail base gives offset 15, outside the eight types, and the balance base
    // gives 5, Cash. The bases lie ten apart, so a ninth and tenth type would still fit without
    // overlap.
    for (int base : {int(AccountCommand::FirstDetailTable), int(AccountCommand::FirstBalanceTable)}) {
        const int offset = cmdId - base;
        if (offset >= 0 && offset < int(kReportItemTypes.size()))
            return kReportItemTypes[offset];
    }
    return ItemType::Unset;
}

int GetReportCommandOfItemType(int itemType, bool detail)
{
    for (int offset = 0; offset < int(kReportItemTypes.size()); ++offset) {
        // BankDeposit stands at offset 6, which gives 32936 for the detail table and 32946 for the
        // balance table.
        if (kReportItemTypes[offset] == itemType)
            return (detail ? AccountCommand::FirstDetailTable : AccountCommand::FirstBalanceTable) + offset;
    }
    return 0;
}

QString GetFrequencyName(int frequency)
{
    static const char16_t* const names[] = {u"每日", u"每周", u"每两周", u"每月", u"每季度", u"每年", u"单次"};
    // Frequencies count from 1 and the array from 0, so this test must come before the index is
    // formed.
    if (frequency < 1 || frequency > 7)
        return {};
    return QString::fromUtf16(names[frequency - 1]);
}
