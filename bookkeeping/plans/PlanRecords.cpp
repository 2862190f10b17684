/*
 * Lists the vouchers written by plans, reduced from one result row per voucher line to one row per
 * voucher. The entry types come from the ledger view's filter, and the plan condition is added to
 * the same query.
 */
#include "bookkeeping/PlanRecords.h"

#include "bookkeeping/EntryTypes.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

namespace {
constexpr int kWholeBookLast = 999912999;
} // namespace

QList<PlanRecordRow> LoadPlanRecords(int planId, int viewCommand)
{
    QList<PlanRecordRow> rows;
    const QString filter = GetInputTypeFilter(viewCommand, false, false);
    // A view without a type filter yields an empty list and no query is run.
    if (filter.isEmpty())
        return rows;
    // The condition goes into the statement as raw text; planId is an integer, so only digits can
    // be inserted.
    const QString planCondition = planId > 0 ? QStringLiteral(" AND A.PlanID=%1").arg(planId)
                                             : QStringLiteral(" AND A.PlanID>0");
    CDBPack rs;
    if (!rs.Open(LoadSqlText(629), {SqlArg::Int(0), SqlArg::Int(kWholeBookLast), SqlArg::Raw(filter),
                                    SqlArg::Raw(planCondition)}))
        return rows;
    // A voucher's lines come together; its first line gives the row, whatever the line count.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Comparing with the last row is enough only while equal voucher numbers are adjacent, so
        // the query must keep that order.
        const int number = int(rs.GetLong("Voucher_No"));
        if (!rows.isEmpty() && rows.last().voucherNo == number)
            continue;
        rows.append({number, rs.GetDate("Input_Time"), int(rs.GetShort("Input_Type")), rs.GetString("Content"),
                     rs.GetDouble("Cash")});
    }
    return rows;
}
