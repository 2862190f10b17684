/*
 * Draws small control parts out of whole pixels, mostly as filled runs and single-pixel rectangles
 * with antialiasing off, so that shapes come out the same at any position. Arrows and the expand
 * box share the run helpers, pictures are scaled through MapRect, and icons come from the icon
 * table. Painter state is saved before it is changed and restored on each way out, which leaves
 * the callers' settings intact between calls.
 */
#include "DrawingHelpers.h"

#include "ColorMath.h"
#include "IconTable.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>
#include <QPixmap>

namespace {
// A horizontal run of pixels from x0 to x1 inclusive.
void hRun(QPainter& p, int x0, int x1, int y, const QColor& c)
{
    // A QRect built from two points includes both, so x0 == x1 paints one pixel. The ends are
    // sorted because reversed corners would make an empty or invalid rectangle.
    p.fillRect(QRect(QPoint(qMin(x0, x1), y), QPoint(qMax(x0, x1), y)), c);
}

void vRun(QPainter& p, int x, int y0, int y1, const QColor& c)
{
    p.fillRect(QRect(QPoint(x, qMin(y0, y1)), QPoint(x, qMax(y0, y1))), c);
}

// The triangle's rows: row k (0 = base) is (width - 2k) pixels long.
void paintTriangle(QPainter& p, int cx, int cy, int direction, int width, int height, const QColor& c)
{
    const bool vertical = direction == ArrowDown || direction == ArrowUp;
    // For width 7 and height 4, half is 3 and the rows run -3..3, -2..2, -1..1 and 0..0. Width
    // must be odd and height half + 1 for the triangle to end in a one-pixel tip.
    const int half = width / 2;
    for (int k = 0; k < height; ++k) {
        const int from = -half + k;
        const int to = half - k;
        if (vertical) {
            const int top = cy - height / 2;
            // Up and down use the same rows, cy - 2 to cy + 1 for height 4, and only the order is
            // reversed; left and right do likewise with columns.
            const int y = direction == ArrowDown ? top + k : top + height - 1 - k;
            hRun(p, cx + from, cx + to, y, c);
        } else {
            const int left = cx - height / 2;
            const int x = direction == ArrowRight ? left + k : left + height - 1 - k;
            vRun(p, x, cy + from, cy + to, c);
        }
    }
}
} // namespace

void DrawDottedRect(QPainter& painter, int l, int t, int r, int b, bool shift)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths count in pen widths, so this is one pixel on and one off. The flat cap matters:
    // a square cap would lengthen each dash and close the gaps.
    pen.setDashPattern({1.0, 1.0});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int d = shift ? 1 : 0;
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's width and
    // height, hence the - 1 to stay inside the exclusive edges.
    painter.drawRect(QRect(l + d, t + d, r - l - 1, b - t - 1));
    painter.restore();
}

void DrawArrow(QPainter& painter, int l, int t, int r, int b, int direction, int size, bool shift, bool enabled)
{
    const int width = size == ArrowLarge ? 9 : 7;
    const int height = size == ArrowLarge ? 5 : 4;
    const int d = shift ? 1 : 0;
    const int cx = (l + r) / 2 + d;
    const int cy = (t + b) / 2 + d;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (enabled) {
        paintTriangle(painter, cx, cy, direction, width, height, Qt::black);
    } else {
        // The white copy must come first, so that the grey triangle covers all of it but the edge
        // at the lower right.
        paintTriangle(painter, cx + 1, cy + 1, direction, width, height, Qt::white);
        paintTriangle(painter, cx, cy, direction, width, height, ToQColor(DisabledGrey));
    }
    painter.restore();
}

void DrawChevron(QPainter& painter, int l, int t, int r, int b, int direction, bool shift, bool hot)
{
    const QColor colour = ToQColor(hot ? HotChevron : DisabledGrey);
    const bool vertical = direction == ArrowDown || direction == ArrowUp;
    const int d = shift ? 1 : 0;
    // The box's corner: 9 x 5 pixels, turned for left and right.
    const int x0 = (l + r) / 2 - (vertical ? 4 : 2) + d;
    const int y0 = (t + b) / 2 - (vertical ? 2 : 4) + d;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Three V strokes: stroke k runs from (k, 0) to the point (4, 4 - k) and back to (8 - k, 0).
    const bool towardsEnd = direction == ArrowDown || direction == ArrowRight;
    // Stroke 0 goes from (0, 0) to (4, 4) and back up to (8, 0); stroke 2 from (2, 0) to (4, 2)
    // and (6, 0). At the point both arms fall on the same pixel, which is painted twice with the
    // same colour.
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j <= 4 - k; ++j) {
            // Flipping the long way of the stroke turns the point to the other side, so up and
            // left reuse the pattern of down and right.
            const int along = towardsEnd ? j : 4 - j;
            for (const int across : {k + j, 8 - k - j}) {
                if (vertical)
                    painter.fillRect(QRect(x0 + across, y0 + along, 1, 1), colour);
                else
                    painter.fillRect(QRect(x0 + along, y0 + across, 1, 1), colour);
            }
        }
    }
    painter.restore();
}

