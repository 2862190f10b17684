#pragma once
// What the confirmation and report windows show of a due plan: label and value of each field,
// as many as the plan's entry type has.
#include "bookkeeping/ChargeupPlan.h"

#include <QList>
#include <QString>

struct PlanField
{
    QString label;
    QString value;
};

// The days the plan falls due from its Last_Chargeup up to `now`, as the run books them.
QList<CDateTime> GetPlanDueDates(const ChargeupPlan& plan, const CDateTime& now);
// Type, dates ("、" between them), description expanded for the first date, the two items, the
// amount; then for type 40 the deposit type, for three-line types the third item and the
// second amount.
QList<PlanField> GetPlanBlockFields(const ChargeupPlan& plan, const CDateTime& now);
