/*
 * Answers questions about voucher entry types from one constant table and a set of switches, with
 * no state that changes after start. The table gives names, ledger commands and captions, while
 * the switches give the number of lines, the item types each line offers, the debit side and the
 * SQL condition for a ledger view. CardShopping exists only until StoredEntryType turns it into
 * Expense, so the debit rule and the SQL condition know it only as Expense. The switches name the
 * types separately from the table, so a new type needs a row there and a case in each switch whose
 * default does not fit.
 */
#include "bookkeeping/EntryTypes.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemTypes.h"

#include <array>

namespace {

struct EntryTypeInfo
{
    int type;
    const char16_t* name;
    int ledgerCommand;
    // Captions of fields 0 to 5; nullptr where the field has no caption of its own.
    std::array<const char16_t*, 6> captions;
};

using namespace EntryType;

// Row order is what AllEntryTypes returns. A caption list shorter than six leaves the remaining
// pointers null, which sends GetEntryFieldCaption to its general captions.
const EntryTypeInfo kEntryTypes[] = {
    {Opening, u"初始财产、负债", AccountCommand::OpeningEntry, {u"初始类型", u"收入类型"}},
    {Income, u"收入", AccountCommand::IncomeExpense, {u"收入类型", u"资金转入"}},
    {Expense, u"支出", AccountCommand::IncomeExpense, {u"支出类型", u"资金来源"}},
    {Lend, u"借出", AccountCommand::MoneyLent, {u"资金借给", u"资金来源"}},
    {CollectLoan, u"收回", AccountCommand::MoneyLent, {u"资金转入", u"资金来源"}},
    {Borrow, u"借入", AccountCommand::MoneyBorrowed, {u"资金转入", u"资金借自"}},
    {RepayDebt, u"返还", AccountCommand::MoneyBorrowed, {u"资金还给", u"资金来源"}},
    {BuyInvestment, u"买入", AccountCommand::Investment, {u"投资项目", u"资金来源"}},
    {SellInvestment, u"卖出", AccountCommand::Investment,
     {u"投资项目", u"资金转入", u"收益类型", u"本金金额", u"售出总额"}},
    {CardShopping, u"购物", AccountCommand::CreditCard, {u"支出类型", u"资金来源"}},
    {CardCashAdvance, u"取现", AccountCommand::CreditCard, {u"信 用 卡", u"资金转入"}},
    {CardRepayment, u"还款", AccountCommand::CreditCard,
     {u"信 用 卡", u"资金来源", u"利    息", u"欠款金额", u"利息金额"}},
    {Deposit, u"存款", AccountCommand::DepositWithdraw,
     {u"现金类别", u"银行账户", nullptr, nullptr, nullptr, u"存款类型"}},
    {Withdraw, u"取款", AccountCommand::DepositWithdraw,
     {u"银行账户", u"现金转入", u"利息转入", u"取款金额", u"利息金额"}},
    {MoveCash, u"现金往来", AccountCommand::CashMoves, {u"现金转入", u"现金来源"}},
    {BankTransfer, u"银行转账", AccountCommand::BankTransfer, {u"资金转入", u"资金来源"}},
};

// Returns a pointer into the constant table, valid for the whole run, or nullptr for a number
// without a row, such as 4.
const EntryTypeInfo* findEntryType(int inputType)
{
    for (const EntryTypeInfo& info : kEntryTypes) {
        if (info.type == inputType)
            return &info;
    }
    return nullptr;
}

bool isCashOrBank(int itemType)
{
    return itemType == ItemType::Cash || itemType == ItemType::BankDeposit;
}

} // namespace

const QList<int>& AllEntryTypes()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<int> types = [] {
        QList<int> list;
        for (const EntryTypeInfo& info : kEntryTypes)
            list.append(info.type);
        return list;
    }();
    return types;
}

bool IsEntryType(int inputType)
{
    return findEntryType(inputType) != nullptr;
}

