/*
 * Runs one process-wide hook at each step reached, doing nothing while none is set.
 */
#include "FaultPoint.h"

#include <QtGlobal>

#include <csignal>

namespace {
FaultPoint::Hook& hook()
{
    static FaultPoint::Hook hook;
    return hook;
}
} // namespace

void FaultPoint::Reach()
{
    if (hook())
        hook()();
}

void FaultPoint::SetHook(Hook h)
{
    hook() = std::move(h);
}

void FaultPoint::KillFromEnvironment()
{
    const int at = qEnvironmentVariableIntValue("BRAMBLECOTE_TEST_KILL_AT");
    if (at <= 0)
        return;
    // The count lives in the stored lambda: with 3, two steps pass and the third kills.
    SetHook([at, count = 0]() mutable {
        if (++count == at)
            ::raise(SIGKILL);
    });
}
