/*
 * Builds the column list of each ledger view for the screen, the search result and printing. Most
 * views share a frame of four leading columns and two closing ones around their own amounts. The
 * print list is cut from the screen list, so both follow the same layout.
 */
#include "bookkeeping/LedgerColumns.h"

#include "bookkeeping/AccountCommands.h"

namespace {

using namespace AccountCommand;

LedgerColumn text(const char* caption, int width)
{
    return {QString::fromUtf8(caption), width, false};
}

LedgerColumn amount(const char* caption, int width = 90)
{
    return {QString::fromUtf8(caption), width, true, CellKind::Amount()};
}

LedgerColumn percent(const char* caption, int width)
{
    return {QString::fromUtf8(caption), width, true, CellKind::Percent(1)};
}

LedgerColumn date()
{
    return {QStringLiteral("日期"), 86, false, CellKind::Dates()};
}

// Date, content and two item columns, the view's amounts, then creator and auditor.
QList<LedgerColumn> withFrame(const char* item1, const char* item2, const QList<LedgerColumn>& middle)
{
    QList<LedgerColumn> columns = {date(), text("摘要", 180), text(item1, 110), text(item2, 110)};
    columns += middle;
    columns += {text("制单", 60), text("审核", 60)};
    return columns;
}

} // namespace

QList<LedgerColumn> GetLedgerColumns(int view, bool search)
{
    QList<LedgerColumn> columns;
    // Index of the column left out of a search result, or -1 to keep them all. It counts the four
    // frame columns first, so it must be adjusted when columns are added or moved.
    int dropped = -1;
    switch (view) {
    case IncomeExpense:
        columns = withFrame("收支类别", "资金类别", {amount("收入"), amount("支出"), amount("收支盈余", 100)});
        // Columns 4 and 5 are income and expense, so 6 is the running balance.
        dropped = 6;
        break;
    case MoneyLent:
        columns = withFrame("借出类别", "资金类别", {amount("借出"), amount("收回"), amount("累计借出", 100)});
        dropped = 6;
        break;
    case MoneyBorrowed:
        columns = withFrame("借入类别", "资金类别", {amount("借入"), amount("返还"), amount("累计借入", 100)});
        dropped = 6;
        break;
    case Investment:
        columns = withFrame("投资类别", "资金类别",
                            {amount("买入"), amount("卖出本金"), amount("卖出总额"), amount("收益"),
                             percent("收益率", 70), amount("本金余额", 100)});
        // Six columns of its own fill 4 to 9, and the last is the principal balance.
        dropped = 9;
        break;
    case CreditCard:
        columns = withFrame("信用卡", "消费/资金",
                            {amount("借款"), amount("还款"), amount("利息", 70), amount("累计欠款", 100)});
        dropped = 7;
        break;
    case DepositWithdraw:
        columns = withFrame("现金类别", "银行账户",
                            {text("存款类型", 90), amount("存入"), amount("支取"), amount("存款利息")});
        dropped = 7; // the search result writes creator and auditor from column 7 on
        break;
    case CashMoves:
        columns = withFrame("转入类别", "转出类别", {amount("金额")});
        break;
    case BankTransfer:
        columns = withFrame("转入账户", "转出账户", {amount("金额")});
        break;
    case OpeningEntry:
        columns = {date(), text("摘要", 150), text("科目", 200), amount("财产"),
                   amount("负债"), amount("累计", 100), text("制单", 60), text("审核", 60)};
        break;
    default:
        return {};
    }
    if (search && dropped >= 0)
        columns.removeAt(dropped);
    return columns;
}

QList<LedgerColumn> GetLedgerPrintColumns(int view, bool search)
{
    QList<LedgerColumn> columns = GetLedgerColumns(view, search);
    // Every layout ends with creator and auditor, and the search removal happens before them, so
    // cutting two always hits that pair. The lower bound of 0 covers the empty list of an unknown
    // view.
    columns.resize(qMax(0, columns.size() - 2));
    return columns;
}

int GetLedgerTableId(int view)
{
    // Keeps the last three digits of the command: 32900 gives 900.
    return view % 1000;
}
