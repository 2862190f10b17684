#pragma once
// Letting the frame finish what a command started, as a user waits for it, for the benchmarks
// that time views through the frame.
#include "shell/CCtrlWndMain.h"
#include "shell/CHomeWnd.h"
#include "shell/CMainFrame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

// Queued work, deferred deletes and a paint.
inline void DrainAndPaint(CMainFrame& frame)
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frame.repaint();
}

// The home page reads and draws itself in stages from the event loop; a user looks at it
// complete before choosing a view. False when it did not complete within 10 s.
inline bool WaitForHomePage(CMainFrame& frame)
{
    auto* home = qobject_cast<CCtrlWndMain*>(frame.CurrentPanel());
    if (!home || !home->Page())
        return false;
    QDeadlineTimer deadline(10000);
    while (!home->Page()->stages().IsComplete() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        frame.repaint();
    }
    return home->Page()->stages().IsComplete();
}

// The home page as a user looks at it before choosing a view after logon: its last stage drawn
// and none due, and what the program queued once it was (a user takes longer to click than the
// event loop takes to run that). WaitForHomePage stops at the first stage drawn. False when the
// page did not complete within 10 s.
inline bool WaitForLastHomeStage(CMainFrame& frame)
{
    auto* home = qobject_cast<CCtrlWndMain*>(frame.CurrentPanel());
    if (!home || !home->Page())
        return false;
    const CHomeWnd& page = *home->Page();
    const auto complete = [&page] {
        return page.stages().IsComplete() && !page.stages().WantsNextStage() && !page.isStagePending();
    };
    QDeadlineTimer deadline(10000);
    while (!complete() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        frame.repaint();
    }
    DrainAndPaint(frame);
    return complete();
}
