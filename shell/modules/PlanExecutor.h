#pragma once
// The scheduled bookkeeping that runs once after each session start: books every plan and
// credit-card repayment that has fallen due. The bookkeeping module implements it and
// registers it with the ModuleRegistry; without one the job does nothing.
#include <functional>

class PlanExecutor
{
public:
    virtual ~PlanExecutor() = default;
    virtual void Execute() = 0;
    // Runs the job and calls `finished` when it is over. A job that waits on a window of its
    // own returns at once, the event loop going on, and calls `finished` once the rest is done.
    virtual void Start(std::function<void()> finished)
    {
        Execute();
        finished();
    }
    // The session ends: a window the job waits on closes and the job ends without booking
    // and without calling `finished`.
    virtual void Stop() {}
};