int StoredEntryType(int inputType)
{
    return inputType == CardShopping ? Expense : inputType;
}

QString GetEntryTypeName(int inputType)
{
    const EntryTypeInfo* info = findEntryType(inputType);
    return info ? QString::fromUtf16(info->name) : QString();
}

int GetEntryLedgerCommand(int inputType)
{
    const EntryTypeInfo* info = findEntryType(inputType);
    return info ? info->ledgerCommand : 0;
}

// An unknown type also gives 2, so the result does not prove that a type exists. The three types
// listed must match those with a third line in GetLineItemTypes.
int GetEntryLineCount(int inputType)
{
    switch (inputType) {
    case SellInvestment:
    case CardRepayment:
    case Withdraw:
        return 3;
    default:
        return 2;
    }
}

bool IsDebitEntry(int inputType, int itemType, int line)
{
    switch (inputType) {
    case Opening:
        // A range test, so it relies on the numeric order of the ItemType values from Cash to
        // MoneyLent.
        return itemType >= ItemType::Cash && itemType <= ItemType::MoneyLent;
    case Income:
    case CollectLoan:
    case Borrow:
    case SellInvestment:
        return isCashOrBank(itemType);
    case Expense:
        return itemType == ItemType::Expense;
    case Lend:
        return itemType == ItemType::MoneyLent;
    case RepayDebt:
        return itemType == ItemType::MoneyBorrowed;
    case BuyInvestment:
        return itemType == ItemType::Investment;
    case CardCashAdvance:
        return itemType >= ItemType::Cash && itemType != ItemType::CreditCard;
    case CardRepayment:
        // Card debt repaid and interest paid are both debits, against the single cash or bank
        // line.
        return itemType == ItemType::CreditCard || itemType == ItemType::Expense;
    case Deposit:
        return itemType == ItemType::BankDeposit;
    case Withdraw:
        // Of the three lines, bank (0), cash (1) and interest income (2), only the cash line is a
        // debit.
        return itemType == ItemType::Cash;
    case MoveCash:
    case BankTransfer:
        return line == 0;
    default:
        return false;
    }
}

QString GetEntryFieldCaption(int inputType, int field)
{
    const QString colon = QStringLiteral("：");
    const EntryTypeInfo* info = findEntryType(inputType);
    // Field 3 of a sale has its own caption, while field 3 of an income entry is null in the table
    // and falls through to the general amount caption. Field 6 lies outside the array and is
    // handled below; what remains gets a bare colon.
    if (info && field >= 0 && field < int(info->captions.size()) && info->captions[field])
        return QString::fromUtf16(info->captions[field]) + colon;
    if (field == 3)
        return QStringLiteral("金    额") + colon;
    if (field == 6)
        return QStringLiteral("说    明") + colon;
    return colon;
}

