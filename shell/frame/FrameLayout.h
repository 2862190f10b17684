#pragma once
// Where the main frame puts the task pane, the caption bar and the content windows.
#include <QRect>

struct FrameLayoutInput
{
    QRect client;              // the frame's client area
    int mainToolbarHeight = 0;
    int moduleToolbarHeight = 0;
    bool paneCollapsed = false;
    bool wantsCaptionBar = true;
    bool hasSecondWindow = false;
    bool stacked = true; // the second window below the first, else beside it
    int firstShare = 100; // percent for the first window
};

struct FrameLayoutResult
{
    QRect pane;
    QRect caption; // empty when the caption bar is hidden
    QRect first;
    QRect second;  // empty without a second window
};

namespace FrameMetrics {
inline constexpr int PaneWidth = 200;
inline constexpr int CollapsedPaneWidth = 8;
inline constexpr int Gap = 3;
inline constexpr int CaptionHeight = 30;
} // namespace FrameMetrics

FrameLayoutResult LayoutFrame(const FrameLayoutInput& in);
// A stored split percentage as the frame uses it: 0 (none) is 50, kept within 20 to 80.
int ClampAlignPercent(int stored);
// Interface font size index -> pixel height: 0 -> 12, 1 -> 13, 2 -> 14, else 12.
int FontSizeToHeight(int index);
