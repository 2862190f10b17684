#pragma once
// Lays out the task pane's items and finds the item under a point.
#include "shell/PaneItem.h"

#include <QRect>
#include <functional>
#include <vector>

struct PaneMetrics
{
    int textHeight = 16;   // H
    int averageWidth = 7;  // W
    // The bounds of the text drawn word-wrapped into the area (top-left anchored).
    std::function<QRect(const QString& text, const QRect& area, bool bold)> measure;
};

struct PaneLaidOutItem
{
    PaneItem* item = nullptr;
    int depth = 0;
    QRect textBounds;     // content coordinates
    QRect textArea;       // where the text is drawn from, content coordinates
    bool drawn = false;   // wholly inside the client area after scrolling
    bool expandBox = false;
};

struct PaneLayoutResult
{
    std::vector<PaneLaidOutItem> items; // depth first, in position order
    int contentHeight = 0;
};

namespace PaneGeometry {
inline constexpr int IconIndent = 18;
inline constexpr int MarkIndent = 18;
inline constexpr int ExpandBoxIndent = 12;
inline constexpr int ScrollStep = 20;
} // namespace PaneGeometry

// Lays the tree out for a client area and scroll offset, storing every item's rect and current mark.
PaneLayoutResult LayoutPane(PaneTree& tree, const QRect& client, int scrollOffset, unsigned currentCommand,
                            const PaneMetrics& metrics);
// The clickable item under a point in client coordinates, or null.
PaneItem* HitTestPane(const PaneLayoutResult& layout, const QPoint& clientPoint, int scrollOffset);
// What releasing the button over an item does: an item with children toggles when it is a
// group heading or its expand box (the strip at its left, nested items only) was hit; a hit
// on the box does nothing else, any other release makes the item act.
struct PaneRelease
{
    bool toggle = false;
    bool act = false;
};
PaneRelease PaneReleaseAction(const PaneTree& tree, const PaneItem& item, const QPoint& clientPoint, int scrollOffset);
// The scroll offset kept within what the content needs.
int ClampPaneScroll(int offset, int clientBottom, int contentHeight);
// Whether the scroll buttons show, and whether each can scroll.
struct PaneScrollState
{
    bool shown = false;
    bool upEnabled = false;
    bool downEnabled = false;
};
PaneScrollState PaneScrollButtons(int offset, int clientBottom, int contentHeight);
