#pragma once
// The scheduled bookkeeping of a session as the shell runs it: a CExecuteCP run for the
// logged-on user whose confirmation and report are top-level windows without owner. The run
// returns to the event loop while a window waits and goes on when it is closed; a session end
// closes the window and the run ends without booking.
#include "shell/PlanExecutor.h"

#include <QList>
#include <QPointer>

class CChargeupPlanConfirm;
class CMainFrame;
class PlanRun;

class BookkeepingPlanExecutor : public PlanExecutor
{
public:
    // The user whose plans run; 0: the frame's logged-on user.
    explicit BookkeepingPlanExecutor(int personNo = 0);
    ~BookkeepingPlanExecutor() override;

    void Execute() override;
    void Start(std::function<void()> finished) override;
    void Stop() override;

    // The windows that wait now (a run may start while another waits).
    QList<CChargeupPlanConfirm*> OpenWindows() const;

private:
    CMainFrame* frame() const;

    int m_personNo;
    QList<QPointer<PlanRun>> m_runs;
};
