#pragma once
// What a run of the scheduled bookkeeping needs of the windows around it.
#include "bookkeeping/ChargeupPlan.h"

#include <QList>
#include <QString>

enum class PlanWindowMode { Confirm = 0, Report = 1 };

class PlanRunHost
{
public:
    virtual ~PlanRunHost() = default;
    // Shows the records (confirmation: the user may cancel, restore or change the plans that
    // ask for it, in place) and returns when the window is closed; false when the session
    // ended meanwhile, and nothing more may be booked.
    virtual bool ShowPlans(QList<ChargeupPlan>& plans, PlanWindowMode mode) = 0;
    // A booking was refused (a full month ...): tells the user once for the plan.
    virtual void Tell(const QString& message) = 0;
};
