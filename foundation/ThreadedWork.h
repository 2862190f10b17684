#pragma once
// Runs work on a thread of its own while the caller's event loop keeps running (painting, timers),
// and returns when the work is over. A thread that cannot start leaves the work to the caller's
// thread, instead of waiting for an end that never comes. GUI thread only.
#include <functional>

void RunOnThreadWhileLooping(const std::function<void()>& work);
