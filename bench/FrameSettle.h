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
// complete before choosing a view. Each stage's drawing is complete in itself, so the page is
// complete once the last stage is drawn and none is due. False when it did not complete
// within 10 s.
inline bool WaitForHomePage(CMainFrame& frame)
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
    return complete();
}