QList<int> GetLineItemTypes(int inputType, int line)
{
    using namespace ItemType;
    const QList<int> cashBank = {Cash, BankDeposit};
    // Handled before the main switch because only three types have a third line; the others offer
    // nothing there.
    if (line == 2) {
        switch (inputType) {
        case SellInvestment:
        case Withdraw:
            return {ItemType::Income};
        case CardRepayment:
            return {ItemType::Expense};
        default:
            return {};
        }
    }
    if (line != 0 && line != 1)
        return {};
    const bool first = line == 0;
    switch (inputType) {
    case Opening:
        return first ? QList<int>{Cash, BankDeposit, CreditCard, Investment, MoneyLent, MoneyBorrowed}
                     : QList<int>{ItemType::Income};
    // Income and Expense exist in both EntryType and ItemType, and both namespaces are open here,
    // so these names must be qualified to compile.
    case EntryType::Income:
        return first ? QList<int>{ItemType::Income} : cashBank;
    case EntryType::Expense:
        return first ? QList<int>{ItemType::Expense} : QList<int>{Cash, BankDeposit, CreditCard};
    case CardShopping:
        return first ? QList<int>{ItemType::Expense} : QList<int>{CreditCard};
    case Lend:
        return first ? QList<int>{MoneyLent} : cashBank;
    case CollectLoan:
        return first ? cashBank : QList<int>{MoneyLent};
    case Borrow:
        return first ? cashBank : QList<int>{MoneyBorrowed};
    case RepayDebt:
        return first ? QList<int>{MoneyBorrowed} : cashBank;
    case BuyInvestment:
    case SellInvestment:
        return first ? QList<int>{ItemType::Investment} : cashBank;
    case CardCashAdvance:
        return first ? QList<int>{CreditCard} : QList<int>{Cash};
    case CardRepayment:
        return first ? QList<int>{CreditCard} : cashBank;
    case Deposit:
        return first ? QList<int>{Cash} : QList<int>{BankDeposit};
    case Withdraw:
        return first ? QList<int>{BankDeposit} : QList<int>{Cash};
    case MoveCash:
        return {Cash};
    case BankTransfer:
        return {BankDeposit};
    default:
        return {};
    }
}

QString GetLinePreferredItemName(int inputType, int line)
{
    if (line != 2)
        return {};
    switch (inputType) {
    case SellInvestment:
        return QStringLiteral("投资");
    case CardRepayment:
    case Withdraw:
        return QStringLiteral("利息");
    default:
        return {};
    }
}

QString GetOpeningIncomeMarker()
{
    return QStringLiteral("初始");
}

// The result may hold a bare OR, such as "Input_Type=5 OR Input_Type=6", so it needs brackets
// before it is joined to another condition with AND, which binds tighter.
QString GetInputTypeFilter(int cmdId, bool withOpening, bool ownTypesOnly)
{
    const QString one = QStringLiteral("Input_Type=%1");
    const QString two = QStringLiteral("Input_Type=%1 OR Input_Type=%2");
    QString condition;
    switch (cmdId) {
    case AccountCommand::OpeningEntry:
        condition = one.arg(Opening);
        break;
    case AccountCommand::IncomeExpense:
        condition = two.arg(Income).arg(Expense);
        // These three types carry an income or expense item on their third line, so they also
        // touch this view.
        if (!ownTypesOnly) {
            condition += QStringLiteral(" OR Input_Type=%1 OR Input_Type=%2 OR Input_Type=%3")
                             .arg(SellInvestment)
                             .arg(Withdraw)
                             .arg(CardRepayment);
        }
        break;
    case AccountCommand::MoneyLent:
        condition = two.arg(Lend).arg(CollectLoan);
        break;
    case AccountCommand::MoneyBorrowed:
        condition = two.arg(Borrow).arg(RepayDebt);
        break;
    case AccountCommand::Investment:
        condition = two.arg(BuyInvestment).arg(SellInvestment);
        break;
    case AccountCommand::CreditCard:
        condition = two.arg(CardCashAdvance).arg(CardRepayment);
        // Card purchases are stored as Expense, so this brings them in, along with expenses paid
        // from cash or a bank.
        if (!ownTypesOnly)
            condition += QStringLiteral(" OR Input_Type=%1").arg(Expense);
        break;
    case AccountCommand::DepositWithdraw:
        condition = two.arg(Deposit).arg(Withdraw);
        break;
    case AccountCommand::CashMoves:
        condition = one.arg(MoveCash);
        break;
    case AccountCommand::BankTransfer:
        condition = one.arg(BankTransfer);
        break;
    default:
        // Other views do not filter by entry type, so there is nothing to widen.
        return {};
    }
    // For MoneyLent this gives "Input_Type=1 OR (Input_Type=5 OR Input_Type=6)"; the 1 is Opening.
    if (withOpening)
        condition = QStringLiteral("Input_Type=1 OR (") + condition + QLatin1Char(')');
    return condition;
}
