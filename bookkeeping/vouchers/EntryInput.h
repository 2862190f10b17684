#pragma once
// The checks of the entry dialog's input, and the way back from a stored voucher to the values
// the dialog shows.
#include "bookkeeping/ItemEntry.h"
#include "bookkeeping/VoucherLines.h"
#include "bookkeeping/VoucherStore.h"

#include <QList>

// The fields a refusal sends the focus to (the dialog's control ids).
namespace EntryField {
enum : int {
    DepositType = 1005,
    Amount1 = 1073,
    Amount2 = 1074,
    Item1 = 1168,
    Item2 = 1169,
    Item3 = 1170,
};
} // namespace EntryField

// The largest amount an entry takes.
inline constexpr double MaxEntryAmount = 1e12;
// Type 40 without a deposit type.
inline constexpr int NoDepositTypeMessage = 45301;

// A refusal: the message number and the field that gets the focus; message 0 when accepted.
struct InputRefusal
{
    int message = 0;
    int field = 0;

    bool accepted() const { return message == 0; }
    bool operator==(const InputRefusal&) const = default;
};

// What the validation found: the items of the lines as the chart holds them, and the deposit code.
struct CheckedEntry
{
    EntryValues values; // item types filled from the chosen items; amount 2 cleared for two lines
    ItemEntry items[3];
    int depositCode = 0;
};

// Checks the dialog's values in the order the user is told: amounts, items, deposit type.
// `depositPosition` is the deposit-type field's row (-1 none); `items` the chart of accounts.
InputRefusal ValidateInput(const EntryValues& input, int depositPosition, const QList<ItemEntry>& items,
                           CheckedEntry* checked);

// The values of a stored voucher as the dialog shows them (entry type as stored; item types left 0).
EntryValues DecomposeVoucher(const VoucherHeader& header, const QList<VoucherLine>& lines);
