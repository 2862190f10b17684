/*
 * Divides the client area below the toolbars: the task pane at the left, then the caption bar and
 * one or two windows beside it. Positions are worked out as exclusive edges and become rectangles
 * only in the edges helper. The result depends on the input alone.
 */
#include "FrameLayout.h"

namespace {
// Edges as the layout speaks of them (right and bottom exclusive).
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}
} // namespace

FrameLayoutResult LayoutFrame(const FrameLayoutInput& in)
{
    using namespace FrameMetrics;
    FrameLayoutResult out;
    const int left = in.client.left();
    // QRect::right() is left + width - 1, so the exclusive edge is computed from the width.
    const int right = in.client.left() + in.client.width();
    const int bottom = in.client.top() + in.client.height();
    int top = in.client.top() + in.moduleToolbarHeight + in.mainToolbarHeight + Gap;

    const int paneWidth = in.paneCollapsed ? CollapsedPaneWidth : PaneWidth;
    out.pane = edges(left, top, left + paneWidth, bottom);

    const int x = left + paneWidth + Gap;
    const int width = right - x;
    // Only a shown caption moves top down; without it the windows start level with the pane.
    if (in.wantsCaptionBar) {
        out.caption = edges(x, top, x + width, top + CaptionHeight);
        top += CaptionHeight + Gap;
    }
    if (!in.hasSecondWindow) {
        out.first = edges(x, top, right, bottom);
        return out;
    }
    if (in.stacked) {
        // With top 100, bottom 500 and a share of 50 the first window ends at 300 and the second
        // starts at 303: the gap is taken from the second window.
        const int y = top + (bottom - top) * in.firstShare / 100;
        out.first = edges(x, top, right, y);
        out.second = edges(x, y + Gap, right, bottom);
    } else {
        const int split = x + width * in.firstShare / 100;
        out.first = edges(x, top, split, bottom);
        out.second = edges(split + Gap, top, right, bottom);
    }
    return out;
}

int ClampAlignPercent(int stored)
{
    if (stored == 0)
        return 50;
    // Negative values end here too.
    if (stored < 21)
        return 20;
    if (stored >= 80)
        return 80;
    return stored;
}

int FontSizeToHeight(int index)
{
    switch (index) {
    case 1: return 13;
    case 2: return 14;
    default: return 12;
    }
}
