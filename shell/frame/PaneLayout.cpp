/*
 * Turns the item tree into rectangles in content coordinates, which start at the top of the
 * scrolled content. LayoutPane walks the tree depth first, stacking items downwards and storing
 * each visible item's rect. HitTestPane and PaneReleaseAction read those rects, so a layout has to
 * come before them and the scroll offset must match. The last two functions derive the scroll
 * limit and button states from the content height and share one 20-pixel allowance.
 */
#include "PaneLayout.h"

namespace {
// left, right and bottom are the running position during the walk: bottom grows with each item
// that has text, while left changes for nested children and is then put back.
struct Walker
{
    const QRect& client;
    int scroll;
    unsigned currentCommand;
    const PaneMetrics& m;
    PaneLayoutResult& out;
    int left;
    int right;
    int bottom;

    void layoutList(const std::vector<std::unique_ptr<PaneItem>>& list, int depth)
    {
        for (const auto& owned : list) {
            PaneItem* item = owned.get();
            // A link is current while its view is shown. A value item's command is the message it
            // posts, never a view, so it keeps the mark its panel set (the chosen category).
            if (item->type == PaneItem::CommandLink)
                item->current = currentCommand > 0 && item->command == currentCommand;
            else if (item->type != PaneItem::ValueItem)
                item->current = false;
            const int itemLeft = left;
            if (!item->text.isEmpty()) {
                // With a text height of 16, a top-level item starts 24 below the previous one and
                // a nested item 8 below.
                const int top = bottom + (depth == 0 ? m.textHeight : 0) + m.textHeight / 2;
                int textLeft = left;
                if (item->iconId)
                    textLeft += PaneGeometry::IconIndent;
                if (item->type == PaneItem::CheckItem || item->type == PaneItem::RadioItem)
                    textLeft += PaneGeometry::MarkIndent;
                // QRect corners are inclusive, hence the -1 on both; the height comes out as
                // exactly one text line.
                const QRect area(QPoint(textLeft, top), QPoint(right - 1, top + m.textHeight - 1));
                // The current mark is passed as bold and can alter the wrapping, so it had to be
                // settled above. Without a measure function the item takes one line.
                QRect bounds = m.measure ? m.measure(item->text, area, item->current)
                                         : QRect(area.topLeft(), QSize(area.width(), m.textHeight));
                PaneLaidOutItem laid;
                laid.item = item;
                laid.depth = depth;
                laid.textArea = area;
                laid.textBounds = bounds;
                laid.expandBox = depth > 0 && item->hasChildren();
                const QRect onScreen = bounds.translated(0, -scroll);
                laid.drawn = client.contains(onScreen);
                int widen = 0;
                if (item->iconId)
                    widen += PaneGeometry::IconIndent;
                if (item->type == PaneItem::CheckItem || item->type == PaneItem::RadioItem)
                    widen += PaneGeometry::MarkIndent;
                if (laid.expandBox)
                    widen += PaneGeometry::ExpandBoxIndent;
                // Stretches the rect left over the icon, mark and expand box so that they can be
                // clicked too. At left 25 an icon puts the text at 43 and the rect starts at 25,
                // or at 13 with an expand box.
                item->rect = bounds.adjusted(-widen, 0, 0, 0);
                bottom = bounds.bottom() + 1;
                out.items.push_back(laid);
            }
            // Top-level children are laid out whether or not the parent is expanded, and also when
            // the parent's text is empty.
            if (item->hasChildren() && (depth == 0 || item->expanded)) {
                const int saved = left;
                // Children of a top-level item keep its left edge; each deeper level moves in by
                // two average characters, 14 at a width of 7.
                if (depth > 0)
                    left += 2 * m.averageWidth;
                layoutList(item->children, depth + 1);
                left = saved;
            }
            left = itemLeft;
        }
    }
};
} // namespace

PaneLayoutResult LayoutPane(PaneTree& tree, const QRect& client, int scrollOffset, unsigned currentCommand,
                            const PaneMetrics& metrics)
{
    PaneLayoutResult out;
    // Leaves 25 pixels free on both sides and starts at 15: a client from 0 with width 200 gives
    // texts the span 25 to 175.
    Walker w{client, scrollOffset, currentCommand, metrics, out, 25, client.right() + 1 - 25, 15};
    w.layoutList(tree.topLevel(), 0);
    out.contentHeight = w.bottom;
    return out;
}

PaneItem* HitTestPane(const PaneLayoutResult& layout, const QPoint& clientPoint, int scrollOffset)
{
    const QPoint content(clientPoint.x(), clientPoint.y() + scrollOffset);
    for (const PaneLaidOutItem& laid : layout.items) {
        if (!laid.item->rect.contains(content))
            continue;
        const PaneItem* item = laid.item;
        // A nested item with children can be clicked even without a command or when disabled, so
        // that it can be expanded.
        const bool clickable = (item->command > 0 && item->enabled) || (laid.depth >= 1 && item->hasChildren());
        return clickable ? laid.item : nullptr;
    }
    return nullptr;
}

PaneRelease PaneReleaseAction(const PaneTree& tree, const PaneItem& item, const QPoint& clientPoint, int scrollOffset)
{
    const bool nested = tree.GetParentItem(&item) != nullptr;
    const QRect scrolled = item.rect.translated(0, -scrollOffset);
    // Covers the 12 pixels that the layout added at the left of the rect for the expand box.
    const QRect box(scrolled.left(), scrolled.top(), PaneGeometry::ExpandBoxIndent, scrolled.height());
    const bool boxHit = nested && item.hasChildren() && box.contains(clientPoint);
    PaneRelease release;
    release.toggle = item.hasChildren() && (item.type == PaneItem::GroupHeading || boxHit);
    release.act = !boxHit;
    return release;
}

int ClampPaneScroll(int offset, int clientBottom, int contentHeight)
{
    // With client bottom 300 and content height 500 the largest offset is 220, so 230 becomes 220.
    // For short content the result turns negative and the last line makes it 0.
    if (offset > 0 && clientBottom + offset - PaneGeometry::ScrollStep > contentHeight)
        offset = contentHeight - clientBottom + PaneGeometry::ScrollStep;
    return offset > 0 ? offset : 0;
}

PaneScrollState PaneScrollButtons(int offset, int clientBottom, int contentHeight)
{
    PaneScrollState s;
    // A positive offset alone shows the buttons, so that the user can scroll back up.
    s.shown = offset > 0 || clientBottom - PaneGeometry::ScrollStep < contentHeight;
    s.upEnabled = offset > 0;
    // Agrees with ClampPaneScroll: at its limit of 220 in the case of 300 and 500, both sides are
    // 500 and down is disabled.
    s.downEnabled = clientBottom + offset - PaneGeometry::ScrollStep < contentHeight;
    return s;
}
