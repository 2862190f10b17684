#pragma once
// The scheduled bookkeeping of a session as the shell runs it: one CExecuteCP run for the
// logged-on user, with the confirmation and report windows shown without owner. A session end
// while a window waits closes it, and the run ends without booking.
#include "bookkeeping/PlanRunHost.h"
#include "shell/PlanExecutor.h"

#include <QList>
#include <QPointer>
#include <functional>

class CChargeupPlanConfirm;
class CMainFrame;

class BookkeepingPlanExecutor : public PlanExecutor, public PlanRunHost
{
public:
    void Execute() override;
    void Stop() override;

    bool ShowPlans(QList<ChargeupPlan>& plans, PlanWindowMode mode) override;
    void Tell(const QString& message) override;

    // The windows that wait now (a run may start while another waits).
    QList<CChargeupPlanConfirm*> OpenWindows() const;

private:
    CMainFrame* frame() const;

    QList<QPointer<CChargeupPlanConfirm>> m_windows;
};
