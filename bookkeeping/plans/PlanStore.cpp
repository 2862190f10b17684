/*
 * Stores plans as a header record plus numbered voucher lines, and reads them back as list rows.
 * Saving reads the stored header first, because the day from which occurrences are searched
 * depends on how the rule and state change, then writes that day, the header and the lines inside
 * one transaction. The list and a single edited plan share MakePlanRow, so both show the same
 * texts for the same values.
 */
#include "bookkeeping/PlanStore.h"

#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/PlanContentToken.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "foundation/db/TextLimits.h"

#include <algorithm>

namespace {

// The stored plan's rule, state and next search day.
struct StoredPlanHead
{
    int rule[4] = {};
    int state = 0;
    CDateTime last;
};

// A failed query and a missing plan both give false; SavePlan and PlanExists treat the two alike.
bool readPlanHead(int planId, StoredPlanHead* head)
{
    CDBPack rs;
    if (!rs.Open(LoadSqlText(686), {SqlArg::Int(planId)}) || rs.IsEOF())
        return false;
    // The order year, month, day, week must match the array in nextSearchDay, which compares the
    // two element by element.
    const int rule[4] = {rs.GetShort("YYear"), rs.GetShort("MMonth"), rs.GetShort("DDay"), rs.GetShort("Week")};
    std::copy(rule, rule + 4, head->rule);
    head->state = rs.GetShort("State");
    // A null day means the plan has no search day yet; the invalid date keeps that apart from a
    // real one.
    head->last = rs.IsNull("Last_Chargeup") ? CDateTime::Invalid() : rs.GetDate("Last_Chargeup");
    return true;
}

// Where the next occurrence of a changed plan is searched from. A new rule starts the day after
// the last occurrence handled, so it neither skips nor repeats one; a plan switched on is not
// booked for the days it was off.
CDateTime nextSearchDay(int planId, const StoredPlanHead& old, const ChargeupPlan& plan, const QDate& today)
{
    CDateTime last = old.last;
    const int rule[4] = {plan.YYear, plan.MMonth, plan.DDay, plan.Week};
    // With an unchanged rule the stored day stands. With a changed one, a last handled occurrence
    // on 10 May gives 11 May; if the query yields no row, the stored day is kept.
    if (!std::equal(rule, rule + 4, old.rule)) {
        CDBPack rs;
        if (rs.Open(LoadSqlText(1692), {SqlArg::Int(planId)}) && !rs.IsEOF())
            last = rs.GetDate("Due_Date").DatePart().AddDays(1);
    }
    const CDateTime start = CDateTime::FromQDate(today);
    // State 0 is on. This runs after the rule step so that it can raise that result too: 11 May
    // becomes 1 June when the plan is switched on on 1 June, while a day already in the future
    // stays.
    if (old.state != 0 && plan.State == 0 && (!last.IsValid() || last < start))
        last = start;
    return last;
}

} // namespace

