/*
 * Maps an item type to fixed wording. GetHeaderWords takes the type itself, while
 * GetBalanceColumnCaption first derives it from the view; the two keep separate texts, so a change
 * of wording in one does not reach the other.
 */
#include "bookkeeping/BalanceCaptions.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemTypes.h"

BalanceHeaderWords GetHeaderWords(int itemType)
{
    switch (itemType) {
    case ItemType::Cash:
        return {QStringLiteral("期初现金余额"), QStringLiteral("转入"), QStringLiteral("转出"), QStringLiteral("期末现金余额")};
    case ItemType::BankDeposit:
        return {QStringLiteral("期初存款余额"), QStringLiteral("转入"), QStringLiteral("转出"), QStringLiteral("期末存款余额")};
    case ItemType::Investment:
        return {QStringLiteral("期初本金余额"), QStringLiteral("买入本金"), QStringLiteral("卖出本金"),
                QStringLiteral("期末本金余额")};
    case ItemType::MoneyLent:
        return {QStringLiteral("期初累计借出"), QStringLiteral("借出"), QStringLiteral("收回"), QStringLiteral("期末累计借出")};
    case ItemType::MoneyBorrowed:
        return {QStringLiteral("期初累计借入"), QStringLiteral("借入"), QStringLiteral("返还"), QStringLiteral("期末累计借入")};
    case ItemType::CreditCard:
        return {QStringLiteral("期初累计欠款"), QStringLiteral("消费/取现"), QStringLiteral("还信用卡"),
                QStringLiteral("期末累计欠款")};
    default:
        // Empty braces give four empty strings, which callers can test for.
        return {};
    }
}

QString GetBalanceColumnCaption(int view, int column)
{
    const int itemType = GetItemTypeOfReport(view);
    // Both tests are needed: the view must be a balance table, and its type must not come before
    // cash, which shuts out the income and expense tables.
    if (GetAccountCommandKind(view) != AccountCommandKind::BalanceTable || itemType < ItemType::Cash)
        return {};
    switch (column) {
    case 0:
        return QStringLiteral("科目名称");
    case 1:
        return QStringLiteral("期初余额");
    case 4:
        return QStringLiteral("期末余额");
    // The name, opening and closing captions are the same for these types; only the two movement
    // columns go on to the choice by type below.
    case 2:
    case 3:
        break;
    default:
        return {};
    }
    // Column 2 is the increase and column 3 the decrease, for debts as well: borrowing is column
    // 2, repaying column 3.
    const bool increase = column == 2;
    switch (itemType) {
    case ItemType::MoneyLent:
        return increase ? QStringLiteral("本期借出") : QStringLiteral("本期收回");
    case ItemType::MoneyBorrowed:
        return increase ? QStringLiteral("本期借入") : QStringLiteral("本期返还");
    case ItemType::Investment:
        return increase ? QStringLiteral("本期买入本金") : QStringLiteral("本期卖出本金");
    case ItemType::CreditCard:
        return increase ? QStringLiteral("本期借款") : QStringLiteral("本期还款");
    default: // cash and bank deposits
        return increase ? QStringLiteral("本期转入") : QStringLiteral("本期转出");
    }
}
