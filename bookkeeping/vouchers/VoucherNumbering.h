#pragma once
// The rules that keep a month's voucher numbers dense and in date order, apart from the data.
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// One voucher of a month as numbering sees it.
struct VoucherSlot
{
    int number = 0;
    CDateTime time;
};

// The number a voucher of `date` must take, given the vouchers of that date's month in number
// order. `current` is 0 for a new voucher, else the voucher's present number (which may lie in
// another month).
int ChooseVoucherNo(const QList<VoucherSlot>& month, const CDateTime& date, int current);

// How many vouchers the month must make room for: a new voucher, or one moved in from another
// month, needs a free sequence; one rewritten within its month does not.
bool NeedsNewSequence(int monthKey, int current);

// One pass of moving the numbers strictly between `lower` and `bound` by `offset`.
struct RenumberStep
{
    char sign = '+';
    int offset = 0;
    int lower = 0;
    int bound = 0;

    bool operator==(const RenumberStep&) const = default;
};
// Moving by one through a distant block, so no number is ever held twice in between.
inline constexpr int RenumberOffset = 100000000;
// The two passes that move the vouchers after `from` in its month up (or down) by one.
std::array<RenumberStep, 2> GetRenumberSteps(int from, bool up);

// Part `index` (0 to 2) of a ledger row key "number[,second[,third]]"; empty when missing.
QString GetKeyPart(const QString& key, int index);
// The number in the first part of a ledger row key, with its sign; 0 when it holds none.
int GetKeyNumber(const QString& key);
// Shifts the voucher number held in a ledger row key by one when it lies after `from` in its
// month, as the database was shifted. Walked over the keys in ascending order, it answers
// false at the first key past the month, where the walk stops. `partedKeys` for the opening
// view, whose keys carry further parts after the number.
bool ShiftRowKey(QString& key, int from, bool up, bool partedKeys);
