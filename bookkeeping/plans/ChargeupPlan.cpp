/*
 * Converts a scheduled plan between its database rows, the amounts an entry is typed with and the
 * text shown for it. ReadChargeupPlan takes the header row first and then passes the rows from
 * ReadPlanLines to TakePlanLines, which needs the entry type already set to turn line amounts back
 * into entry amounts. BuildPlanLines goes the other way, from an entry to its lines. The name and
 * frequency functions only format the numbers they are given.
 */
#include "bookkeeping/ChargeupPlan.h"

#include "bookkeeping/EntryTypes.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/text/StringTable.h"

namespace {
// Text 114 ("每星期一") to 120 ("每星期日").
constexpr int WeekdayTextBase = 113;
} // namespace

QString GetChargeupTypeName(int chargeupType)
{
    switch (chargeupType) {
    case PlanWay::Direct:
        return QStringLiteral("直接记账");
    case PlanWay::DirectAndReport:
        return QStringLiteral("直接记账并向我提示记账内容");
    case PlanWay::Confirm:
        return QStringLiteral("记账前需经过我确认");
    default:
        return {};
    }
}

QString GetPlanStateName(int state)
{
    return state == PlanState::On ? QStringLiteral("启用") : QStringLiteral("停用");
}

QString GetPlanFrequencyText(int year, int month, int day, int week)
{
    QString text = year == 0 ? QStringLiteral("每年") : QStringLiteral("%1年").arg(year);
    text += month == 0 ? QStringLiteral("每月") : QStringLiteral("%1月").arg(month);
    if (text == QStringLiteral("每年每月"))
        text = QStringLiteral("每月");
    // A week from 1 to 7 wins over the day, and any other week value falls through to the day.
    // Week 1 loads text 113 + 1 = 114.
    if (week >= 1 && week <= 7)
        return text + QStringLiteral("的") + LoadStringText(WeekdayTextBase + week);
    return text + (day == 0 ? QStringLiteral("每日") : QStringLiteral("%1日").arg(day));
}

QList<VoucherLine> BuildPlanLines(const EntryValues& entry)
{
    QList<VoucherLine> lines = BuildVoucherLines(entry);
    for (VoucherLine& line : lines)
        line.content = entry.content;
    return lines;
}

void TakePlanLines(ChargeupPlan& plan, const QList<VoucherLine>& lines)
{
    // Everything taken from lines is reset first, so a plan that is filled again keeps no item or
    // amount of its former entry when the new one has fewer lines.
    plan.Content.clear();
    plan.amount1 = plan.amount2 = 0.0;
    plan.line0Debit = false;
    for (QString& item : plan.item)
        item.clear();
    for (int i = 0; i < lines.size() && i < 3; ++i)
        plan.item[i] = lines[i].itemNo;
    if (lines.isEmpty())
        return;
    plan.Content = lines[0].content;
    plan.amount1 = lines[0].cash;
    plan.line0Debit = lines[0].isDebit;
    if (lines.size() < 2 || GetEntryLineCount(plan.Input_Type) < 3)
        return;
    if (plan.Input_Type == EntryType::SellInvestment)
        plan.amount2 = lines[1].cash;
    else
        plan.amount2 = lines[1].cash - plan.amount1;
}

QList<VoucherLine> ReadPlanLines(int planId)
{
    QList<VoucherLine> lines;
    CDBPack rs;
    if (!rs.Open(LoadSqlText(685), {SqlArg::Int(planId)}))
        return lines;
    while (!rs.IsEOF()) {
        VoucherLine line;
        line.index = rs.GetShort("Line_No");
        line.content = rs.GetString("Content");
        line.cash = rs.GetDouble("Cash");
        line.itemNo = rs.GetString("Item_No");
        line.isDebit = rs.GetBool("IsDebit");
        lines.append(line);
        rs.MoveNext();
    }
    return lines;
}

bool ReadChargeupPlan(int planId, ChargeupPlan* plan)
{
    CDBPack rs;
    if (!rs.Open(LoadSqlText(686), {SqlArg::Int(planId)}) || rs.IsEOF())
        return false;
    // Filled in a local plan and copied out at the end, so the early return leaves the caller's
    // plan as it was.
    ChargeupPlan read;
    read.PlanID = rs.GetLong("PlanID");
    read.YYear = rs.GetShort("YYear");
    read.MMonth = rs.GetShort("MMonth");
    read.DDay = rs.GetShort("DDay");
    read.Week = rs.GetShort("Week");
    read.Chargeup_Type = rs.GetShort("Chargeup_Type");
    read.State = rs.GetShort("State");
    read.Last_Chargeup = rs.IsNull("Last_Chargeup") ? CDateTime::Invalid() : rs.GetDate("Last_Chargeup");
    read.Input_Type = rs.GetShort("Input_Type");
    read.DepositCode = rs.GetLong("DepositCode");
    read.Person_No = rs.GetLong("Person_No");
    read.Checker_No = rs.GetLong("Checker_No");
    rs.Close();
    TakePlanLines(read, ReadPlanLines(planId));
    *plan = read;
    return true;
}
