#include "bookkeeping/CExecuteCP.h"

#include "bookkeeping/CardBills.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/PlanSchedule.h"
#include "bookkeeping/PlanText.h"
#include "bookkeeping/VoucherStore.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"

namespace {

constexpr double kZero = 1e-7;
const QString kCardInterestItem = QStringLiteral("50399");

CDateTime presentMoment()
{
    return CDateTime::FromQDateTime(Clock::now());
}

PlanSchedule scheduleOf(const ChargeupPlan& plan)
{
    return PlanSchedule(plan.YYear, plan.MMonth, plan.DDay, plan.Week);
}

bool isHandled(int planId, const CDateTime& date)
{
    CDBPack rs;
    return rs.Open(LoadSqlText(1690), {SqlArg::Int(planId), SqlArg::Date(date)}) && !rs.IsEOF();
}

} // namespace

QList<VoucherLine> BuildPlanVoucherLines(const ChargeupPlan& plan, const QString& content)
{
    EntryValues entry;
    entry.inputType = plan.Input_Type;
    entry.content = content;
    for (int i = 0; i < 3; ++i) {
        entry.itemNo[i] = plan.item[i];
        entry.itemType[i] = plan.item[i].isEmpty() ? 0 : GetItemType(plan.item[i]);
    }
    entry.amount1 = plan.amount1;
    entry.amount2 = plan.amount2;
    QList<VoucherLine> lines = BuildPlanLines(entry);
    // The plan keeps the side of its first line (the confirmation window may change the type).
    if (lines.size() >= 2) {
        lines[0].isDebit = plan.line0Debit;
        lines[1].isDebit = !plan.line0Debit;
    }
    return lines;
}

CExecuteCP::CExecuteCP(int personNo, PlanRunHost* host) : m_personNo(personNo), m_host(host) {}

int CExecuteCP::Execute()
{
    ExecutePlans();
    ProcessCreditCards();
    return 1;
}

void CExecuteCP::LoadDuePlans()
{
    m_plans.clear();
    const CDateTime now = presentMoment();
    CDBPack rs;
    if (!rs.Open(LoadSqlText(689), {SqlArg::Int(m_personNo)}))
        return;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        ChargeupPlan plan;
        plan.PlanID = int(rs.GetLong("PlanID"));
        plan.YYear = rs.GetShort("YYear");
        plan.MMonth = rs.GetShort("MMonth");
        plan.DDay = rs.GetShort("DDay");
        plan.Week = rs.GetShort("Week");
        // A plan never run has no date: it starts today, not in 1899.
        plan.Last_Chargeup = rs.IsNull("Last_Chargeup") ? CDateTime::Invalid() : rs.GetDate("Last_Chargeup");
        const PlanSchedule::Due due = scheduleOf(plan).DueFrom(plan.Last_Chargeup, now);
        if (due.dates.isEmpty())
            continue;
        plan.Input_Type = rs.GetShort("Input_Type");
        plan.Chargeup_Type = rs.GetShort("Chargeup_Type");
        plan.DepositCode = int(rs.GetLong("DepositCode"));
        plan.Person_No = int(rs.GetLong("Person_No"));
        plan.book = true;
        m_plans.append(plan);
    }
    for (ChargeupPlan& plan : m_plans)
        TakePlanLines(plan, ReadPlanLines(plan.PlanID));
}

int CExecuteCP::ExecutePlans()
{
    LoadDuePlans();
    if (m_plans.isEmpty())
        return 1;
    if (m_host && CountPlansOfType(PlanWay::Confirm) > 0 && !m_host->ShowPlans(m_plans, PlanWindowMode::Confirm))
        return 1; // the session ended: nothing is booked
    BookDuePlans();
    if (m_host && CountPlansOfType(PlanWay::DirectAndReport) > 0)
        m_host->ShowPlans(m_plans, PlanWindowMode::Report);
    return 1;
}

void CExecuteCP::BookDuePlans()
{
    // The confirmation may have waited long: what is due is counted from now.
    const CDateTime now = presentMoment();
    // A plan deleted or switched off while the confirmation waited is neither booked nor reported.
    for (qsizetype i = 0; i < m_plans.size();) {
        if (runPlan(m_plans[i], now))
            ++i;
        else
            m_plans.removeAt(i);
    }
}

// The plan as it stands in the book, with this run's choices of the confirmation window.
static bool currentPlan(const ChargeupPlan& loaded, ChargeupPlan* plan)
{
    ChargeupPlan current;
    if (!ReadChargeupPlan(loaded.PlanID, &current) || current.State != PlanState::On)
        return false;
    current.book = loaded.book;
    current.changedForRun = loaded.changedForRun;
    if (loaded.changedForRun) {
        current.Input_Type = loaded.Input_Type;
        current.Content = loaded.Content;
        for (int i = 0; i < 3; ++i)
            current.item[i] = loaded.item[i];
        current.amount1 = loaded.amount1;
        current.amount2 = loaded.amount2;
        current.DepositCode = loaded.DepositCode;
        current.line0Debit = loaded.line0Debit;
    }
    *plan = current;
    return true;
}

