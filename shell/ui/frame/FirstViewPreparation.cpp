#include "FirstViewPreparation.h"

#include "TaskPanePainter.h"
#include "controls/base/LayerMemory.h"

void PrepareFirstView(const QFont& paneFont, QSize contentSize)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Measured as a pane measures its headings and links, so the same font engines are loaded.
    const PaneMetrics metrics = TaskPaneMetrics(paneFont);
    const QRect area(0, 0, 200, 20);
    metrics.measure(QStringLiteral("明细表"), area, true);
    metrics.measure(QStringLiteral("现金明细表"), area, false);
    LayerMemory::Prepare(contentSize);
}
