/*
 * Checks what was typed into the entry dialog and turns a stored voucher back into dialog values.
 * ValidateInput stops at the first refusal and hands out the completed entry only when everything
 * passed. DecomposeVoucher goes the other way, sorting the voucher's lines into the same fields by
 * line index.
 */
#include "bookkeeping/EntryInput.h"

#include "bookkeeping/DepositTypes.h"
#include "bookkeeping/EntryTypes.h"

#include <cmath>

namespace {

// Returns a pointer into the caller's list, valid only as long as that list is unchanged. An empty
// or unknown code gives null.
const ItemEntry* findItem(const QList<ItemEntry>& items, const QString& code)
{
    if (code.isEmpty())
        return nullptr;
    for (const ItemEntry& item : items) {
        if (item.Item_No == code)
            return &item;
    }
    return nullptr;
}

double cents(double value)
{
    return RoundToCents(value);
}

} // namespace

InputRefusal ValidateInput(const EntryValues& typed, int depositPosition, const QList<ItemEntry>& items,
                           CheckedEntry* checked)
{
    // Rounded to cents once, here: an amount that rounds to zero is no amount.
    EntryValues input = typed;
    input.amount1 = cents(input.amount1);
    input.amount2 = cents(input.amount2);
    const int type = input.inputType;
    const bool threeLines = GetEntryLineCount(StoredEntryType(type)) == 3;
    // Written as a negation so that a NaN is refused as well. An input of 0.004 has become 0.00 by
    // now and is refused here.
    if (!(input.amount1 > 0.0))
        return {597, EntryField::Amount1};
    if (type == EntryType::SellInvestment && !(input.amount2 > 0.0))
        return {597, EntryField::Amount2};
    if (input.amount1 > MaxEntryAmount)
        return {752, EntryField::Amount1};
    // A two-line type has no second amount; what the hidden field holds is not looked at.
    if (threeLines && input.amount2 > MaxEntryAmount)
        return {752, EntryField::Amount2};

    CheckedEntry result;
    result.values = input;
    // Clears what the hidden fields may still hold, so that it does not reach the stored entry.
    if (!threeLines) {
        result.values.amount2 = 0.0;
        result.values.itemNo[2].clear();
    }
    static const int fields[3] = {EntryField::Item1, EntryField::Item2, EntryField::Item3};
    for (int slot = 0; slot < (threeLines ? 3 : 2); ++slot) {
        const ItemEntry* item = findItem(items, input.itemNo[slot]);
        if (!item)
            return {121, fields[slot]};
        result.items[slot] = *item;
        result.values.itemType[slot] = item->ItemType;
    }
    // The first two lines must name different items; the focus goes to the second.
    if (result.items[0].Item_No == result.items[1].Item_No)
        return {122, EntryField::Item2};
    if (type == EntryType::Deposit) {
        result.depositCode = GetDepositCodeAt(depositPosition);
        if (result.depositCode < 0)
            return {NoDepositTypeMessage, EntryField::DepositType};
    }
    // Written only on acceptance: after a refusal the caller's struct is as it was. Null is
    // allowed when just the verdict matters.
    if (checked)
        *checked = result;
    return {};
}

EntryValues DecomposeVoucher(const VoucherHeader& header, const QList<VoucherLine>& lines)
{
    EntryValues values;
    // The type is the low byte of the stored number: 296 (0x128) gives 40.
    values.inputType = header.Input_Type & 0xff;
    const bool threeLines = GetEntryLineCount(values.inputType) == 3;
    for (const VoucherLine& line : lines) {
        switch (line.index) {
        case 0:
            values.content = line.content;
            values.amount1 = line.cash;
            values.itemNo[0] = line.itemNo;
            break;
        case 1:
            values.itemNo[1] = line.itemNo;
            if (threeLines) {
                values.amount2 = line.cash;
                // Line 1 carries principal plus interest; the dialog shows the interest.
                if (values.inputType == EntryType::Withdraw || values.inputType == EntryType::CardRepayment)
                    values.amount2 = cents(line.cash - values.amount1);
            }
            break;
        case 2:
            if (threeLines)
                values.itemNo[2] = line.itemNo;
            break;
        default:
            break;
        }
    }
    return values;
}
