/*
 * Judges by the creator and auditor numbers in a voucher header, where an auditor number of 0 or
 * less means not audited. SetVoucherAudit applies none of these rules itself, so callers ask the
 * refusal functions first.
 */
#include "bookkeeping/VoucherAudit.h"

#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"

bool MayChangeVoucher(const VoucherHeader& header, int user)
{
    return header.Person_No == user && header.Checker_No <= 0;
}

int AuditRefusal(const VoucherHeader& header, int user)
{
    // Tested first, so a creator's own entry gives 536 even when already audited.
    if (header.Person_No == user)
        return 536;
    if (header.Checker_No > 0)
        return 535;
    return 0;
}

int UnauditRefusal(const VoucherHeader& header, int user)
{
    if (header.Checker_No <= 0)
        return 538;
    if (header.Checker_No != user)
        return 540;
    return 0;
}

bool SetVoucherAudit(int number, bool audit, int user)
{
    const bool ran = audit ? ExecuteSql(LoadSqlText(347), {SqlArg::Int(user), SqlArg::Int(number)})
                           : ExecuteSql(LoadSqlText(346), {SqlArg::Int(number)});
    // A voucher deleted meanwhile changes no row: that is no audit.
    return ran && ChangedRowCount() == 1;
}