void DrawBitmapInRect(QPainter& painter, int w, int h, const QPixmap& picture, int mode, int yOffset,
                      const QRect* clip)
{
    // Past this check w, h and the picture's size are above zero, which the tile modulo and
    // MapRect's divisions rely on.
    if (picture.isNull() || w <= 0 || h <= 0)
        return;
    painter.save();
    QRect area(0, 0, w, h);
    if (clip) {
        area = area.intersected(*clip);
        if (area.isEmpty()) {
            painter.restore();
            return;
        }
    }
    painter.setClipRect(area, Qt::IntersectClip);
    const int bw = picture.width();
    const int bh = picture.height();
    switch (mode) {
    case BitmapStretched: {
        // Only the part of the picture under the clip is scaled; MapRect finds it.
        const QRect whole(0, 0, w, h);
        // With h = 100 and yOffset = 30 the copies span -30 to 70 and 70 to 170, so together they
        // fill 0 to 100. Offsets from 0 to h leave no gap.
        for (const int top : {-yOffset, h - yOffset}) {
            const QRect target = whole.translated(0, top);
            const QRect part = target.intersected(area);
            if (part.isEmpty())
                continue;
            const QRect source = MapRect(target, QRect(0, 0, bw, bh), part);
            painter.drawPixmap(part, picture, source);
        }
        break;
    }
    case BitmapTiled: {
        // The first row of tiles starts at or above the area's top.
        int first = -yOffset % bh;
        // The remainder takes the sign of -yOffset. For bh = 20, an offset of 30 gives -10 at
        // once, while -30 gives 10, which is moved up to -10 so that no strip stays bare at the
        // top.
        if (first > 0)
            first -= bh;
        for (int y = first; y < h; y += bh)
            for (int x = 0; x < w; x += bw)
                painter.drawPixmap(x, y, picture);
        break;
    }
    default:
        // A picture larger than the area gets a negative corner, and the clip set above crops what
        // sticks out.
        painter.drawPixmap((w - bw) / 2, (h - bh) / 2 - yOffset, picture);
        break;
    }
    painter.restore();
}

void DrawCheckBox(QPainter& painter, const QRect& rect, bool checked)
{
    const int x = rect.left();
    const int y = rect.top() + (rect.height() - 13) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(x, y, 13, 13), Qt::white);
    painter.setPen(ToQColor(CheckBoxFrame));
    painter.setBrush(Qt::NoBrush);
    // A rectangle of 12 outlines 13 pixels, matching the white fill of 13.
    painter.drawRect(QRect(x, y, 12, 12));
    if (checked) {
        const QColor tick = ToQColor(CheckBoxTick);
        // Three copies, each a pixel lower, make the tick three pixels thick. The first runs from
        // (3, 5) down to (5, 7) and up to (9, 3), and the last reaches down to row 9, still inside
        // the frame.
        for (int k = 0; k < 3; ++k) {
            // Down two pixels, then up four: the short and the long stroke of the tick.
            for (int i = 0; i <= 2; ++i)
                painter.fillRect(QRect(x + 3 + i, y + 5 + k + i, 1, 1), tick);
            for (int i = 1; i <= 4; ++i)
                painter.fillRect(QRect(x + 5 + i, y + 7 + k - i, 1, 1), tick);
        }
    }
    painter.restore();
}

void DrawIconState(QPainter& painter, int iconId, int l, int t, int r, int b, bool enabled)
{
    const QIcon icon = LoadIconById(iconId);
    if (icon.isNull())
        return;
    QSize size(r - l, b - t);
    // An empty rectangle serves as a position only: the icon is then drawn at its default size
    // from (l, t).
    if (size.isEmpty())
        size = IconDefaultSize(iconId);
    icon.paint(&painter, QRect(QPoint(l, t), size), Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
}

void DrawExpandBox(QPainter& painter, const QPoint& centre, bool collapsed)
{
    const int cx = centre.x();
    const int cy = centre.y();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(cx - 5, cy - 5, 11, 11), Qt::white);
    painter.setPen(ToQColor(ExpandBoxFrame));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(cx - 5, cy - 5, 10, 10));
    // Both strokes are five pixels long and cross at the centre pixel, so the vertical one turns
    // the minus into a plus.
    hRun(painter, cx - 2, cx + 2, cy, Qt::black);
    if (collapsed)
        vRun(painter, cx, cy - 2, cy + 2, Qt::black);
    painter.restore();
}
