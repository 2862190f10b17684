#pragma once
// Scheduled bookkeeping plans written to the database and listed by ledger view. A plan and its
// lines are written in one transaction: a plan never stays without lines, and a new plan's
// lines always go to the plan just inserted.
#include "bookkeeping/ChargeupPlan.h"
#include "bookkeeping/VoucherLines.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// One row of the plan list: the plan and the texts of its seven columns.
struct PlanListRow
{
    int planId = 0;
    QString texts[7];
};

namespace PlanStore {
// Writes the plan's header (rule, entry type, way, state, deposit code) and the lines of
// `entry`; a new plan (PlanID 0) is created by `personNo` and searched from `today` on. A
// changed rule is searched from the day after the last occurrence handled, a plan switched on
// from today at the earliest. The PlanID, or 0 when nothing was written (a changed plan deleted
// meanwhile).
int SavePlan(const ChargeupPlan& plan, const EntryValues& entry, int personNo, const QDate& today);
// Whether the plan is stored.
bool PlanExists(int planId);
// The plan and its lines; the entries it booked stay.
bool DeletePlan(int planId);
// Switches the plan on (0) or off (1); switching on moves a past Last_Chargeup to today, so
// that the days it was off are not booked afterwards.
bool SetPlanState(int planId, int state, const QDate& today);

// The plans of the ledger view's own entry types, in PlanID order; `userName` names the creator.
QList<PlanListRow> LoadPlanRows(int viewCommand, const std::function<QString(int)>& userName);
// The columns of a plan's row from its values.
PlanListRow MakePlanRow(const ChargeupPlan& plan, double amount, const QString& creatorName);
} // namespace PlanStore
