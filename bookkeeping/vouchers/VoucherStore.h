#pragma once
// Vouchers in the database: their numbers, writing, removal and reading. Every operation that
// writes runs in one transaction, so a failure leaves the book as it was: a month's numbers stay
// 1, 2, 3 ... in date order, and no voucher loses its lines.
#include "bookkeeping/VoucherLines.h"
#include "bookkeeping/VoucherNumbering.h"
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QString>

struct VoucherHeader
{
    int Voucher_No = 0;
    CDateTime Input_Time;
    int Input_Type = 0;
    int Person_No = 0;   // the creator
    int Checker_No = 0;  // the auditor, 0 for none
    int PlanID = 0;      // 0 for an entry made by hand or by the card repayment
    int DepositCode = 0;
};

// The number a voucher of `date` must take; `current` 0 for a new voucher, else its number now.
// 0 when the month cannot be read.
int NextVoucherNo(const CDateTime& date, int current);
// Moves the vouchers after `from` in its month up (or down) by one, headers and lines alike.
bool RenumberMonth(int from, bool up);
// Removes the voucher's header and lines (the month is not closed up; see RemoveVoucher).
bool DeleteVoucher(int number);

// Finds the number for a voucher of `date`, removes the voucher `current` (when not 0) and frees
// the number; for callers that write the voucher in the same transaction. 0 when refused, with
// the reason in `refusal` (a full month, a date outside the book, a voucher that is gone) or
// after a database error (already reported, `refusal` left empty).
int AllocateVoucherNo(const CDateTime& date, int current, QString* refusal);
// Writes a new voucher (`replacing` 0) or rewrites the voucher `replacing`, numbered for its
// date. The number it was given, or 0 as AllocateVoucherNo.
int SaveVoucher(const VoucherHeader& header, const QList<VoucherLine>& lines, int replacing, QString* refusal);
// Deletes a voucher and closes the gap in its month; false, with nothing changed, when there is
// no such voucher.
bool RemoveVoucher(int number);
// The header and lines (in line order) of a voucher; false when there is no such voucher.
bool LoadVoucher(int number, VoucherHeader* header, QList<VoucherLine>* lines);

// The vouchers of a date's month in number order (empty also when they cannot be read).
QList<VoucherSlot> ReadMonthVouchers(const CDateTime& date);

namespace VoucherStoreText {
// Refusals in the program's words.
QString MonthFull();
QString DateOutsideBook();
QString VoucherGone();
QString ItemGone();
} // namespace VoucherStoreText
