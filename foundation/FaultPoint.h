#pragma once
// Moments at which a crash must leave the files sound: the steps of an update's install and
// its recovery, the renames of the backup rotation. Each step passes Reach(); a test sets a
// hook there (to count the steps, or to kill the process at one of them).
#include <functional>

namespace FaultPoint {
using Hook = std::function<void()>;
void Reach();
void SetHook(Hook hook);
// A test of a whole program sets BRAMBLECOTE_TEST_KILL_AT=n: the process kills itself at the
// n-th step.
void KillFromEnvironment();
} // namespace FaultPoint
