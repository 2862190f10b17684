/*
 * Pins the captions, order and size of the ledger's column sets, both for the normal views and for
 * search results, which the same functions return depending on a flag. The model's mapping from
 * amount fields to columns is checked against these sets, because the two must agree on where an
 * amount goes. No database or window is needed.
 */
#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/LedgerColumns.h"
#include "bookkeeping/LedgerModel.h"

#include <gtest/gtest.h>

namespace {

using namespace AccountCommand;

QStringList captions(const QList<LedgerColumn>& columns)
{
    QStringList out;
    for (const LedgerColumn& column : columns)
        out.append(column.caption);
    return out;
}

TEST(LedgerColumns, EachViewHasTheColumnsItsRowsFill)
{
    EXPECT_EQ(captions(GetLedgerColumns(IncomeExpense, false)),
              (QStringList{"日期", "摘要", "收支类别", "资金类别", "收入", "支出", "收支盈余", "制单", "审核"}));
    EXPECT_EQ(captions(GetLedgerColumns(Investment, false)).mid(2),
              (QStringList{"投资类别", "资金类别", "买入", "卖出本金", "卖出总额", "收益", "收益率", "本金余额", "制单", "审核"}));
    for (int view : {IncomeExpense, DepositWithdraw, CashMoves, BankTransfer, MoneyLent, MoneyBorrowed, Investment,
                     OpeningEntry, CreditCard}) {
        const QList<LedgerColumn> columns = GetLedgerColumns(view, false);
        // Every amount field lies inside the set and is right-aligned; the last two are the users.
        for (int field = 0; field < 4; ++field) {
            // A negative column means that the view has no such field, so there is nothing to
            // check.
            const int column = LedgerModel::GetFieldColumn(view, field);
            if (column < 0)
                continue;
            // Asserted rather than expected because the next line indexes the list with this
            // column.
            ASSERT_LT(column, columns.size() - 2) << view << " field " << field;
            EXPECT_TRUE(columns[column].rightAligned) << view << " field " << field;
        }
        EXPECT_EQ(columns.value(columns.size() - 2).caption, "制单") << view;
        EXPECT_EQ(GetLedgerPrintColumns(view, false).size(), columns.size() - 2) << view;
        EXPECT_EQ(GetLedgerTableId(view), view - 32000) << view;
    }
}

TEST(LedgerColumns, SearchResultDropsTheBalanceAndTheDepositsInterest)
{
    EXPECT_EQ(captions(GetLedgerColumns(IncomeExpense, true)),
              (QStringList{"日期", "摘要", "收支类别", "资金类别", "收入", "支出", "制单", "审核"}));
    // Skips the six columns before 支取, so this pins that only the two users follow it.
    EXPECT_EQ(captions(GetLedgerColumns(DepositWithdraw, true)).mid(6), (QStringList{"支取", "制单", "审核"}));
    EXPECT_EQ(GetLedgerColumns(CashMoves, true).size(), 7);
    // The print set leaves out the users, so its last column is a data column.
    EXPECT_EQ(captions(GetLedgerPrintColumns(CreditCard, true)).last(), "利息");
}

} // namespace
