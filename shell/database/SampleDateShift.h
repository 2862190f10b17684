#pragma once
// Moves the sample database's example data into recent months. The sample is shipped with
// its first voucher 200809009 (September 2008); on the first open in a later month every
// voucher moves by the months between, keeping its place in its month, and so does every
// other date the sample's tables hold. After that the first voucher has another number,
// so a second open changes nothing.
#include "foundation/calendar/DateTime.h"

#include <QList>

class SampleDateShift
{
public:
    static constexpr int kMarkerVoucher = 200809009;
    static constexpr int kMarkerMonth = 200809;

    // The months the sample must move when opened at `now`; 0 when it must not move.
    static int MonthsToShift(int firstVoucher, const CDateTime& now);
    // The day moved by `months`, at most the last day of the new month; time of day kept.
    static CDateTime ShiftDate(const CDateTime& date, int months);
    // The voucher number moved by `months`, keeping its sequence in the month.
    static int ShiftVoucherNo(int voucherNo, int months);
    // A budget's period code (year × 100 + month, 51-54 quarter, 61 year) moved by `months`:
    // to the period that holds the moved first month.
    static int ShiftBudgetNo(int budgetNo, int months);

    // Runs on the open database, which must be the sample; all or nothing.
    bool Run(const CDateTime& now);

    struct VoucherDay
    {
        int number;
        CDateTime day;
    };

private:
    bool shiftVouchers(const QList<VoucherDay>& vouchers, int months);
    bool shiftDateColumns(int months);
    bool shiftOneTimeEvents(int months);
    bool shiftBudgetPeriods(int months);
};
