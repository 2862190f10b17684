#pragma once
// The scheduled bookkeeping that runs once after each session start: books every plan and
// credit-card repayment that has fallen due. The bookkeeping module implements it and
// registers it with the ModuleRegistry; without one the job does nothing.
class PlanExecutor
{
public:
    virtual ~PlanExecutor() = default;
    virtual void Execute() = 0;
    // The session ends while Execute waits on a window of its own: the window closes and the
    // run ends without booking.
    virtual void Stop() {}
};
