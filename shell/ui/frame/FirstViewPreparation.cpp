#include "FirstViewPreparation.h"

#include "CMainFrameBase.h"
#include "TaskPanePainter.h"
#include "ViewRehearsal.h"
#include "controls/base/LayerMemory.h"
#include "foundation/HeapPolicy.h"

void PrepareFirstView(const CMainFrameBase& frame, QSize contentSize)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (const int view = frame.Modules().RehearsalView())
        RehearseView(frame, view);
    // Measured as a pane measures its headings and links, so the same font engines are loaded
    // also when no view was drawn.
    const PaneMetrics metrics = TaskPaneMetrics(frame.UIFont());
    const QRect area(0, 0, 200, 20);
    metrics.measure(QStringLiteral("明细表"), area, true);
    metrics.measure(QStringLiteral("现金明细表"), area, false);
    LayerMemory::Prepare(contentSize);
    HeapPolicy::TouchPad();
}
