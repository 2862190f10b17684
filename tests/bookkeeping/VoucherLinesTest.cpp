/*
 * Checks that BuildVoucherLines turns an entry into lines whose debits and credits cancel out. One
 * test sweeps the entry types with the item types offered for them, using fixed and pseudo-random
 * amounts. The others pin down sides, amounts and contents for a sale, a card repayment and a
 * purchase, since a balance alone wouldn't reveal two swapped sides.
 */
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/VoucherLines.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Adds debits and subtracts credits, so a balanced voucher gives zero apart from rounding.
double debitMinusCredit(const QList<VoucherLine>& lines)
{
    double sum = 0.0;
    for (const VoucherLine& line : lines)
        sum += line.isDebit ? line.cash : -line.cash;
    return sum;
}

// Every item-type choice the entry dialog offers for the type, one per line.
QList<QList<int>> itemTypeChoices(int inputType)
{
    QList<QList<int>> choices = {{}};
    for (int line = 0; line < GetEntryLineCount(StoredEntryType(inputType)); ++line) {
        QList<QList<int>> longer;
        for (const QList<int>& prefix : choices) {
            for (int itemType : GetLineItemTypes(inputType, line))
                longer.append(prefix + QList<int>{itemType});
        }
        choices = longer;
    }
    return choices;
}

} // namespace

TEST(VoucherLines, EveryEntryTypeAndItemTypeCombinationBalances)
{
    // The fixed seed gives the same amounts on each run, so a failure can be repeated.
    QRandomGenerator random(20240317);
    // The first amount is smaller, larger, equal and zero in turn, because the difference can
    // decide the side of a line.
    const QList<QPair<double, double>> fixedAmounts = {
        {100.0, 250.5}, {250.5, 100.0}, {80.0, 80.0}, {0.0, 12.34}, {12.34, 0.0}};
    int combinations = 0;
    for (int inputType : AllEntryTypes()) {
        const QList<QList<int>> choices = itemTypeChoices(inputType);
        ASSERT_FALSE(choices.isEmpty()) << inputType;
        for (const QList<int>& itemTypes : choices) {
            QList<QPair<double, double>> amounts = fixedAmounts;
            // Twenty more pairs from 0.00 to 9999.99 in whole cents.
            for (int i = 0; i < 20; ++i)
                amounts.append({random.bounded(1000000) / 100.0, random.bounded(1000000) / 100.0});
            for (const auto& [amount1, amount2] : amounts) {
                EntryValues entry;
                entry.inputType = inputType;
                entry.content = QStringLiteral("测试");
                entry.amount1 = amount1;
                entry.amount2 = amount2;
                for (int line = 0; line < itemTypes.size(); ++line) {
                    entry.itemNo[line] = QStringLiteral("10%1").arg(line);
                    entry.itemType[line] = itemTypes[line];
                }
                const QList<VoucherLine> lines = BuildVoucherLines(entry);
                ASSERT_EQ(lines.size(), itemTypes.size());
                // Cents have no exact binary form, so the sum is compared with a tolerance.
                EXPECT_NEAR(debitMinusCredit(lines), 0.0, 1e-7)
                    << "type " << inputType << " items " << itemTypes.size() << " amounts " << amount1 << " "
                    << amount2;
                // The side is told by isDebit alone; a negative amount would balance too, but is
                // not allowed.
                for (const VoucherLine& line : lines)
                    EXPECT_GE(line.cash, 0.0);
                ++combinations;
            }
        }
    }
    // Without this, an empty list of entry types would pass unnoticed.
    EXPECT_GT(combinations, 0);
}

TEST(VoucherLines, SaleSplitsGainAndLossOnTheThirdLine)
{
    EntryValues sale;
    sale.inputType = 10;
    // Fifty characters are long enough to show that the third line shortens the text before adding
    // its suffix.
    sale.content = QString(50, QChar(u'卖'));
    sale.itemNo[0] = QStringLiteral("30101");
    sale.itemType[0] = 5;
    sale.itemNo[1] = QStringLiteral("10101");
    sale.itemType[1] = 4;
    sale.itemNo[2] = QStringLiteral("10102");
    sale.itemType[2] = 1;
    sale.amount1 = 1000.0;
    sale.amount2 = 1200.0;

    QList<VoucherLine> lines = BuildVoucherLines(sale);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], (VoucherLine{0, sale.content, QStringLiteral("30101"), 1000.0, false}));
    EXPECT_EQ(lines[1], (VoucherLine{1, sale.content, QStringLiteral("10101"), 1200.0, true}));
    // The gain is 1200 - 1000 = 200 and goes to the credit side, so 1200 debit meets 1000 + 200
    // credit.
    EXPECT_EQ(lines[2].cash, 200.0);
    EXPECT_FALSE(lines[2].isDebit);
    EXPECT_EQ(lines[2].content, QString(44, QChar(u'卖')) + QStringLiteral("(收益)"));

    // Now the sale brings less than the 1000 booked out; the loss of 100 moves to the debit side
    // and 900 + 100 meets 1000.
    sale.amount2 = 900.0;
    lines = BuildVoucherLines(sale);
    EXPECT_EQ(lines[2].cash, 100.0);
    EXPECT_TRUE(lines[2].isDebit);
}

TEST(VoucherLines, CardRepaymentCarriesInterestOnTheThirdLine)
{
    EntryValues repayment;
    repayment.inputType = 13;
    repayment.content = QStringLiteral("还信用卡");
    repayment.itemType[0] = 8;
    repayment.itemType[1] = 4;
    repayment.itemType[2] = 2;
    repayment.amount1 = 500.0;
    repayment.amount2 = 12.5;
    const QList<VoucherLine> lines = BuildVoucherLines(repayment);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].isDebit);
    EXPECT_FALSE(lines[1].isDebit);
    // The paying account bears repayment and interest together: 500 + 12.5.
    EXPECT_DOUBLE_EQ(lines[1].cash, 512.5);
    EXPECT_TRUE(lines[2].isDebit);
    EXPECT_EQ(lines[2].content, QStringLiteral("还信用卡(利息)"));
}

TEST(VoucherLines, ShoppingBooksAsAnExpense)
{
    EntryValues shopping;
    shopping.inputType = 11;
    shopping.itemType[0] = 2;
    shopping.itemType[1] = 8;
    shopping.amount1 = 30.0;
    const QList<VoucherLine> lines = BuildVoucherLines(shopping);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].isDebit);
    EXPECT_FALSE(lines[1].isDebit);
}