bool CExecuteCP::runPlan(ChargeupPlan& loaded, const CDateTime& now)
{
    ChargeupPlan plan;
    if (!currentPlan(loaded, &plan))
        return false;
    // A plan that asks for confirmation now and was not shown waits for the next run.
    if (plan.Chargeup_Type == PlanWay::Confirm && loaded.Chargeup_Type != PlanWay::Confirm)
        return false;
    // Only the plans that ask for it can be cancelled.
    const bool book = loaded.book || loaded.Chargeup_Type != PlanWay::Confirm;
    plan.Chargeup_Type = loaded.Chargeup_Type;
    loaded = plan;
    const PlanSchedule::Due due = scheduleOf(plan).DueFrom(plan.Last_Chargeup, now);
    for (const CDateTime& date : due.dates) {
        QString refusal;
        if (!handleOccurrence(plan, date, book, &refusal)) {
            // The plan stops here; its next run starts with this day.
            SetLastChargeup(plan, date);
            if (!refusal.isEmpty() && m_host)
                m_host->Tell(QStringLiteral("%1的预约记账“%2”未能记账：%3")
                                 .arg(date.Format(QStringLiteral("%Y-%m-%d")), plan.Content, refusal));
            return true;
        }
    }
    SetLastChargeup(plan, due.next);
    return true;
}

bool CExecuteCP::handleOccurrence(const ChargeupPlan& plan, const CDateTime& date, bool book, QString* refusal)
{
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return false;
    if (isHandled(plan.PlanID, date))
        return true; // another run has booked or cancelled this day
    // Read again inside the transaction: another window or process may have deleted, switched
    // off or changed the plan since the run began.
    ChargeupPlan current;
    if (!currentPlan(plan, &current))
        return false;
    if (book) {
        VoucherHeader header;
        header.Input_Time = date;
        header.Input_Type = plan.Input_Type;
        header.Person_No = m_personNo;
        header.PlanID = plan.PlanID;
        header.Input_Type = current.Input_Type;
        header.DepositCode = current.DepositCode;
        QString content = current.Content;
        ExpandPlanText(content, date);
        if (SaveVoucher(header, BuildPlanVoucherLines(current, content), 0, refusal) == 0)
            return false;
    }
    return ExecuteSql(LoadSqlText(1691), {SqlArg::Int(plan.PlanID), SqlArg::Date(date)})
           && SetLastChargeup(plan, date.AddDays(1)) && transaction.Commit();
}

bool CExecuteCP::BookPlanOccurrence(const ChargeupPlan& plan, const CDateTime& date, QString* refusal)
{
    return handleOccurrence(plan, date.DatePart(), true, refusal);
}

bool CExecuteCP::SkipPlanOccurrence(const ChargeupPlan& plan, const CDateTime& date)
{
    return handleOccurrence(plan, date.DatePart(), false, nullptr);
}

bool CExecuteCP::SetLastChargeup(const ChargeupPlan& plan, const CDateTime& date)
{
    return ExecuteSql(LoadSqlText(690), {SqlArg::Date(date), SqlArg::Int(plan.PlanID), SqlArg::Date(date)});
}

int CExecuteCP::FindPlan(int planId) const
{
    for (int i = 0; i < m_plans.size(); ++i) {
        if (m_plans[i].PlanID == planId)
            return i;
    }
    return -1;
}

int CExecuteCP::CountPlansOfType(int chargeupType) const
{
    return int(std::count_if(m_plans.begin(), m_plans.end(),
                             [chargeupType](const ChargeupPlan& plan) { return plan.Chargeup_Type == chargeupType; }));
}

int CExecuteCP::ProcessCreditCards()
{
    const QDate today = Clock::now().date();
    for (const CreditCardRecord& card : GetCreditCards()) {
        if (card.PayMode == 0)
            continue;
        const CardBillPeriod period = GetBillPeriod(card, true);
        // A due date still to come is repaid by a later run.
        if (!period.dueDate.isValid() || period.dueDate > today)
            continue;
        const CardBillAmounts amounts = GetCardBillAmounts(card, period.billDate, period.dueDate);
        // Only what is still open: a part repaid by hand is not paid twice.
        const double open = RoundToCents(amounts.balance - amounts.repaid);
        if (open > kZero && GetItemType(card.PayItem_No) <= 0) {
            // Never to an item that is gone: the book would not balance by item.
            if (m_host)
                m_host->Tell(QStringLiteral("%1的信用卡“%2”还款未能记账：还款科目已不存在，请在信用卡设置中重新选择还款科目。")
                                 .arg(period.dueDate.toString(QStringLiteral("yyyy-MM-dd")), GetItemName(card.Item_No)));
            continue;
        }
        if (open > kZero) {
            QString refusal;
            if (!BookCardRepayment(card, period.dueDate, open, &refusal) && !refusal.isEmpty() && m_host)
                m_host->Tell(QStringLiteral("%1的信用卡还款未能记账：%2")
                                 .arg(period.dueDate.toString(QStringLiteral("yyyy-MM-dd")), refusal));
        }
    }
    return 1;
}

bool CExecuteCP::BookCardRepayment(const CreditCardRecord& card, const QDate& date, double amount, QString* refusal)
{
    VoucherHeader header;
    header.Input_Time = CDateTime::FromQDate(date);
    header.Input_Type = EntryType::CardRepayment;
    header.Person_No = m_personNo;
    const QString content = QStringLiteral("信用卡还款");
    const QList<VoucherLine> lines{{0, content, card.Item_No, amount, true},
                                   {1, content, card.PayItem_No, amount, false},
                                   {2, content, kCardInterestItem, 0.0, true}};
    return SaveVoucher(header, lines, 0, refusal) != 0;
}
