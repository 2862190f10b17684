/*
 * Turns the two typed amounts into balancing voucher lines: both are rounded first, then the entry
 * type picks the second line's amount and whether a third line follows.
 */
#include "bookkeeping/VoucherLines.h"

#include "bookkeeping/EntryTypes.h"
#include "foundation/text/TextFormat.h"

#include <cmath>

double RoundToCents(double value)
{
    // Halves go away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13.
    return std::round(value * 100.0) / 100.0;
}

QList<VoucherLine> BuildVoucherLines(const EntryValues& typed)
{
    // Every line derives from the amounts in whole cents: lines rounded each on its own would
    // stop balancing.
    EntryValues entry = typed;
    entry.amount1 = RoundToCents(entry.amount1);
    entry.amount2 = RoundToCents(entry.amount2);
    const int type = StoredEntryType(entry.inputType);

    VoucherLine first;
    first.index = 0;
    first.content = entry.content;
    first.itemNo = entry.itemNo[0];
    first.cash = entry.amount1;
    first.isDebit = IsDebitEntry(type, entry.itemType[0], 0);

    VoucherLine second;
    second.index = 1;
    second.content = entry.content;
    second.itemNo = entry.itemNo[1];
    second.isDebit = !first.isDebit;
    switch (type) {
    case EntryType::SellInvestment:
        second.cash = entry.amount2;
        break;
    case EntryType::Withdraw:
    case EntryType::CardRepayment:
        // The sum of two rounded doubles can miss the double nearest to its cents, so it is
        // rounded again.
        second.cash = RoundToCents(entry.amount1 + entry.amount2);
        break;
    default:
        second.cash = entry.amount1;
        break;
    }

    if (GetEntryLineCount(type) < 3)
        return {first, second};

    VoucherLine third;
    third.index = 2;
    third.itemNo = entry.itemNo[2];
    const QString lead = LeftCharacters(entry.content, ThirdLineContentLength);
    if (type == EntryType::SellInvestment) {
        // A sale above the principal is a gain (credit on the income item), below it a loss.
        third.content = lead + QStringLiteral("(收益)");
        third.isDebit = !(entry.amount2 > entry.amount1);
        // The side carries the sign, so the amount stays positive: 1000 and 1200 give 200 on the
        // credit side, 1000 and 900 give 100 on the debit side. Equal amounts still produce a
        // line, a debit of 0.
        third.cash = RoundToCents(std::fabs(entry.amount2 - entry.amount1));
    } else {
        third.content = lead + QStringLiteral("(利息)");
        third.cash = entry.amount2;
        third.isDebit = IsDebitEntry(type, entry.itemType[2], 0);
    }
    return {first, second, third};
}
