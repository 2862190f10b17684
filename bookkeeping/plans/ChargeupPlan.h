#pragma once
// A scheduled bookkeeping plan: its rule, the way it is booked, its switch and the entry it
// books, as stored in Chargeup_Plan (the header) and Detail_Plan (two or three lines, every line
// with the same content). The plan keeps the amounts as the entry dialog takes them; the line
// amounts are derived from them as for a voucher.
#include "bookkeeping/VoucherLines.h"
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QString>

namespace PlanWay {
enum : int {
    Direct = 0,          // booked without asking or telling
    DirectAndReport = 1, // booked, then shown in the report window
    Confirm = 2,         // shown for confirmation before booking
};
}

namespace PlanState {
enum : int { On = 0, Off = 1 };
}

struct ChargeupPlan
{
    int PlanID = 0;
    bool book = true; // cleared when the user cancels this run's booking
    // The rule: 0 means every year, month or day; Week 1..7 (Monday..Sunday) replaces the day.
    int YYear = 0;
    int MMonth = 0;
    int DDay = 0;
    int Week = 0;
    int Input_Type = 0; // never 11 (stored as 3)
    int DepositCode = 0;
    int Chargeup_Type = PlanWay::Direct;
    int State = PlanState::On;
    int Person_No = 0;
    int Checker_No = 0;
    CDateTime Last_Chargeup = CDateTime::Invalid();
    QString Content; // may hold date tokens such as "<Y>"
    QString item[3]; // items of lines 0, 1 and (three-line types) 2
    double amount1 = 0.0;
    // Type 10: the total received; types 41 and 13: the interest; 0 for two-line types.
    double amount2 = 0.0;
    bool line0Debit = false;
    // Set when the entry was changed in the confirmation window for this run only.
    bool changedForRun = false;
};

// "直接记账", "直接记账并向我提示记账内容", "记账前需经过我确认"; empty for another value.
QString GetChargeupTypeName(int chargeupType);
// "启用" for 0, "停用" for any other value.
QString GetPlanStateName(int state);
// The rule as the plan list shows it: "每月5日", "每年3月1日", "每月的每星期一", "2012年每月每日".
QString GetPlanFrequencyText(int year, int month, int day, int week);

// The stored lines of a plan whose entry is `entry` (type 11 taken as 3); every line carries the
// entry's content unchanged.
QList<VoucherLine> BuildPlanLines(const EntryValues& entry);
// Content, items, the two amounts and line 0's side taken back from stored lines in line order;
// plan.Input_Type must be set.
void TakePlanLines(ChargeupPlan& plan, const QList<VoucherLine>& lines);

// The plan's header and lines; false (plan untouched) when there is no such plan or it cannot
// be read.
bool ReadChargeupPlan(int planId, ChargeupPlan* plan);
// The plan's lines in line order.
QList<VoucherLine> ReadPlanLines(int planId);
