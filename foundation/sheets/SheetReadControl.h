#pragma once
// What the user's side of a sheet read may do while another thread reads: see how far it got
// and stop it. The reader tests `cancelled` at short intervals and ends without cells.
#include <atomic>
#include <functional>

struct SheetReadControl
{
    std::atomic<bool> cancelled{false};
    // Called on the reading thread with 0 .. 100.
    std::function<void(int percent)> progress;

    bool Cancelled() const { return cancelled.load(std::memory_order_relaxed); }
    void Report(int percent) const
    {
        if (progress)
            progress(percent);
    }
};