namespace PlanStore {

int SavePlan(const ChargeupPlan& plan, const EntryValues& entry, int personNo, const QDate& today)
{
    // Checked before the transaction opens, so content that is too long ends the save without
    // touching the database.
    if (!TextsFit({{entry.content, PlanContentToken::ContentLimit, QStringLiteral("内容")}}))
        return 0;
    const int inputType = StoredEntryType(plan.Input_Type);
    // The failing returns below leave before Commit, so header and lines are not committed
    // separately.
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return 0;
    int planId = plan.PlanID;
    if (planId > 0) {
        StoredPlanHead old;
        if (!readPlanHead(planId, &old))
            return 0; // deleted meanwhile
        const CDateTime last = nextSearchDay(planId, old, plan, today);
        // The day is written only when it is valid and differs from the stored one; a plan without
        // a search day that stays off keeps its null.
        if (last.IsValid() && !(old.last.IsValid() && last == old.last)
            && !ExecuteSql(LoadSqlText(1693), {SqlArg::Date(last), SqlArg::Int(planId)}))
            return 0;
        // Week comes before DDay in these arguments, unlike in the rule arrays. Statement 683 then
        // clears the old lines, so a plan that shrinks from three lines to two keeps no leftover.
        if (!ExecuteSql(LoadSqlText(680),
                        {SqlArg::Int(plan.YYear), SqlArg::Int(plan.MMonth), SqlArg::Int(plan.Week),
                         SqlArg::Int(plan.DDay), SqlArg::Int(inputType), SqlArg::Int(plan.Chargeup_Type),
                         SqlArg::Int(plan.State), SqlArg::Int(plan.DepositCode), SqlArg::Int(planId)})
            || !ExecuteSql(LoadSqlText(683), {SqlArg::Int(planId)}))
            return 0;
    } else {
        // The last argument is the first search day: a new plan starts today.
        if (!ExecuteSql(LoadSqlText(682),
                        {SqlArg::Int(plan.YYear), SqlArg::Int(plan.MMonth), SqlArg::Int(plan.Week),
                         SqlArg::Int(plan.DDay), SqlArg::Int(0), SqlArg::Int(inputType),
                         SqlArg::Int(plan.Chargeup_Type), SqlArg::Int(plan.State), SqlArg::Int(plan.DepositCode),
                         SqlArg::Int(personNo), SqlArg::Date(CDateTime::FromQDate(today))}))
            return 0;
        CDBPack rs;
        if (!rs.Open(LoadSqlText(681)) || rs.IsEOF())
            return 0;
        // The lines below need the new plan's number, which is read inside the same transaction as
        // the insert.
        planId = rs.GetLong("PlanID");
    }
    // The lines are built from a copy carrying the converted entry type, so that they agree with
    // the type written to the header.
    EntryValues stored = entry;
    stored.inputType = inputType;
    const QList<VoucherLine> lines = BuildPlanLines(stored);
    for (const VoucherLine& line : lines) {
        if (!ExecuteSql(LoadSqlText(684), {SqlArg::Int(planId), SqlArg::Int(line.index), SqlArg::Text(line.content),
                                           SqlArg::Text(line.itemNo), SqlArg::Amount(line.cash),
                                           SqlArg::Flag(line.isDebit)}))
            return 0;
    }
    return transaction.Commit() ? planId : 0;
}

bool PlanExists(int planId)
{
    StoredPlanHead head;
    return readPlanHead(planId, &head);
}

bool DeletePlan(int planId)
{
    SqlTransaction transaction;
    // The chain stops at the first failure, so Commit is reached only after both deletions
    // succeeded.
    return transaction.IsActive() && ExecuteSql(LoadSqlText(687), {SqlArg::Int(planId)})
           && ExecuteSql(LoadSqlText(683), {SqlArg::Int(planId)}) && transaction.Commit();
}

bool SetPlanState(int planId, int state, const QDate& today)
{
    const SqlArg day = SqlArg::Date(CDateTime::FromQDate(today));
    // State and day are each passed twice because the one statement both stores the state and
    // decides whether the search day moves.
    return ExecuteSql(LoadSqlText(815), {SqlArg::Int(state), SqlArg::Int(state), day, day, SqlArg::Int(planId)});
}

PlanListRow MakePlanRow(const ChargeupPlan& plan, double amount, const QString& creatorName)
{
    PlanListRow row;
    row.planId = plan.PlanID;
    row.texts[0] = GetPlanFrequencyText(plan.YYear, plan.MMonth, plan.DDay, plan.Week);
    row.texts[1] = GetChargeupTypeName(plan.Chargeup_Type);
    row.texts[2] = GetPlanStateName(plan.State);
    // Converted as in SavePlan, so a row made from values just entered names the type that is
    // stored.
    row.texts[3] = GetEntryTypeName(StoredEntryType(plan.Input_Type));
    row.texts[4] = plan.Content;
    row.texts[5] = QString::asprintf("%.2f", amount);
    row.texts[6] = creatorName;
    return row;
}

QList<PlanListRow> LoadPlanRows(int viewCommand, const std::function<QString(int)>& userName)
{
    QList<PlanListRow> rows;
    const QString condition = GetInputTypeFilter(viewCommand, false, true);
    // An empty condition means the view has no plans to list; going on would put "()" into the
    // statement.
    if (condition.isEmpty())
        return rows;
    CDBPack rs;
    if (!rs.Open(LoadSqlText(679), {SqlArg::Raw(QStringLiteral("(%1)").arg(condition))}))
        return rows;
    // 0 can serve as "none yet" because it is the number of a plan not yet stored.
    int lastPlan = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The lines of a plan come together; its first line gives the row.
        const int planId = rs.GetLong("PlanID");
        // Only neighbouring records are compared, so this relies on the query keeping a plan's
        // lines together. The row's content and amount are those of the first line, not a sum.
        if (planId == lastPlan)
            continue;
        lastPlan = planId;
        ChargeupPlan plan;
        plan.PlanID = planId;
        plan.YYear = rs.GetShort("YYear");
        plan.MMonth = rs.GetShort("MMonth");
        plan.DDay = rs.GetShort("DDay");
        plan.Week = rs.GetShort("Week");
        plan.Chargeup_Type = rs.GetShort("Chargeup_Type");
        plan.State = rs.GetShort("State");
        plan.Input_Type = rs.GetShort("Input_Type");
        plan.Content = rs.GetString("Content");
        const int personNo = rs.GetLong("Person_No");
        rows.append(MakePlanRow(plan, rs.GetDouble("Cash"), userName ? userName(personNo) : QString()));
    }
    return rows;
}

} // namespace PlanStore
